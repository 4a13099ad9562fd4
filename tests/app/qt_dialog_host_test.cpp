/*
 * Drives QtDialogHost with simulated keys on the widgets it builds from a DialogTemplate, and
 * checks what the dialog behind it is told. The earlier tests open a RecordingDialog and compare
 * its whole event list, so an extra or misplaced notification fails just as a missing one does.
 * The later ones run the setup dialogs themselves, first directly on a host, then through
 * runDialogCommand and the main window's menu actions. Where a call blocks in a modal loop, a zero
 * timer queued beforehand presses the key or closes the window. The message box and file chooser
 * hooks are shared, so tests that arm them reset them after use.
 */
#include "app/qt_dialog_host.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app/dialog_commands.h"
#include "app/main_window.h"
#include "app/qt_file_chooser.h"
#include "app/qt_message_boxes.h"
#include "dialogs/setup_classes_dialog.h"
#include "platform/menu_commands.h"
#include "support/fake_services.h"
#include "support/recording_dialog.h"

namespace scoralis {
namespace {

// The ids are what the tests and the recorded events refer to. Control 10 comes first and so takes
// the focus on opening, which is why the event lists begin with "opened" and "gain 10". The 3 at
// the end of control 11 is its limit in characters.
const DialogTemplate kTemplate{900,
                               "Test",
                               {
                                   {10, ControlKind::Edit, "Digits", kStyleDigitsOnly},
                                   {11, ControlKind::Edit, "Capitals", kStyleUppercase, 0, 3},
                                   {12, ControlKind::ListBox, "Sorted", kStyleSorted},
                                   {13, ControlKind::ListBox, "Multi", kStyleMultiSelect},
                                   {14, ControlKind::Edit, "Read-only", kStyleReadOnly},
                                   {15, ControlKind::CheckBox, "Tick"},
                                   {30, ControlKind::Button, "Add", kStyleDefault},
                                   {31, ControlKind::Button, "Update"},
                               }};

using Recorder = testing::RecordingDialog;

template <class W>
W* control(QtDialogHost& host, int id) {
    // Gives null when the control is of another class than W. The tests use the result unchecked,
    // so id and type must agree with the template.
    return qobject_cast<W*>(host.widget(id));
}

TEST(QtDialogHost, CapitalsBoxTurnsLettersToCapitalsAsTyped) {
    QtDialogHost host(kTemplate, nullptr);
    Recorder dialog;
    host.open(dialog);
    QTest::keyClicks(control<QLineEdit>(host, 11), "b1xyz");
    EXPECT_EQ(host.text(11), "B1X");  // three characters at most
    // Each accepted key sends one text event, with the letter already a capital. The y and z come
    // after the limit of three is reached and send nothing.
    EXPECT_EQ(dialog.events, (std::vector<std::string>{"opened", "gain 10", "text 11 B",
                                                       "text 11 B1", "text 11 B1X"}));
}

TEST(QtDialogHost, DigitsOnlyBoxAndTabsOrLineBreaksNeverGetIn) {
    QtDialogHost host(kTemplate, nullptr);
    Recorder dialog;
    host.open(dialog);
    QTest::keyClicks(control<QLineEdit>(host, 10), "1a2-3");
    EXPECT_EQ(host.text(10), "123");
    EXPECT_EQ(host.number(10), 123u);
    // Pasted text loses its tabs and line breaks.
    auto* capitals = control<QLineEdit>(host, 11);
    // The pasted text is six characters long. With the limit still at 3 it might be cut short for
    // that reason, so the limit is raised and only the filter can bring it down to ABC.
    capitals->setMaxLength(100);
    capitals->insert("a\tb\r\nc");
    EXPECT_EQ(host.text(11), "ABC");
    // Text the dialog sets is shown as it is: a negative number read from a file.
    host.setText(10, "-5");
    EXPECT_EQ(host.text(10), "-5");
    // A read-only field takes no typing.
    QTest::keyClicks(control<QLineEdit>(host, 14), "abc");
    EXPECT_EQ(host.text(14), "");
}

// With the number selected, as Tab leaves it, a refused key changes nothing and the first
// accepted key replaces the selection.
TEST(QtDialogHost, DigitsOnlyBoxRefusesAKeyAndKeepsItsSelectedNumber) {
    struct Case {
        const char* typed;
        const char* left;
    };
    // In "x5" the x is refused and 20 stays selected, so the 5 replaces it. In "7y" the 7 replaces
    // it and the y is refused. In " 12" the space is refused, the 1 replaces 20 and the 2 is added
    // after it.
    const Case cases[] = {{"x", "20"}, {"-", "20"}, {"x5", "5"}, {"7y", "7"}, {" 12", "12"}};
    for (const Case& c : cases) {
        QtDialogHost host(kTemplate, nullptr);
        Recorder dialog;
        host.open(dialog);
        host.setText(10, "20");
        auto* box = control<QLineEdit>(host, 10);
        box->selectAll();
        // Drops the events from opening and from setText, so that what remains comes from the keys
        // alone.
        dialog.events.clear();
        QTest::keyClicks(box, c.typed);
        EXPECT_EQ(host.text(10), c.left) << c.typed;
        // The comparison goes through std::string because == on two char pointers compares
        // addresses. A box still at 20 accepted no key, so the dialog must have heard nothing.
        if (std::string(c.left) == "20") {
            EXPECT_TRUE(dialog.events.empty()) << c.typed;
        }
    }
}

TEST(QtDialogHost, SortedListKeepsCaseInsensitiveOrder) {
    QtDialogHost host(kTemplate, nullptr);
    Recorder dialog;
    host.open(dialog);
    // listAdd returns the index where the line went, which the caller needs because sorting
    // decides it. Charlie lands at 2, between Bravo and delta; ALPHA equals alpha when case is
    // ignored and goes after it, at 1.
    EXPECT_EQ(host.listAdd(12, "delta"), 0);
    EXPECT_EQ(host.listAdd(12, "Bravo"), 0);
    EXPECT_EQ(host.listAdd(12, "alpha"), 0);
    EXPECT_EQ(host.listAdd(12, "Charlie"), 2);
    EXPECT_EQ(host.listAdd(12, "ALPHA"), 1);
    std::vector<std::string> lines;
    for (int i = 0; i < host.listCount(12); ++i)
        lines.push_back(host.listText(12, i));
    EXPECT_EQ(lines, (std::vector<std::string>{"alpha", "ALPHA", "Bravo", "Charlie", "delta"}));
    // Selecting from code tells the dialog nothing; the user's selection does.
    host.listSelect(12, 3);
    EXPECT_EQ(host.listSelected(12), 3);
    // Moving the row on the widget itself stands for the user's choice, unlike listSelect on the
    // host.
    control<QListWidget>(host, 12)->setCurrentRow(1);
    EXPECT_EQ(host.listSelected(12), 1);
    // An index of -1 clears the selection, and listSelected reports "none" with the same value.
    host.listSelect(12, -1);
    EXPECT_EQ(host.listSelected(12), -1);
    for (const char* t : {"a", "b", "c"})
        host.listAdd(13, t);
    host.listSetSelected(13, 0, true);
    host.listSetSelected(13, 2, true);
    EXPECT_EQ(host.listSelection(13), (std::vector<int>{0, 2}));
    // Four selections were made through the host and one on the widget; only the last kind leaves
    // an event.
    EXPECT_EQ(dialog.events, (std::vector<std::string>{"opened", "gain 10", "select 12"}));
}

TEST(QtDialogHost, EnterPressesTheDefaultButtonTheDialogChose) {
    QtDialogHost host(kTemplate, nullptr);
    Recorder dialog;
    host.open(dialog);
    EXPECT_TRUE(control<QPushButton>(host, 30)->isDefault());
    QTest::keyClick(control<QLineEdit>(host, 10), Qt::Key_Return);
    // Choosing a new default takes the role away from button 30, so there is one default at a
    // time.
    host.setDefaultButton(31);
    EXPECT_TRUE(control<QPushButton>(host, 31)->isDefault());
    EXPECT_FALSE(control<QPushButton>(host, 30)->isDefault());
    // The keypad's Enter is a different key code from Return, and both have to press the default
    // button.
    QTest::keyClick(control<QLineEdit>(host, 10), Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClick(control<QCheckBox>(host, 15), Qt::Key_Space);
    EXPECT_TRUE(host.checked(15));
    host.enable(31, false);
    QTest::keyClick(host.window(), Qt::Key_Return);  // a disabled default does nothing
    // Return gave 30, the keypad's Enter gave 31 once the default had moved, and Space gave 15 by
    // ticking the box. The last Return adds nothing because button 31 is disabled by then.
    EXPECT_EQ(dialog.events, (std::vector<std::string>{"opened", "gain 10", "command 30",
                                                       "command 31", "command 15"}));
}

TEST(QtDialogHost, EscapeAndTheCloseBoxAreTheDialogsToHandle) {
    QtDialogHost host(kTemplate, nullptr);
    Recorder dialog;
    host.open(dialog);
    QTest::keyClick(host.window(), Qt::Key_Escape);
    // A plain QWidget would hide itself on close(); here the request is only passed on, and the
    // window stays until the dialog decides.
    host.window()->close();
    EXPECT_TRUE(host.window()->isVisible());  // the dialog did not end itself
    EXPECT_FALSE(host.isClosed());
    EXPECT_EQ(dialog.events,
              (std::vector<std::string>{"opened", "gain 10", "escape", "close box"}));
    // endDialog is what really closes: it hides the window and keeps its argument for result().
    host.endDialog(7);
    EXPECT_TRUE(host.isClosed());
    EXPECT_FALSE(host.window()->isVisible());
    EXPECT_EQ(host.result(), 7);
}

TEST(QtDialogHost, FocusFromCodeTellsTheDialog) {
    QtDialogHost host(kTemplate, nullptr);
    Recorder dialog;
    host.open(dialog);
    // Each move of the focus reports the control that loses it before the one that gains it, so
    // moving to 11 and back gives lose 10, gain 11, lose 11, gain 10.
    host.focus(11, true);
    host.focus(10);
    EXPECT_EQ(host.focused(), 10);
    // The dialog put the focus nowhere, so it opened on the first box.
    EXPECT_EQ(dialog.events, (std::vector<std::string>{"opened", "gain 10", "lose 10", "gain 11",
                                                       "lose 11", "gain 10"}));
}

TEST(QtDialogHost, ModalRunEndsWhenTheDialogSaysSo) {
    Recorder dialog;
    // The recorder does not end itself on Escape, so without this handler run() would not return.
    dialog.onEscape = [](DialogHost& h) { h.endDialog(kIdCancel); };
    QTimer::singleShot(0, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            QTest::keyClick(modal, Qt::Key_Escape);
    });
    QtDialogRunner runner(nullptr);
    // run() returns the number that was passed to endDialog.
    EXPECT_EQ(runner.run(kTemplate, dialog), kIdCancel);
    EXPECT_EQ(dialog.events, (std::vector<std::string>{"opened", "gain 10", "escape"}));
}

TEST(QtDialogHost, MessageBoxesGoThroughTheShellsHook) {
    messageBoxHook().arm();
    messageBoxHook().answers.push_back(MessageAnswer::Ok);
    QtDialogHost host(kTemplate, nullptr);
    // The queued answer is Ok while the default is Cancel, so an Ok can only have come from the
    // hook.
    EXPECT_EQ(host.message("Sure?", "Warning", MessageButtons::OkCancel, MessageAnswer::Cancel),
              MessageAnswer::Ok);
    // The record is copied first because resetting the hook empties it.
    const auto shown = messageBoxHook().shown;
    messageBoxHook() = {};
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "Sure?");
    EXPECT_EQ(shown[0].caption, "Warning");
    EXPECT_EQ(shown[0].buttons, MessageButtons::OkCancel);
    EXPECT_EQ(shown[0].defaultAnswer, MessageAnswer::Cancel);
}

TEST(QtDialogHost, MessageBoxDefaultButtonAnswersEnter) {
    // Without the hook a real box is shown, owned by the dialog; Enter takes its default button.
    QtDialogHost host(kTemplate, nullptr);
    QTimer::singleShot(0, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            QTest::keyClick(modal, Qt::Key_Return);
    });
    // The default is Cancel although OK is also on offer, so the result shows that Enter follows
    // the requested default.
    EXPECT_EQ(host.message("Continue?", "Warning", MessageButtons::OkCancel, MessageAnswer::Cancel),
              MessageAnswer::Cancel);
}

