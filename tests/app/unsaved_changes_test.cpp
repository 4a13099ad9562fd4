// Unsaved work in the desktop program: scores keyed in a dialog closed with Escape are changes not
// saved; the title marks them, and Exit, the close box, New, Open and Restore Previous Version ask
// before throwing them away. Driven through the real dialog and the real question box.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "app/main_window.h"
#include "app/qt_file_chooser.h"
#include "app/qt_message_boxes.h"
#include "app/restore_version_command.h"
#include "file/contest_reader.h"
#include "platform/menu_commands.h"
#include "platform/session_file.h"
#include "platform/unsaved_changes.h"
#include "support/fake_services.h"
#include "support/modal_steps.h"

namespace scoralis {
namespace {

using testing::ModalSteps;
using testing::readFileBytes;
using testing::writeFileBytes;

const std::string kSample = std::string(SCORALIS_SOURCE_DIR) + "/examples/sample-contest.scl";

// What the question box showed, and a click on one of its buttons.
struct Question {
    QString text, caption, defaultButton;
    QStringList buttons;
};
ModalSteps::Step answer(Question& seen, const char* click) {
    return [&seen, click](QWidget& modal) {
        auto* box = qobject_cast<QMessageBox*>(&modal);
        ASSERT_NE(box, nullptr);
        seen.text = box->text();
        seen.caption = box->windowTitle();
        seen.defaultButton = box->defaultButton() ? box->defaultButton()->text() : QString();
        for (QAbstractButton* button : box->buttons())
            seen.buttons << button->text();
        seen.buttons.sort();  // the style decides their order on screen
        for (QAbstractButton* button : box->buttons())
            if (button->text() == click) {
                QTest::mouseClick(button, Qt::LeftButton);
                return;
            }
        ADD_FAILURE() << "no button " << click;
        box->reject();
    };
}

// In Lookup/Edit Individual Scores: contestant 101, class 1, placing A, Score; then Escape,
// which closes the dialog without saving.
void keyAPlacingAndEscape(QWidget& dialog) {
    auto* number = dialog.findChild<QWidget*>("c1026");
    auto* classes = dialog.findChild<QListWidget*>("c1016");
    auto* placing = dialog.findChild<QWidget*>("c1027");
    ASSERT_TRUE(number && classes && placing);
    QTest::keyClicks(number, "101");
    QTest::mouseClick(classes->viewport(), Qt::LeftButton, Qt::NoModifier,
                      classes->visualItemRect(classes->item(0)).center());
    QTest::keyClicks(placing, "A");
    QTest::keyClick(placing, Qt::Key_Return);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
}

class UnsavedChangesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        fileChooserHook().arm();
        writeFileBytes(contest, readFileBytes(kSample));
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        window.openAtStart(contest);
        ASSERT_EQ(window.session().currentPath, contest);
        title = "Scoralis - " + contest + " - Tri-County Livestock Judging Contest";
    }
    void TearDown() override {
        messageBoxHook() = {};
        fileChooserHook() = {};
    }
    // The score keyed through the real Lookup dialog, from its menu item.
    void keyAScore() {
        {
            ModalSteps steps({keyAPlacingAndEscape});
            window.action(command::kLookupScores)->trigger();
        }
        ASSERT_EQ(scoreOf(window.session().document, 101, 0).placingLetter, 'A');
    }
    testing::TempDir dir;
    std::string contest = dir.file("contest.scl");
    std::string title;
    MainWindow window;
};

// The keyed score survives Escape only in memory: the title says so, and Exit asks. Cancel, the
// default, keeps the window; Don't Save closes it and leaves the file as it was.
TEST_F(UnsavedChangesTest, AScoreKeyedThenEscapedIsAskedAboutOnExit) {
    const std::string before = readFileBytes(contest);
    EXPECT_EQ(window.windowTitle().toStdString(), title);
    keyAScore();
    EXPECT_EQ(window.windowTitle().toStdString(), "*" + title);
    EXPECT_EQ(readFileBytes(contest), before);

    Question seen;
    {
        ModalSteps steps({answer(seen, "Cancel")});
        window.action(command::kExit)->trigger();
    }
    EXPECT_EQ(seen.text, "Save changes to the contest before closing?");
    EXPECT_EQ(seen.caption, "Scoralis");
    EXPECT_EQ(seen.buttons, QStringList({"Cancel", "Don't Save", "Save"}));
    EXPECT_EQ(seen.defaultButton, "Cancel");
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.windowTitle().toStdString(), "*" + title);

    Question again;
    {
        ModalSteps steps({answer(again, "Don't Save")});
        window.close();  // the close box
    }
    EXPECT_EQ(again.text, "Save changes to the contest before closing?");
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(readFileBytes(contest), before);
}

// Save saves the keyed score, then the command goes on.
TEST_F(UnsavedChangesTest, SaveStoresTheKeyedScoreBeforeANewContest) {
    keyAScore();
    Question seen;
    {
        ModalSteps steps({answer(seen, "Save")});
        window.action(command::kNewContest)->trigger();
    }
    EXPECT_EQ(seen.text, "Save changes to the contest before starting a new contest?");
    ContestDocument saved;
    ASSERT_FALSE(parseContest(readFileBytes(contest), saved));
    EXPECT_EQ(scoreOf(saved, 101, 0).placingLetter, 'A');
    EXPECT_EQ(window.windowTitle(), "Scoralis");
    EXPECT_TRUE(window.session().currentPath.empty());
    EXPECT_FALSE(hasUnsavedChanges(window.session()));
}

