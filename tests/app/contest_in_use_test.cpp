// Two programs on one contest: the window holds its claim while the contest is open, a second
// window opens it read-only if asked, a batch command is refused, and Save over a file changed
// behind the window's back asks Reload, Save As or Cancel. Every modal seam answers through its
// hook.
#include <gtest/gtest.h>

#include <QTest>
#include <filesystem>

#include "app/main_window.h"
#include "locking/contest_guard.h"
#include "platform/menu_commands.h"
#include "platform/session_file.h"
#include "support/fake_services.h"
#include "support/run_cli.h"

namespace scoralis {
namespace {

using testing::TempDir;

// Built from the source directory set at compile time, so the tests do not depend on the directory
// they are run from.
const std::string kSample = std::string(SCORALIS_SOURCE_DIR) + "/examples/sample-contest.scl";

// Gives each test its own copy of the sample contest, so that saving over it leaves the sample and
// the other tests alone.
class ContestInUseTest : public ::testing::Test {
  protected:
    void SetUp() override {
        messageBoxHook().arm();
        fileChooserHook().arm();
        std::filesystem::copy_file(kSample, path);
    }
    // The hooks outlive a test, so they are reset here to keep leftover answers from reaching the
    // next one.
    void TearDown() override {
        messageBoxHook() = {};
        fileChooserHook() = {};
    }
    // What another program that ignores the lock writes: the same contest, renamed.
    void changeBehindTheWindow(const std::string& newName) {
        // Uses a session of its own, so the window's document and guard do not learn of the write.
        // A failed ASSERT leaves only this helper, not the test that called it.
        testing::FakeSession other;
        ASSERT_TRUE(readContest(other.session, path));
        other.document.settings.contestName = newName;
        ASSERT_TRUE(saveContest(other.session, false));
    }
    // Reads the file afresh, so a test sees what was really saved and not what a window holds.
    // EXPECT is used because ASSERT cannot return from a function with a result.
    std::string contestNameInFile(const std::string& file) {
        testing::FakeSession reader;
        EXPECT_TRUE(readContest(reader.session, file));
        return reader.document.settings.contestName;
    }