TEST(QtDialogHost, SetupClassesRunsOnRealWidgets) {
    testing::FakeSession fake;
    messageBoxHook().arm();
    SetupClassesDialog dialog(fake.session);
    QtDialogHost host(setupClassesTemplate(), nullptr);
    host.open(dialog);
    EXPECT_EQ(host.focused(), setup_classes::kClassName);
    EXPECT_EQ(host.text(setup_classes::kOrder), "( 1 , 2 , 3 , 4 )");
    QTest::keyClicks(control<QLineEdit>(host, setup_classes::kClassName), "Heifers");
    auto* official = control<QLineEdit>(host, setup_classes::kOfficial);
    // The box already holds a letter, and selecting it makes the next key replace it.
    official->selectAll();
    QTest::keyClicks(official, "c");
    EXPECT_EQ(host.text(setup_classes::kOfficial), "C");
    // Choosing C changes more than its own box: the order is rebuilt with 3 ahead of 2, and the
    // focus moves on to the first cut.
    EXPECT_EQ(host.text(setup_classes::kOrder), "( 1 , 3 , 2 , 4 )");
    EXPECT_EQ(host.focused(), setup_classes::kCut1);
    // The focus is on another box now, but QTest sends keys to the widget it is given, so this one
    // can be typed into again.
    official->selectAll();
    QTest::keyClicks(official, "y");
    QTest::keyClick(host.window(), Qt::Key_Return);
    const auto shown = messageBoxHook().shown;
    messageBoxHook() = {};
    // Y lies past X, the last letter allowed, so one warning is expected and the class must not
    // reach the document.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].caption + " | " + shown[0].text,
              "Warning | Error:  score must be between A and X <Y>.");
    EXPECT_TRUE(fake.document.classes.empty());
}