// Every command that would replace or close the contest asks, with its own words; Cancel leaves
// the contest, its file and its report as they were. Without changes nobody is asked.
TEST_F(UnsavedChangesTest, EveryCommandThatDropsTheContestAsksFirst) {
    struct Case {
        int id;
        const char* question;
    };
    const Case cases[] = {
        {command::kExit, "Save changes to the contest before closing?"},
        {command::kNewContest, "Save changes to the contest before starting a new contest?"},
        {command::kOpenContest, "Save changes to the contest before opening another contest?"},
        {command::kRestorePreviousVersion,
         "Save changes to the contest before restoring a previous version?"},
    };
    struct ChoiceGuard {
        ~ChoiceGuard() { setVersionChoiceForTesting(nullptr); }
    } guard;
    int listsShown = 0;
    setVersionChoiceForTesting([&](const std::vector<std::string>&) {
        ++listsShown;
        return std::optional<int>();
    });
    ASSERT_TRUE(saveContest(window.session(), false));  // a previous version to restore
    messageBoxHook().arm();
    // Unchanged: Open goes to its chooser and Restore to its list at once (Exit, which would
    // close the window, is MainWindowTest's).
    fileChooserHook().answers = {std::nullopt};
    window.runCommand(command::kOpenContest);
    window.runCommand(command::kRestorePreviousVersion);
    window.runCommand(command::kNewContest);
    EXPECT_TRUE(messageBoxHook().shown.empty());
    EXPECT_EQ(fileChooserHook().openRequests.size(), 1u);
    EXPECT_EQ(listsShown, 1);
    EXPECT_EQ(window.windowTitle(), "Scoralis");
    window.openAtStart(contest);
    fileChooserHook().openRequests.clear();
    listsShown = 0;

    window.session().document.settings.contestName = "Changed";
    window.session().report.replace("a report\n");
    const std::string file = readFileBytes(contest);
    for (const Case& c : cases) {
        messageBoxHook().shown.clear();
        window.runCommand(c.id);  // answered with the default: Cancel
        ASSERT_EQ(messageBoxHook().shown.size(), 1u) << c.id;
        const auto& shown = messageBoxHook().shown[0];
        EXPECT_EQ(shown.text, c.question);
        EXPECT_EQ(shown.caption, "Scoralis");
        EXPECT_EQ(shown.buttons, MessageButtons::SaveDontSaveCancel);
        EXPECT_EQ(shown.defaultAnswer, MessageAnswer::Cancel);
        EXPECT_TRUE(window.isVisible()) << c.id;
        EXPECT_EQ(window.session().document.settings.contestName, "Changed") << c.id;
        EXPECT_EQ(window.session().report.text(), "a report\n") << c.id;
        EXPECT_EQ(window.session().currentPath, contest) << c.id;
        EXPECT_EQ(readFileBytes(contest), file) << c.id;
        EXPECT_TRUE(fileChooserHook().openRequests.empty()) << c.id;
        EXPECT_EQ(listsShown, 0) << c.id;
    }
    // Don't Save on Open goes on to the chooser.
    messageBoxHook().answers = {MessageAnswer::DontSave};
    window.runCommand(command::kOpenContest);
    EXPECT_EQ(fileChooserHook().openRequests.size(), 1u);
}

// Save on a contest without a file asks for a name; cancelled there, the command stops.
TEST_F(UnsavedChangesTest, SaveWithoutAFileAsksForANameAndStopsWhenCancelled) {
    window.runCommand(command::kNewContest);
    ASSERT_EQ(window.windowTitle(), "Scoralis");
    window.session().document.settings.contestName = "Spring Show";
    messageBoxHook().arm();
    messageBoxHook().answers = {MessageAnswer::Save};
    fileChooserHook().answers = {std::nullopt};
    window.runCommand(command::kExit);
    EXPECT_EQ(fileChooserHook().saveRequests.size(), 1u);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.session().document.settings.contestName, "Spring Show");

    const std::string named = dir.file("spring.scl");
    messageBoxHook().answers = {MessageAnswer::Save};
    fileChooserHook().answers = {named};
    window.runCommand(command::kExit);
    EXPECT_FALSE(window.isVisible());
    ContestDocument saved;
    ASSERT_FALSE(parseContest(readFileBytes(named), saved));
    EXPECT_EQ(saved.settings.contestName, "Spring Show");
}

// The mark follows the contest: set by a change, gone once saved or once the change is taken back.
TEST_F(UnsavedChangesTest, TheTitleMarksAContestWithChangesNotSaved) {
    messageBoxHook().arm();
    Session& session = window.session();
    const std::string name = session.document.settings.contestName;
    session.document.settings.contestName = "Other";
    window.runCommand(command::kClassesReport);  // any command
    EXPECT_EQ(window.windowTitle().toStdString(), "*Scoralis - " + contest + " - Other");
    session.document.settings.contestName = name;
    window.runCommand(command::kClassesReport);
    EXPECT_EQ(window.windowTitle().toStdString(), title);

    storeScore(session.document, 101, 0).reasonsScore = 7;
    window.runCommand(command::kClassesReport);
    EXPECT_EQ(window.windowTitle().toStdString(), "*" + title);
    window.runCommand(command::kSaveContest);
    EXPECT_EQ(window.windowTitle().toStdString(), title);
    EXPECT_TRUE(messageBoxHook().shown.empty());
}

}  // namespace
}  // namespace scoralis