    // Must stay declared before path, whose initializer calls dir.file().
    TempDir dir;
    std::string path = dir.file("contest.scl");
};

TEST_F(ContestInUseTest, ABatchCommandOnAContestOpenInTheWindowIsRefusedAndChangesNothing) {
    MainWindow window;
    window.openAtStart(path);
    // Stops the test here if no claim was taken, since the guard is dereferenced below.
    ASSERT_TRUE(window.session().guard);
    const std::string before = testing::readFileBytes(path);
    const testing::CliRun run = testing::runCli("rescore " + path);
    EXPECT_EQ(run.code, 1);
    // The holder as the lock file tells it: this user on this computer.
    const std::string heldBy =
        describeHolder(static_cast<ContestGuard*>(window.session().guard)->lock().holder());
    const std::string inUse =
        "The contest file " + path + " is open in another program: " + heldBy + ".";
    // The holder is named twice: when the command starts waiting and again when it gives up.
    EXPECT_EQ(run.err,
              inUse + " Waiting up to 10 seconds for it...\n" + inUse + " Nothing was changed.\n");
    EXPECT_EQ(testing::readFileBytes(path), before);
}

TEST_F(ContestInUseTest, ASecondWindowSaysWhoHasItAndOpensItReadOnlyOrNotAtAll) {
    // Stays open to the end of the test, so its claim is in force for both second windows and for
    // the last probe.
    MainWindow first;
    first.openAtStart(path);
    const std::string heldBy =
        describeHolder(static_cast<ContestGuard*>(first.session().guard)->lock().holder());
    const std::string question = "The contest file " + path +
                                 " is open in another program: " + heldBy +
                                 ".\n\nOpen it read-only? You can look at it, print it and save "
                                 "it under another name, but not save over it.";
    {
        // No: nothing opened.
        MainWindow second;
        // Queued before openAtStart, because the question is asked and answered inside that call.
        messageBoxHook().answers = {MessageAnswer::No};
        second.openAtStart(path);
        ASSERT_EQ(messageBoxHook().shown.size(), 1u);
        EXPECT_EQ(messageBoxHook().shown[0].text, question);
        EXPECT_EQ(messageBoxHook().shown[0].caption, "Contest in Use");
        EXPECT_EQ(messageBoxHook().shown[0].buttons, MessageButtons::YesNo);
        EXPECT_EQ(second.session().currentPath, "");
    }
    messageBoxHook().arm();
    MainWindow second;
    messageBoxHook().answers = {MessageAnswer::Yes};
    second.openAtStart(path);
    EXPECT_EQ(second.session().currentPath, path);
    EXPECT_TRUE(second.windowTitle().endsWith(" (read-only)"))
        << second.windowTitle().toStdString();
    const std::string before = testing::readFileBytes(path);

    // Save over it: refused, and Save As offered; cancelled, nothing is written.
    messageBoxHook().arm();
    // Arming again has emptied the list of shown messages, so the count of one below covers this
    // save alone and not the question asked on opening.
    messageBoxHook().answers = {MessageAnswer::Cancel};
    second.session().document.settings.contestName = "Changed in the second window";
    second.runCommand(command::kSaveContest);
    ASSERT_EQ(messageBoxHook().shown.size(), 1u);
    EXPECT_EQ(messageBoxHook().shown[0].text,
              "The contest file " + path +
                  " was opened read-only, because another program has it open; it is not saved "
                  "over.\n\nSave it under another name?");
    EXPECT_EQ(testing::readFileBytes(path), before);

    // Accepted: saved under the name chosen, which the window then holds.
    messageBoxHook().arm();
    // Only the file chooser is given an answer; the message box keeps the behaviour arm() gave it,
    // which accepts the offer.
    fileChooserHook().answers = {dir.file("copy.scl")};
    second.runCommand(command::kSaveContest);
    EXPECT_EQ(testing::readFileBytes(path), before);
    EXPECT_EQ(contestNameInFile(dir.file("copy.scl")), "Changed in the second window");
    EXPECT_EQ(second.session().currentPath, dir.file("copy.scl"));
    EXPECT_FALSE(second.windowTitle().endsWith(" (read-only)"));
    // A separate lock object stands in for another program. Busy on the copy shows that the second
    // window claimed its new file.
    ContestLock probe;
    EXPECT_EQ(probe.tryAcquire(dir.file("copy.scl")), LockOutcome::Busy);
    EXPECT_EQ(probe.tryAcquire(path), LockOutcome::Busy);  // still the first window's
}

TEST_F(ContestInUseTest, SaveOverAFileChangedBehindTheWindowAsksReloadSaveAsOrCancel) {
    const std::string question =
        "The contest file was changed by another program since it was opened.\n\n" + path +
        "\n\nReload: open the file as it is now; the changes made here since it was opened are "
        "lost.\nSave As: save the contest as it is here under another name, leaving the file as "
        "it is.\nCancel: save nothing for now.";
    // The file keeps "Changed elsewhere" in all three cases, since no answer writes over it. What
    // tells them apart is the name left in the window and whether mine.scl exists.
    struct Case {
        const char* what;
        MessageAnswer answer;
        const char* nameInFile;    // the contest file afterwards
        const char* nameInWindow;  // the document afterwards
        bool savedElsewhere;
    } cases[] = {
        {"cancel", MessageAnswer::Cancel, "Changed elsewhere", "Changed here", false},
        {"reload", MessageAnswer::Reload, "Changed elsewhere", "Changed elsewhere", false},
        {"save as", MessageAnswer::SaveAs, "Changed elsewhere", "Changed here", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // copy_file fails on an existing target, so the last case's file has to go first. A
        // leftover mine.scl would spoil the exists check below. Removing a file that is not there
        // is no error, which matters on the first pass.
        std::filesystem::remove(path);
        std::filesystem::remove(dir.file("mine.scl"));
        std::filesystem::copy_file(kSample, path);
        // Created inside the loop, so each case starts from a newly opened file and the window is
        // gone before the next case replaces it.
        MainWindow window;
        window.openAtStart(path);
        // Has to come after openAtStart: a change made earlier would simply be the state the
        // window opened, and the save would ask nothing.
        changeBehindTheWindow("Changed elsewhere");
        messageBoxHook().arm();
        fileChooserHook().arm();
        messageBoxHook().answers = {c.answer};
        // Answered in every case, so that a missing mine.scl after Cancel or Reload is due to the
        // answer and not to a chooser without a name.
        fileChooserHook().answers = {dir.file("mine.scl")};
        window.session().document.settings.contestName = "Changed here";
        window.runCommand(command::kSaveContest);
        // At least one, as further messages may follow the answer; only the first is compared.
        ASSERT_GE(messageBoxHook().shown.size(), 1u);
        EXPECT_EQ(messageBoxHook().shown[0].text, question);
        EXPECT_EQ(messageBoxHook().shown[0].caption, "Contest Changed");
        EXPECT_EQ(messageBoxHook().shown[0].buttons, MessageButtons::ReloadSaveAsCancel);
        EXPECT_EQ(contestNameInFile(path), c.nameInFile);
        EXPECT_EQ(window.session().document.settings.contestName, c.nameInWindow);
        EXPECT_EQ(std::filesystem::exists(dir.file("mine.scl")), c.savedElsewhere);
        if (c.savedElsewhere) {
            EXPECT_EQ(contestNameInFile(dir.file("mine.scl")), "Changed here");
        }
    }
    // Once reloaded, a save goes through without a question.
    MainWindow window;
    // The file still holds "Changed elsewhere" from the last case. This window opens it in that
    // state and nothing touches it before the save, so no question is expected.
    window.openAtStart(path);
    messageBoxHook().arm();
    window.session().document.settings.contestName = "Saved after all";
    window.runCommand(command::kSaveContest);
    EXPECT_TRUE(messageBoxHook().shown.empty());
    EXPECT_EQ(contestNameInFile(path), "Saved after all");
}

// The first probe has to be Busy, or the later Held would prove nothing. The window is still alive
// at the second probe, so the claim was released by the command and not by closing the window.
TEST_F(ContestInUseTest, NewContestLetsGoOfTheFile) {
    MainWindow window;
    window.openAtStart(path);
    ContestLock probe;
    EXPECT_EQ(probe.tryAcquire(path), LockOutcome::Busy);
    window.runCommand(command::kNewContest);
    EXPECT_EQ(probe.tryAcquire(path), LockOutcome::Held);
}

}  // namespace
}  // namespace scoralis