TEST(DialogCommands, SetupMenuOpensTheSetupDialogs) {
    struct Case {
        int commandId;
        const char* caption;
    };
    for (const Case c : {Case{command::kSetupContest, "Setup Contest"},
                         Case{command::kSetupClasses, "Setup Classes"},
                         Case{command::kSetupTeams, "Setup Teams"}}) {
        SCOPED_TRACE(c.caption);
        testing::FakeSession fake;
        // The report starts out as something other than the welcome text, so finding the welcome
        // text later shows that the command put it there.
        fake.report.replace("a report\n");
        QString caption;
        bool welcome = false;
        QTimer::singleShot(0, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            caption = modal->windowTitle();
            // Read while the dialog is still open, because the change has to come before the
            // dialog ends and not after it.
            welcome = fake.report.isWelcome();
            modal->close();  // the close box: Done
        });
        EXPECT_TRUE(runDialogCommand(c.commandId, fake.session, nullptr));
        EXPECT_EQ(caption.toStdString(), c.caption);
        EXPECT_TRUE(welcome);
        EXPECT_EQ(fake.files.saveRequests.size(), 1u);  // Done saves, asking for a name first
    }
    testing::FakeSession fake;
    // False tells the caller that the id does not belong to a dialog command; for the three setup
    // ids the result is true.
    EXPECT_FALSE(runDialogCommand(1, fake.session, nullptr));
}

TEST(DialogCommands, SetupMenuItemsOfTheMainWindowOpenTheDialogs) {
    struct Case {
        int commandId;
        const char* caption;
    };
    for (const Case c : {Case{command::kSetupContest, "Setup Contest"},
                         Case{command::kSetupClasses, "Setup Classes"},
                         Case{command::kSetupTeams, "Setup Teams"}}) {
        SCOPED_TRACE(c.caption);
        fileChooserHook().arm();  // Done asks where to save the new contest: cancel
        MainWindow window;
        QAction* item = window.action(c.commandId);
        ASSERT_NE(item, nullptr);
        // The caption stays empty if no dialog comes up, and the comparison below then fails.
        QString caption;
        QTimer::singleShot(0, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            caption = modal->windowTitle();
            modal->close();
        });
        // trigger() returns only after the modal dialog has been closed by the timer queued above.
        item->trigger();
        EXPECT_EQ(caption.toStdString(), c.caption);
        // The count is read before the hook is reset, which would clear the recorded requests.
        EXPECT_EQ(fileChooserHook().saveRequests.size(), 1u);
        fileChooserHook() = {};
    }
}

}  // namespace
}  // namespace scoralis
