// The previous versions of a contest file: every save keeps the file it replaces, the newest 20
// of them; they are listed newest first and any of them can become the contest again.
#include "file/previous_versions.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "file/contest_writer.h"
#include "platform/session_file.h"
#include "support/fake_services.h"
#include "support/random_contest.h"
#include "support/run_cli.h"
#include "versions/restore_version.h"

namespace scoralis {
namespace {

using testing::FakeSession;
using testing::readFileBytes;
using testing::TempDir;

// Saves a different contest `count` times over the same file; returns each save's bytes.
std::vector<std::string> saveRepeatedly(FakeSession& fake, int count, uint32_t seed = 100) {
    std::vector<std::string> saved;
    for (int i = 0; i < count; ++i) {
        // Each pass has its own seed and its own contest name, so no two saves of one call have
        // the same bytes and a version can be recognised by its contents alone.
        fake.document = testing::randomContest(seed + static_cast<uint32_t>(i));
        fake.document.settings.contestName = "Save " + std::to_string(i);
        EXPECT_TRUE(saveContestAsNeeded(fake.session));
        // The bytes are read back from the disk after the save, so saved[i] is what save i really
        // left there, and later checks need no second formatting.
        saved.push_back(readFileBytes(fake.currentPath));
    }
    return saved;
}

// Reads the kept files in the order of the listing, so index 0 is version 1, the newest. Comparing
// contents and not paths leaves the tests free of how version files are named.
std::vector<std::string> versionBytes(const std::string& contest) {
    std::vector<std::string> bytes;
    for (const auto& version : listPreviousVersions(contest))
        bytes.push_back(readFileBytes(version.path));
    return bytes;
}

TEST(PreviousVersions, EachSaveKeepsTheFileItReplacesNewestFirst) {
    TempDir dir;
    FakeSession fake;
    fake.currentPath = dir.file("contest.scl");
    // Save 1 replaces saved[0] and save 2 replaces saved[1]. saved[2] is the contest file itself,
    // so it is in no version yet.
    const auto saved = saveRepeatedly(fake, 3);
    // The first save replaced nothing.
    EXPECT_EQ(versionBytes(fake.currentPath), (std::vector<std::string>{saved[1], saved[0]}));
    // The versions live beside the contest, in a folder named after the whole file name with a dot
    // in front and .versions behind.
    EXPECT_TRUE(std::filesystem::is_directory(dir.file(".contest.scl.versions")));
    EXPECT_TRUE(fake.messages.shown.empty());
    for (const auto& version : listPreviousVersions(fake.currentPath))
        EXPECT_EQ(version.savedAt.size(), 19u) << version.savedAt;  // 2026-12-18 20:30:05
}

TEST(PreviousVersions, OnlyTheNewestTwentyAreKept) {
    TempDir dir;
    FakeSession fake;
    fake.currentPath = dir.file("contest.scl");
    // Saves 0 to 24 run, and the last one is the current file. That leaves 24 replaced files for
    // 20 places.
    const auto saved = saveRepeatedly(fake, 25);
    const auto kept = versionBytes(fake.currentPath);
    // The count must hold before the loop runs: kept[0] pairs with saved[23] and kept[19] with
    // saved[4], and an i above 23 would wrap the unsigned index round.
    ASSERT_EQ(kept.size(), 20u);
    // Saves 0 to 23 were replaced; the four oldest went.
    for (size_t i = 0; i < kept.size(); ++i)
        EXPECT_EQ(kept[i], saved[23 - i]) << "version " << i + 1;
    // Files of the user's in the folder are no versions and stay.
    testing::writeFileBytes(dir.file(".contest.scl.versions/notes.txt"), "mine");
    // With 20 versions already there, one more save keeps another file and has to drop the oldest,
    // so the clearing out runs again with notes.txt in the folder.
    saveRepeatedly(fake, 1, 300);
    EXPECT_EQ(listPreviousVersions(fake.currentPath).size(), 20u);
    EXPECT_TRUE(std::filesystem::exists(dir.file(".contest.scl.versions/notes.txt")));
}

TEST(PreviousVersions, TheListTellsTeamsContestantsAndScoresEntered) {
    TempDir dir;
    FakeSession fake;
    fake.currentPath = dir.file("contest.scl");
    ContestDocument& doc = fake.document;
    // The document is built so that the counts can be worked out by hand: one team, two
    // contestants with names, and two scores with something in them out of three stored.
    doc.classes = {{"Heifers", true, false, 'A', {3, 2, 1}, 0},
                   {"Steers", false, true, 'B', {1, 1, 1}, 0}};
    doc.settings.totalNumPerTeam = doc.settings.numPerTeam = 2;
    doc.settings.numToScore = 1;
    doc.contestants[101] = {101, "Ann", 'A'};
    doc.contestants[102] = {102, "", 'B'};  // a vacant slot is no one
    doc.contestants[103] = {103, "Cy", 'C'};
    doc.teams["Alpha"] = {"Alpha", "", {101, 102}};
    storeScore(doc, 101, 0) = {'A', 50, 0, 0};
    storeScore(doc, 101, 1) = {' ', 0, 0, 40};  // a questions score alone counts
    storeScore(doc, 103, 0) = {' ', 0, 0, 0};   // nothing entered
    ASSERT_TRUE(saveContestAsNeeded(fake.session));
    // The second save is what makes a version, since the first had no file to replace.
    ASSERT_TRUE(saveContestAsNeeded(fake.session));
    testing::writeFileBytes(dir.file(".contest.scl.versions/20000101T000000.000Z-00.scl"), "junk");

    // The junk file counts as a version because of its name, unlike notes.txt in the test above.
    // Its date in the year 2000 sorts it last, so versions[0] is the real save and versions[1] the
    // junk.
    const auto versions = listPreviousVersions(fake.currentPath);
    ASSERT_EQ(versions.size(), 2u);
    const VersionSummary summary = summariseVersion(versions[0].path);
    EXPECT_TRUE(summary.readable);
    EXPECT_EQ(summary.teams, 1u);
    // These are 101 and 103. Contestant 103 counts although it is on no team and its letter 'C'
    // belongs to neither class.
    EXPECT_EQ(summary.contestants, 2u);
    EXPECT_EQ(summary.scoresEntered, 2u);
    // The line is spelled out blank by blank, so a change to a column width shows up here.
    EXPECT_EQ(versionListLine(1, versions[0], summary),
              "  1  " + versions[0].savedAt + "      1            2               2");
    // A version that cannot be read is still listed with its number and time, and only the counts
    // give way to a remark.
    EXPECT_FALSE(summariseVersion(versions[1].path).readable);
    EXPECT_EQ(versionListLine(2, versions[1], summariseVersion(versions[1].path)),
              "  2  " + versions[1].savedAt + "  (not a readable contest file)");
}

TEST(PreviousVersions, RestoringMakesAVersionTheContestAndKeepsTheCurrentOne) {
    TempDir dir;
    FakeSession fake;
    fake.currentPath = dir.file("contest.scl");
    const auto saved = saveRepeatedly(fake, 3);  // versions: 1 = saved[1], 2 = saved[0]
    // Version 2 is saved[0]. Writing it over the contest is a replacement like any other, so
    // saved[2] becomes version 1 and the list grows from two to three, with the restored version
    // still in it.
    ASSERT_TRUE(restorePreviousVersion(fake.session, 2));
    EXPECT_TRUE(fake.messages.shown.empty());
    EXPECT_EQ(readFileBytes(fake.currentPath), saved[0]);
    // The file and the document in memory must change together, or the next save would undo the
    // restore.
    EXPECT_EQ(formatContest(fake.document), saved[0]);
    EXPECT_EQ(fake.document.settings.contestName, "Save 0");
    EXPECT_EQ(versionBytes(fake.currentPath),
              (std::vector<std::string>{saved[2], saved[1], saved[0]}));

    // A version that is not there changes nothing.
    for (size_t missing : {size_t{0}, size_t{4}}) {
        // Versions are numbered from 1 and there are now three, so 0 and 4 are the nearest numbers
        // outside the range.
        SCOPED_TRACE(missing);
        // Cleared in each pass so that the count below covers this one restore.
        fake.messages.shown.clear();
        EXPECT_FALSE(restorePreviousVersion(fake.session, missing));
        ASSERT_EQ(fake.messages.shown.size(), 1u);
        EXPECT_EQ(fake.messages.shown[0].text,
                  "There is no previous version " + std::to_string(missing) + " of this contest.");
        EXPECT_EQ(readFileBytes(fake.currentPath), saved[0]);
        EXPECT_EQ(listPreviousVersions(fake.currentPath).size(), 3u);
    }
    // A damaged version is refused as Open refuses it, and the contest in memory stays.
    testing::writeFileBytes(listPreviousVersions(fake.currentPath)[0].path, "damaged");
    fake.messages.shown.clear();
    EXPECT_FALSE(restorePreviousVersion(fake.session, 1));
    ASSERT_EQ(fake.messages.shown.size(), 1u);
    EXPECT_EQ(fake.messages.shown[0].text, "Illegal or corrupt data file.");
    // The document still holds the version restored earlier, so the failed read did not leave it
    // half filled.
    EXPECT_EQ(formatContest(fake.document), saved[0]);
}

// Where no version can be kept the save goes on, and says so once.
TEST(PreviousVersions, AVersionThatCannotBeKeptNeverStopsTheSave) {
    TempDir dir;
    FakeSession fake;
    fake.currentPath = dir.file("contest.scl");
    // This first save replaces nothing and so needs no versions folder, which leaves the name free
    // for the file put there next.
    saveRepeatedly(fake, 1);
    // A file where the versions folder would be.
    testing::writeFileBytes(dir.file(".contest.scl.versions"), "in the way");
    const auto saved = saveRepeatedly(fake, 3, 200);
    EXPECT_EQ(readFileBytes(fake.currentPath), saved.back());
    // Each of the three saves fails to keep a version, yet one warning covers them all, because
    // they share a session.
    ASSERT_EQ(fake.messages.shown.size(), 1u);
    EXPECT_EQ(fake.messages.shown[0].caption, "Warning");
    EXPECT_EQ(fake.messages.shown[0].text,
              "The contest was saved, but its previous version could not be kept in " +
                  dir.file(".contest.scl.versions") + ".");
    EXPECT_EQ(readFileBytes(dir.file(".contest.scl.versions")), "in the way");
}

TEST(PreviousVersions, TheBatchToolListsAndRestores) {
    TempDir dir;
    FakeSession fake;
    fake.currentPath = dir.file("contest.scl");
    const auto saved = saveRepeatedly(fake, 3);

    const auto list = testing::runCli("versions " + fake.currentPath);
    EXPECT_EQ(list.code, 0) << list.err;
    const auto versions = listPreviousVersions(fake.currentPath);
    // The expected text comes from the program's own heading and line functions, so this checks
    // that the tool prints them in order. The layout itself is pinned in the test of the list
    // above.
    std::string expected = versionListHeading() + "\n";
    for (size_t i = 0; i < versions.size(); ++i)
        expected += versionListLine(i + 1, versions[i], summariseVersion(versions[i].path)) + "\n";
    EXPECT_EQ(list.out, expected);

    // The tool ends with 2 when an argument is missing or is no number, with 1 when a proper
    // request cannot be met, and with 0 on success. The successful restore has to come last: it
    // adds a version, after which number 3 would exist.
    const struct {
        std::string arguments;
        int code;
    } runs[] = {
        {"restore " + fake.currentPath + " 3", 1},  // there are two
        {"restore " + fake.currentPath + " x", 2},
        {"restore " + fake.currentPath, 2},
        {"versions", 2},
        {"restore " + fake.currentPath + " 2", 0},
    };
    for (const auto& run : runs) {
        SCOPED_TRACE(run.arguments);
        EXPECT_EQ(testing::runCli(run.arguments).code, run.code);
    }
    // The restore that worked put saved[0] in place and kept saved[2] as the newest version. The
    // refused runs before it left no trace, or the numbers would have shifted.
    EXPECT_EQ(readFileBytes(fake.currentPath), saved[0]);
    EXPECT_EQ(versionBytes(fake.currentPath)[0], saved[2]);

    // A contest without versions, here one that was never even saved, is an ordinary answer with
    // code 0 and not an error.
    TempDir empty;
    const auto none = testing::runCli("versions " + empty.file("new.scl"));
    EXPECT_EQ(none.code, 0);
    EXPECT_EQ(none.out, empty.file("new.scl") + ": no previous versions\n");
}

}  // namespace
}  // namespace scoralis
