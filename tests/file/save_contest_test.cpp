/*
 * Checks saving and opening a contest, from the choice of a path to the bytes on disk. Paths
 * queued in fake.files.answers play the file chooser, and an empty queue acts as a cancel. The
 * requests and messages that result are recorded, so a test can count them as well as read them.
 * Saved files are compared with formatContest of the document in memory, and currentPath is
 * checked after failures as well as successes. One test goes below the session and calls
 * writeFileAtomically directly.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "file/atomic_file.h"
#include "file/contest_writer.h"
#include "platform/session_file.h"
#include "support/fake_services.h"
#include "support/random_contest.h"

namespace scoralis {
namespace {

using testing::FakeSession;
using testing::readFileBytes;
using testing::TempDir;

TEST(SaveContest, AsksForANameOnlyWhenTold) {
    TempDir dir;
    FakeSession fake;
    fake.document = testing::randomContest(7);
    fake.files.answers.push_back(dir.file("one.scl"));
    // The session has no current path yet, so this save has to ask, and it takes the one queued
    // answer as the path from then on.
    ASSERT_TRUE(saveContestAsNeeded(fake.session));
    EXPECT_EQ(fake.currentPath, dir.file("one.scl"));
    ASSERT_EQ(fake.files.saveRequests.size(), 1u);
    const FileChooserRequest& request = fake.files.saveRequests[0];
    ASSERT_EQ(request.filters.size(), 2u);
    EXPECT_EQ(request.filters[0].label, "Scoralis");
    EXPECT_EQ(request.filters[0].pattern, "*.scl");
    EXPECT_EQ(request.filters[1].label, "All");
    EXPECT_EQ(request.filters[1].pattern, "*.*");
    EXPECT_EQ(request.defaultExtension, "scl");
    EXPECT_FALSE(request.overwritePrompt);
    EXPECT_EQ(readFileBytes(dir.file("one.scl")), formatContest(fake.document));

    // With a current path Save writes there without asking.
    fake.document.settings.contestName = "Changed";
    ASSERT_TRUE(saveContestAsNeeded(fake.session));
    // The count is still one, so the second save did not open the chooser.
    EXPECT_EQ(fake.files.saveRequests.size(), 1u);
    EXPECT_NE(readFileBytes(dir.file("one.scl")).find("contestName:\tChanged\r\n"),
              std::string::npos);
    EXPECT_TRUE(fake.messages.shown.empty());
}

// Save As takes the new name only once the file is written: cancelled, or refused by the file
// system, the contest keeps its file, and the next Save writes there without asking.
TEST(SaveContest, CancelledOrFailedSaveAsKeepsTheCurrentFile) {
    TempDir dir;
    const std::string old = dir.file("old.scl");
    // Both passes share old.scl. In the first it does not exist until the final Save creates it,
    // and in the second it is already there.
    for (const bool cancelled : {true, false}) {
        FakeSession fake;
        fake.currentPath = old;
        if (!cancelled)
            fake.files.answers.push_back(dir.file("no/such/folder/new.scl"));
        // The true asks for a new name although a current path is set. With no answer queued that
        // is a cancel, otherwise the path leads into a folder that does not exist.
        EXPECT_FALSE(saveContest(fake.session, true)) << cancelled;
        EXPECT_EQ(fake.currentPath, old) << cancelled;
        // A cancel is the user's own choice and stays silent, while a failed write has to be
        // reported.
        EXPECT_EQ(fake.messages.shown.size(), cancelled ? 0u : 1u) << cancelled;
        EXPECT_TRUE(saveContestAsNeeded(fake.session)) << cancelled;
        // The one request came from Save As, so the plain Save after it went straight to the old
        // path.
        EXPECT_EQ(fake.files.saveRequests.size(), 1u) << cancelled;
        EXPECT_EQ(readFileBytes(old), formatContest(fake.document)) << cancelled;
    }
}

TEST(SaveContest, FailureShowsTheMessageAndKeepsTheOldFile) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders";
    TempDir dir;
    const std::string path = dir.file("kept.scl");
    testing::writeFileBytes(path, "old contents");
    ::chmod(dir.path().c_str(), 0555);
    FakeSession fake;
    fake.currentPath = path;
    // The file itself is still writable. What the folder's mode 0555 forbids is creating or
    // renaming entries in it, which replacing a file as a whole depends on.
    EXPECT_FALSE(saveContestAsNeeded(fake.session));
    ::chmod(dir.path().c_str(), 0755);
    // The folder is made writable again before this line because a failing ASSERT leaves the test
    // at once, and files in a read-only folder cannot be deleted.
    ASSERT_EQ(fake.messages.shown.size(), 1u);
    EXPECT_EQ(fake.messages.shown[0].caption, "File Save Error");
    EXPECT_EQ(fake.messages.shown[0].text, kFileSaveErrorText);
    EXPECT_EQ(readFileBytes(path), "old contents");
    EXPECT_EQ(fake.currentPath, path);
}

TEST(SaveContest, MissingFolderFailsLoudly) {
    FakeSession fake;
    fake.currentPath = "/nonexistent-folder-for-scoralis/x.scl";
    EXPECT_FALSE(saveContestAsNeeded(fake.session));
    ASSERT_EQ(fake.messages.shown.size(), 1u);
    // The wording is written out in full here, whereas the test above compares with the constant
    // and would follow any change to it.
    EXPECT_EQ(fake.messages.shown[0].text,
              "Your file did NOT save!\r\nPerhaps you previously saved to removable media like a "
              "thumb drive.\r\n"
              "Select File->Save As and save your file to another location.\r\n"
              "Again, your file did NOT save!  Please use File->Save As to ensure your work is "
              "saved.\r\n");
}

TEST(AtomicFile, ReplacesWholeAndLeavesNoTemporaries) {
    TempDir dir;
    const std::string path = dir.file("c.scl");
    ASSERT_TRUE(writeFileAtomically(path, "first"));
    ::chmod(path.c_str(), 0640);
    // The mode was set to 0640 between the two writes, so this one must carry the old file's
    // permissions over to the new contents.
    ASSERT_TRUE(writeFileAtomically(path, "second"));
    EXPECT_EQ(readFileBytes(path), "second");
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    // The mask drops the file type bits that st_mode also holds and leaves the permissions.
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    // A temporary file left behind by either write would make this two.
    size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        files += entry.is_regular_file();
    EXPECT_EQ(files, 1u);
    // A folder in the way is never replaced.
    std::filesystem::create_directory(dir.file("folder"));
    // The refusal must come back as false, with the folder still in place afterwards.
    EXPECT_FALSE(writeFileAtomically(dir.file("folder"), "x"));
    EXPECT_TRUE(std::filesystem::is_directory(dir.file("folder")));
}

TEST(ReadContest, OpenPaths) {
    TempDir dir;
    {
        // Cancelled chooser: the contest and its path stay as they were.
        FakeSession fake;
        // One empty class marks the document, so a read that cleared or replaced it would show in
        // the count below.
        fake.document.classes.push_back({});
        fake.currentPath = "old";
        // An empty path means the chooser is asked, and nothing is queued to answer it.
        EXPECT_FALSE(readContest(fake.session, ""));
        EXPECT_EQ(fake.document.classes.size(), 1u);
        EXPECT_EQ(fake.currentPath, "old");
        ASSERT_EQ(fake.files.openRequests.size(), 1u);
        EXPECT_TRUE(fake.files.openRequests[0].mustExist);
        EXPECT_TRUE(fake.messages.shown.empty());
    }
    {
        FakeSession fake;
        // A path passed in is used directly. The failure names it in the message, and currentPath
        // stays empty so that a later Save cannot write to a file that was never opened.
        EXPECT_FALSE(readContest(fake.session, dir.file("missing.scl")));
        ASSERT_EQ(fake.messages.shown.size(), 1u);
        EXPECT_EQ(fake.messages.shown[0].text,
                  "Invalid file name (" + dir.file("missing.scl") + ") , or file does not exist.");
        EXPECT_EQ(fake.messages.shown[0].caption, "Information");
        EXPECT_EQ(fake.currentPath, "");
    }
    {
        FakeSession fake;
        testing::writeFileBytes(dir.file("bad.scl"), "junk\r\n");
        EXPECT_FALSE(readContest(fake.session, dir.file("bad.scl")));
        ASSERT_EQ(fake.messages.shown.size(), 1u);
        EXPECT_EQ(fake.messages.shown[0].text, "Illegal or corrupt data file.");
        // A file that exists but cannot be parsed is captioned as an error, while a missing one
        // above is only information.
        EXPECT_EQ(fake.messages.shown[0].caption, "Error!");
        EXPECT_EQ(fake.currentPath, "");
    }
    {
        FakeSession fake;
        fake.document = testing::randomContest(3);
        const std::string bytes = formatContest(fake.document);
        testing::writeFileBytes(dir.file("good.scl"), bytes);
        fake.files.answers.push_back(dir.file("good.scl"));
        EXPECT_TRUE(readContest(fake.session, ""));
        // The current path comes from the chooser's answer, since the call itself passed none.
        EXPECT_EQ(fake.currentPath, dir.file("good.scl"));
        EXPECT_EQ(formatContest(fake.document), bytes);
        EXPECT_TRUE(fake.messages.shown.empty());
    }
}

}  // namespace
}  // namespace scoralis
