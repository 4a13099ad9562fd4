// Several writers in one folder: saves of different contests never break each other, and the
// members of a group sharing the folder keep opening, saving and versioning each other's files.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "file/previous_versions.h"
#include "model/placing.h"
#include "platform/session_file.h"
#include "support/fake_services.h"
#include "support/random_contest.h"

namespace scoralis {
namespace {

using testing::FakeSession;
using testing::TempDir;

ContestDocument largeContest() {
    ContestDocument doc;
    resetToDefaults(doc, "March 05, 2009");
    for (int c = 0; c < 12; ++c)
        doc.classes.push_back({"Class " + std::to_string(c), false, false, 'C', {3, 2, 4}, 0});
    for (int32_t number = 101; number < 101 + 4000; ++number) {
        doc.contestants[number] = {number, "Contestant " + std::to_string(number),
                                   groupLetterOf(doc.settings, number)};
        for (int32_t c = 0; c < 12; ++c) {
            ScoreEntry& entry = storeScore(doc, number, c);
            entry.placingLetter = static_cast<char>('A' + (number + c) % 24);
            entry.placingScore = (number * 7 + c) % 51;
        }
    }
    recomputeNumbering(doc);
    resetReasonsOrder(doc);
    return doc;
}

TEST(SharedFolder, ALargeSaveNeverFailsWhileAnotherContestIsSavedInALoop) {
    TempDir dir;
    // The other contest is saved over and over by another process, each save clearing the
    // temporaries it takes for abandoned.
    const pid_t looper = ::fork();
    ASSERT_GE(looper, 0);
    if (looper == 0) {
        FakeSession other;
        other.currentPath = dir.file("other.scl");
        for (uint32_t i = 0;; ++i) {
            other.document = testing::randomContest(i % 7);
            saveContestAsNeeded(other.session);
        }
    }
    FakeSession large;
    large.currentPath = dir.file("large.scl");
    large.document = largeContest();
    for (int i = 0; i < 6; ++i) {
        large.document.settings.contestName = "Save " + std::to_string(i);
        EXPECT_TRUE(saveContestAsNeeded(large.session)) << "save " << i;
    }
    ::kill(looper, SIGKILL);
    ::waitpid(looper, nullptr, 0);
    EXPECT_TRUE(large.messages.shown.empty());
}

// Two users whose only common group is the folder's, each with a group of their own and the
// usual umask of a shared setup (002), save the same contest in turn.
TEST(SharedFolder, TwoUsersOfOneGroupKeepOpeningSavingAndVersioning) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root, to become two users";
    constexpr gid_t kShared = 4711;
    constexpr uid_t kUsers[2] = {4701, 4702};
    for (const mode_t folderMode : {mode_t{0775}, mode_t{02775}}) {
        SCOPED_TRACE(folderMode);
        TempDir root;
        const std::string folder = root.file("shared");
        const std::string path = folder + "/contest.scl";
        std::filesystem::create_directory(folder);
        ASSERT_EQ(::chmod(root.path().c_str(), 0755), 0);
        ASSERT_EQ(::chown(folder.c_str(), 0, kShared), 0);
        ASSERT_EQ(::chmod(folder.c_str(), folderMode), 0);
        for (int turn = 0; turn < 4; ++turn) {
            SCOPED_TRACE("turn " + std::to_string(turn));
            const uid_t user = kUsers[turn % 2];
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                const gid_t groups[] = {kShared};
                if (::setgroups(1, groups) != 0 || ::setgid(user) != 0 || ::setuid(user) != 0)
                    ::_exit(3);
                ::umask(002);
                FakeSession fake;
                if (turn > 0 && !readContest(fake.session, path))
                    ::_exit(4);
                fake.currentPath = path;
                fake.document.settings.contestName = "Turn " + std::to_string(turn);
                ::_exit(saveContestAsNeeded(fake.session) && fake.messages.shown.empty() ? 0 : 5);
            }
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            ASSERT_TRUE(WIFEXITED(status));
            ASSERT_EQ(WEXITSTATUS(status), 0) << "3: no such user, 4: not opened, 5: not saved";
            struct stat info {};
            ASSERT_EQ(::stat(path.c_str(), &info), 0);
            if (turn == 0 && !(folderMode & S_ISGID)) {
                // A new file takes its maker's group; the first user gives it to the group.
                EXPECT_EQ(info.st_gid, user);
                ASSERT_EQ(::chown(path.c_str(), user, kShared), 0);
                continue;
            }
            EXPECT_EQ(info.st_gid, kShared);
            EXPECT_EQ(info.st_mode & 0777, 0664u);
        }
        // Every save but the first kept a version, whoever made the folder.
        EXPECT_EQ(listPreviousVersions(path).size(), 3u);
        struct stat versions {};
        ASSERT_EQ(::stat(versionsFolderOf(path).c_str(), &versions), 0);
        EXPECT_EQ(versions.st_gid, kShared);
        EXPECT_EQ(versions.st_mode & 0070, 0070u);
    }
}

// The versions folder lets in whoever may write the contest, and lets its readers only look:
// a contest that others may read but not write never gets a folder they may write to (where a
// planted version would later be restored as the contest).
TEST(SharedFolder, TheVersionsFolderLetsWritersWriteAndReadersOnlyRead) {
    struct Case {
        mode_t contest;
        mode_t folder;
    };
    const Case cases[] = {
        {0600, 0700}, {0644, 0755}, {0640, 0750}, {0660, 0770},
        {0664, 0775}, {0666, 0777}, {0604, 0705}, {0620, 0770},
    };
    const mode_t mask = ::umask(0);
    for (const Case& c : cases) {
        TempDir dir;
        const std::string path = dir.file("contest.scl");
        FakeSession first;
        first.currentPath = path;
        first.document = testing::randomContest(1);
        ASSERT_TRUE(saveContest(first.session, false));
        ASSERT_EQ(::chmod(path.c_str(), c.contest), 0);
        first.document = testing::randomContest(2);
        ASSERT_TRUE(saveContest(first.session, false));
        struct stat versions {};
        ASSERT_EQ(::stat(versionsFolderOf(path).c_str(), &versions), 0);
        EXPECT_EQ(versions.st_mode & 0777, c.folder) << std::oct << c.contest;
    }
    ::umask(mask);
}

}  // namespace
}  // namespace scoralis
