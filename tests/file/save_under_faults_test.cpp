// Saving when the system lets the save down: the previous contest file must survive whole and
// readable, and the user must be told that the save failed.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "file/atomic_file.h"
#include "file/contest_writer.h"
#include "model/reasons_order.h"
#include "platform/session_file.h"
#include "support/fake_services.h"
#include "support/random_contest.h"
#include "support/run_cli.h"

namespace scoralis {
namespace {

using testing::FakeSession;
using testing::readFileBytes;
using testing::TempDir;

// Names of the files in a folder other than `keep` and its previous versions: what a save left
// behind.
std::vector<std::string> strayFiles(const TempDir& dir, const std::string& keep) {
    std::vector<std::string> stray;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        const std::string name = entry.path().filename().string();
        if (name != keep && name != "." + keep + ".versions")
            stray.push_back(name);
    }
    return stray;
}

// The file reads back as a contest, without a message.
void expectReadable(const std::string& path) {
    FakeSession reader;
    EXPECT_TRUE(readContest(reader.session, path));
    EXPECT_TRUE(reader.messages.shown.empty());
}

void expectSaveErrorShownOnce(const FakeSession& fake) {
    ASSERT_EQ(fake.messages.shown.size(), 1u);
    EXPECT_EQ(fake.messages.shown[0].caption, "File Save Error");
    EXPECT_EQ(fake.messages.shown[0].text, kFileSaveErrorText);
    EXPECT_EQ(fake.messages.shown[0].buttons, MessageButtons::Ok);
}

SaveStep failingStep;
bool failAtChosenStep(SaveStep step) {
    return step == failingStep;
}

struct FaultHookGuard {
    explicit FaultHookGuard(SaveStep step) {
        failingStep = step;
        setSaveFaultHookForTesting(failAtChosenStep);
    }
    ~FaultHookGuard() { setSaveFaultHookForTesting(nullptr); }
};

TEST(SaveUnderFaults, EveryRefusedStepKeepsThePreviousFile) {
    const struct {
        SaveStep step;
        const char* what;
    } cases[] = {
        {SaveStep::CreateTemporary, "read-only folder"},
        {SaveStep::Write, "disk full in the middle of the write"},
        {SaveStep::Flush, "flush to disk refused"},
        {SaveStep::Rename, "replacing the old file refused"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::string path = dir.file("contest.scl");
        FakeSession fake;
        fake.document = testing::randomContest(11);
        fake.currentPath = path;
        ASSERT_TRUE(saveContestAsNeeded(fake.session));
        const std::string previous = readFileBytes(path);

        fake.document = testing::randomContest(12);
        const std::string wanted = formatContest(fake.document);
        ASSERT_NE(wanted, previous);
        {
            FaultHookGuard fault(c.step);
            EXPECT_FALSE(saveContestAsNeeded(fake.session));
        }
        expectSaveErrorShownOnce(fake);
        EXPECT_EQ(readFileBytes(path), previous);
        EXPECT_EQ(strayFiles(dir, "contest.scl"), std::vector<std::string>{});
        EXPECT_EQ(fake.currentPath, path);
        EXPECT_EQ(formatContest(fake.document), wanted);
        expectReadable(path);

        // Once the system lets it, the same Save writes the new contest.
        EXPECT_TRUE(saveContestAsNeeded(fake.session));
        EXPECT_EQ(readFileBytes(path), wanted);
        EXPECT_EQ(fake.messages.shown.size(), 1u);
    }
}

// A file size limit makes the kernel refuse the write part-way, as a full disk does.
TEST(SaveUnderFaults, DiskFillingUpDuringTheWrite) {
    TempDir dir;
    const std::string path = dir.file("contest.scl");
    FakeSession fake;
    fake.document = testing::randomContest(21);
    fake.currentPath = path;
    ASSERT_TRUE(saveContestAsNeeded(fake.session));
    const std::string previous = readFileBytes(path);
    fake.document = testing::randomContest(22);
    const std::string wanted = formatContest(fake.document);
    ASSERT_GT(wanted.size(), 64u);

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlim_t limit = wanted.size() / 2;
        const rlimit size{limit, limit};
        if (::setrlimit(RLIMIT_FSIZE, &size) != 0)
            ::_exit(3);
        const bool saved = saveContestAsNeeded(fake.session);
        const bool told = fake.messages.shown.size() == 1 &&
                          fake.messages.shown[0].caption == kFileSaveErrorCaption &&
                          fake.messages.shown[0].text == kFileSaveErrorText;
        ::_exit(saved ? 1 : told ? 0 : 2);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the save claimed success, 2: no save error shown";
    EXPECT_EQ(readFileBytes(path), previous);
    EXPECT_EQ(strayFiles(dir, "contest.scl"), std::vector<std::string>{});
    expectReadable(path);
}

// A contest of about a megabyte, so that a save takes long enough to be caught in the middle.
ContestDocument largeContest(const std::string& name) {
    ContestDocument doc;
    resetToDefaults(doc, "March 05, 2009");
    doc.settings.contestName = name;
    doc.categories = {"Beef", "Sheep"};
    for (int c = 0; c < 12; ++c)
        doc.classes.push_back(
            {"Class " + std::to_string(c), c % 3 == 0, c % 4 == 0, 'C', {3, 2, 4}, c % 2});
    for (int32_t number = 101; number < 101 + 3000; ++number) {
        doc.contestants[number] = {number, "Contestant " + std::to_string(number),
                                   groupLetterOf(doc.settings, number)};
        for (int32_t c = 0; c < 12; ++c) {
            ScoreEntry& entry = storeScore(doc, number, c);
            entry.placingLetter = static_cast<char>('A' + (number + c) % 24);
            entry.placingScore = (number * 7 + c) % 51;
            entry.reasonsScore = (number + c * 3) % 51;
        }
    }
    recomputeNumbering(doc);
    resetReasonsOrder(doc);
    return doc;
}

TEST(SaveUnderFaults, KilledInTheMiddleOfASave) {
    TempDir dir;
    const std::string path = dir.file("contest.scl");
    FakeSession fake;
    fake.document = testing::randomContest(31);
    fake.currentPath = path;
    ASSERT_TRUE(saveContestAsNeeded(fake.session));
    const std::string original = readFileBytes(path);

    ContestDocument first = largeContest("First");
    ContestDocument second = largeContest("Second");
    const std::string firstBytes = formatContest(first);
    const std::string secondBytes = formatContest(second);

    // How long one round of two saves takes, to spread the kills over it.
    const auto start = std::chrono::steady_clock::now();
    {
        TempDir scratch;
        FakeSession timing;
        timing.currentPath = scratch.file("timing.scl");
        timing.document = first;
        ASSERT_TRUE(saveContestAsNeeded(timing.session));
        timing.document = second;
        ASSERT_TRUE(saveContestAsNeeded(timing.session));
    }
    const auto round = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now() - start);

    std::mt19937 rng(20261218);
    std::uniform_int_distribution<long long> delay(
        0, 2 * static_cast<long long>(round.count()) + 1000);
    std::uniform_int_distribution<long long> writeDelay(0, 2000);
    int killedMidWrite = 0;
    size_t strays = 0;
    for (int attempt = 0; attempt < 40 && (attempt < 12 || killedMidWrite < 3); ++attempt) {
        SCOPED_TRACE("kill " + std::to_string(attempt));
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (bool odd = attempt % 2 == 1;; odd = !odd) {
                fake.document = odd ? first : second;
                if (!saveContestAsNeeded(fake.session))
                    ::_exit(2);
            }
        }
        // Every other kill waits for the write to begin, so that some kills surely land inside
        // it even where formatting takes most of the time; then it waits a little more.
        if (attempt % 2 == 1) {
            const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (strayFiles(dir, "contest.scl").empty() &&
                   std::chrono::steady_clock::now() < giveUp)
                std::this_thread::yield();
            std::this_thread::sleep_for(std::chrono::microseconds(writeDelay(rng)));
        } else {
            std::this_thread::sleep_for(std::chrono::microseconds(delay(rng)));
        }
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child stopped by itself";

        // The file is always one whole contest: the one before, or one of the two being saved.
        const std::string now = readFileBytes(path);
        EXPECT_TRUE(now == original || now == firstBytes || now == secondBytes)
            << "a torn file of " << now.size() << " bytes";
        expectReadable(path);

        // A kill during the write leaves only its temporary beside the contest.
        const auto stray = strayFiles(dir, "contest.scl");
        killedMidWrite += stray.size() > strays;
        strays = stray.size();
        for (const auto& name : stray) {
            EXPECT_EQ(name.rfind(".scl-", 0), 0u) << name;
            EXPECT_EQ(name.size(), 11u) << name;
        }
    }
    EXPECT_GT(killedMidWrite, 0) << "no kill landed while a save was writing";

    // The next save of the contest by a later run of the program clears what the killed saves
    // left, and nothing else.
    testing::writeFileBytes(dir.file(".scl-notmine.txt"), "x");
    const auto run = testing::runCli("rescore " + path);
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(strayFiles(dir, "contest.scl"), std::vector<std::string>{".scl-notmine.txt"});
}

}  // namespace
}  // namespace scoralis
