// The ring of previous versions keeps history, not copies: a save that changes nothing keeps no
// new version, the order is the versions' own and not the clock's, and every contest name, of
// any length, has a versions folder of its own.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "file/previous_versions.h"
#include "platform/session_file.h"
#include "support/fake_services.h"
#include "support/random_contest.h"
#include "versions/restore_version.h"

namespace scoralis {
namespace {

using testing::FakeSession;
using testing::readFileBytes;
using testing::TempDir;

std::vector<std::string> versionBytes(const std::string& contest) {
    std::vector<std::string> bytes;
    for (const auto& version : listPreviousVersions(contest))
        bytes.push_back(readFileBytes(version.path));
    return bytes;
}

TEST(VersionRing, SavesThatChangeNothingKeepNoNewVersion) {
    TempDir dir;
    FakeSession fake;
    fake.currentPath = dir.file("contest.scl");
    fake.document = testing::randomContest(1);
    ASSERT_TRUE(saveContestAsNeeded(fake.session));
    const std::string beforeImport = readFileBytes(fake.currentPath);
    fake.document = testing::randomContest(2);  // the import
    ASSERT_TRUE(saveContestAsNeeded(fake.session));
    const std::string afterImport = readFileBytes(fake.currentPath);
    for (size_t i = 0; i < kPreviousVersionsKept + 5; ++i)
        ASSERT_TRUE(saveContestAsNeeded(fake.session));
    // The state before the import is still there, with the one copy of the state after it.
    EXPECT_EQ(versionBytes(fake.currentPath),
              (std::vector<std::string>{afterImport, beforeImport}));
}

TEST(VersionRing, AClockPutBackNeverMakesANewVersionTheOldest) {
    TempDir dir;
    FakeSession fake;
    fake.currentPath = dir.file("contest.scl");
    const std::string folder = dir.file(".contest.scl.versions");
    std::filesystem::create_directory(folder);
    // Versions stamped far in the future, as a clock that was ahead and then put back leaves
    // them: the one of the old naming and a numbered one.
    testing::writeFileBytes(folder + "/29991231T235959.999Z-00.scl", "oldest");
    testing::writeFileBytes(folder + "/000000000001-29991231T235959.999Z-00.scl", "older");
    std::vector<std::string> saved;
    for (uint32_t i = 0; i < 3; ++i) {
        fake.document = testing::randomContest(10 + i);
        ASSERT_TRUE(saveContestAsNeeded(fake.session));
        saved.push_back(readFileBytes(fake.currentPath));
    }
    EXPECT_EQ(versionBytes(fake.currentPath),
              (std::vector<std::string>{saved[1], saved[0], "older", "oldest"}));
    // And the ring drops the oldest by that order.
    for (uint32_t i = 0; i < kPreviousVersionsKept; ++i) {
        fake.document = testing::randomContest(20 + i);
        ASSERT_TRUE(saveContestAsNeeded(fake.session));
    }
    const auto kept = versionBytes(fake.currentPath);
    ASSERT_EQ(kept.size(), kPreviousVersionsKept);
    EXPECT_NE(kept.back(), "oldest");
    EXPECT_NE(kept.back(), "older");
}

TEST(VersionRing, LongNamesSharingTheirFirstBytesKeepVersionsApart) {
    TempDir dir;
    const std::string stem(240, 'x');  // names of 250 and 251 bytes
    FakeSession first, second;
    first.currentPath = dir.file(stem + "-first.scl");
    second.currentPath = dir.file(stem + "-second.scl");
    for (uint32_t i = 0; i < 2; ++i) {
        first.document = testing::randomContest(30 + i);
        first.document.settings.contestName = "First";
        ASSERT_TRUE(saveContestAsNeeded(first.session));
        second.document = testing::randomContest(40 + i);
        second.document.settings.contestName = "Second";
        ASSERT_TRUE(saveContestAsNeeded(second.session));
    }
    EXPECT_NE(versionsFolderOf(first.currentPath), versionsFolderOf(second.currentPath));
    ASSERT_EQ(listPreviousVersions(first.currentPath).size(), 1u);
    ASSERT_EQ(listPreviousVersions(second.currentPath).size(), 1u);
    // Restoring one brings back its own contents.
    ASSERT_TRUE(restorePreviousVersion(first.session, 1));
    EXPECT_EQ(first.document.settings.contestName, "First");
    const std::string name = versionsFolderOf(first.currentPath);
    EXPECT_LE(name.size() - name.find_last_of('/') - 1, 255u);
}

}  // namespace
}  // namespace scoralis
