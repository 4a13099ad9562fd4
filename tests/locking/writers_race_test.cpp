// Several batch commands on one contest at once: each one's change is stored, or it is refused
// with its message; none reports success for a change that is then lost.
#include <gtest/gtest.h>

#include <future>
#include <string>

#include "file/contest_reader.h"
#include "model/placing.h"
#include "platform/session_file.h"
#include "support/fake_services.h"
#include "support/run_cli.h"

namespace scoralis {
namespace {

using testing::CliRun;
using testing::runCli;
using testing::TempDir;

// `contestants` named contestants and `classes` placing classes, nothing entered.
ContestDocument emptyContest(int contestants, int classes, const std::string& name) {
    // Settings come before the contestants, whose group letters are worked out from them. The
    // numbering and the reasons order are derived from the filled document, so they come last.
    ContestDocument doc;
    resetToDefaults(doc, "March 05, 2009");
    doc.settings.contestName = name;
    for (int c = 0; c < classes; ++c)
        doc.classes.push_back({"Class " + std::to_string(c + 1), false, false, 'C', {3, 2, 4}, 0});
    for (int32_t number = 101; number < 101 + contestants; ++number)
        doc.contestants[number] = {number, "Contestant " + std::to_string(number),
                                   groupLetterOf(doc.settings, number)};
    recomputeNumbering(doc);
    resetReasonsOrder(doc);
    return doc;
}

// The parser returns something that tests true when it refuses a file, so EXPECT_FALSE means it
// was read. A refusal marks the test failed but still returns the document.
ContestDocument readBack(const std::string& path) {
    ContestDocument doc;
    EXPECT_FALSE(parseContest(testing::readFileBytes(path), doc, "today")) << path;
    return doc;
}

// The class index counts from 0. A missing contestant and a missing class entry both give a blank,
// which can't equal a letter from A to X, so a lost placing shows up as a mismatch instead of an
// exception.
char placingOf(const ContestDocument& doc, int32_t number, int32_t classIndex) {
    const auto person = doc.scores.find(number);
    if (person == doc.scores.end())
        return ' ';
    const auto entry = person->second.find(classIndex);
    return entry == person->second.end() ? ' ' : entry->second.placingLetter;
}

TEST(WritersRace, TwoImportsOfOneContestAtOnceStoreBothOrRefuseOne) {
    // The large case gives 3000 * 12 = 36000 placings, 18000 in each file, so the commands spend
    // longer reading and writing than in the small one; the small one makes up for it with more
    // rounds.
    const struct {
        const char* what;
        int contestants, classes, rounds;
    } cases[] = {{"small", 12, 2, 12}, {"large", 3000, 12, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::string contest = dir.file("contest.scl");
        // Station 1 has the odd contestants' cards, station 2 the even ones'.
        std::string csv[2] = {"contestant,class,placing\n", "contestant,class,placing\n"};
        // The remainder picks the file, so no contestant is in both and the two imports have
        // nothing to disagree about. Classes count from 1 in the file and from 0 in the code. The
        // letter stays within A to X: contestant 101 in the first class gets 101 % 24 = 5, an F.
        for (int32_t number = 101; number < 101 + c.contestants; ++number)
            for (int k = 0; k < c.classes; ++k)
                csv[number % 2] += std::to_string(number) + "," + std::to_string(k + 1) + "," +
                                   static_cast<char>('A' + (number + k) % 24) + "\n";
        testing::writeFileBytes(dir.file("odd.csv"), csv[1]);
        testing::writeFileBytes(dir.file("even.csv"), csv[0]);
        for (int round = 0; round < c.rounds; ++round) {
            SCOPED_TRACE("round " + std::to_string(round));
            // Each round saves an empty contest over the last result. Placings left from an
            // earlier round would otherwise hide a loss in this one.
            testing::FakeSession fresh;
            fresh.document = emptyContest(c.contestants, c.classes, "Race");
            fresh.currentPath = contest;
            ASSERT_TRUE(saveContest(fresh.session, false));
            // The async policy starts the command on a thread of its own at once. The default
            // policy may put it off until get(), and the commands would then run one after the
            // other.
            auto odd = std::async(std::launch::async, [&] {
                return runCli("import-scores " + contest + " " + dir.file("odd.csv"));
            });
            auto even = std::async(std::launch::async, [&] {
                return runCli("import-scores " + contest + " " + dir.file("even.csv"));
            });
            const CliRun runs[2] = {even.get(), odd.get()};
            // Read after both commands have ended, so this is the final state and not one between
            // two saves.
            const ContestDocument after = readBack(contest);
            for (int parity = 0; parity < 2; ++parity) {
                const CliRun& run = runs[parity];
                ASSERT_TRUE(run.code == 0 || run.code == 1) << run.err;
                if (run.code == 1) {
                    // Exit code 1 is accepted just for the lock: a command that failed for another
                    // reason lacks this text and fails the test.
                    EXPECT_NE(run.err.find("is open in another program"), std::string::npos)
                        << run.err;
                    continue;
                }
                EXPECT_NE(run.out.find("; saved " + contest), std::string::npos) << run.out;
                for (int32_t number = 101 + parity; number < 101 + c.contestants; number += 2)
                    for (int k = 0; k < c.classes; ++k)
                        ASSERT_EQ(placingOf(after, number, k),
                                  static_cast<char>('A' + (number + k) % 24))
                            << "contestant " << number << " class " << k + 1 << " lost";
            }
        }
    }
}

TEST(WritersRace, ARestoreRacingARescoreIsNeverUndone) {
    // Scores that a rescore mends, so the file tells which command saved last.
    auto unscored = [](const std::string& name) {
        // Every contestant gets a letter and the score 99 in all six classes. The 99 serves as a
        // marker: a rescore works the score out from the letter and replaces it.
        ContestDocument doc = emptyContest(600, 6, name);
        for (auto& [number, contestant] : doc.contestants)
            for (int32_t k = 0; k < 6; ++k) {
                ScoreEntry& entry = storeScore(doc, number, k);
                entry.placingLetter = static_cast<char>('A' + (number + k) % 24);
                entry.placingScore = 99;
            }
        return doc;
    };
    // Nothing controls which command gets the lock first, so each round must accept both orders;
    // several rounds give both a chance to occur.
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // A new folder each round starts without previous versions, which the number 1 in the
        // restore command relies on.
        TempDir dir;
        const std::string contest = dir.file("contest.scl");
        testing::FakeSession saver;
        saver.currentPath = contest;
        saver.document = unscored("Version A");
        ASSERT_TRUE(saveContest(saver.session, false));
        saver.document.settings.contestName = "Version B";
        // This second save puts version A among the previous versions, as number 1, and leaves B
        // as the contest. Both have the marker scores, so the name alone tells them apart until a
        // rescore.
        ASSERT_TRUE(saveContest(saver.session, false));

        auto restore =
            std::async(std::launch::async, [&] { return runCli("restore " + contest + " 1"); });
        auto rescore = std::async(std::launch::async, [&] { return runCli("rescore " + contest); });
        const CliRun restored = restore.get();
        const CliRun rescored = rescore.get();
        // Unlike the imports above, neither command may be refused here: the one that finds the
        // lock taken has to get its turn and succeed.
        ASSERT_EQ(rescored.code, 0) << rescored.err;
        ASSERT_EQ(restored.code, 0) << restored.err;
        // Restore first: version A, then rescored. Rescore first: it kept B as the newest
        // version, which the restore then put back as it was. A rescored B would be the
        // restore undone.
        const ContestDocument after = readBack(contest);
        // One entry is enough to tell, as all began at 99. If the rescore saved last, the contest
        // must be A with new scores; if the restore did, B with 99. The at() calls throw if the
        // entry is gone, which also fails the test.
        const bool rescoredLast = after.scores.at(101).at(0).placingScore != 99;
        EXPECT_EQ(after.settings.contestName, rescoredLast ? "Version A" : "Version B");
    }
}

}  // namespace
}  // namespace scoralis
