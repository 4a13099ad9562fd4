// Every score-entry dialog opens from its menu item in the desktop program.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QTimer>

#include "app/main_window.h"
#include "app/qt_file_chooser.h"
#include "app/qt_message_boxes.h"
#include "dialogs/score_entry_contest.h"
#include "platform/menu_commands.h"

namespace scoralis {
namespace {

// One window serves all the cases. For each, a timer is set, the menu action opens the modal
// dialog, and the timer's callback notes the title and closes the dialog so that the trigger can
// return.
TEST(ScoreEntryMenus, EveryScoreEntryDialogOpensFromItsMenu) {
    messageBoxHook().arm();
    testing::TempDir dir;
    MainWindow window;
    testing::fillScoreEntryContest(window.session().document);
    testing::emptyReasonsTable(window.session().document, 2, 1);
    testing::placeForReasons(window.session().document, 101, 0, 0);
    window.session().currentPath = dir.file("contest.scl");  // saving never asks for a name
    fileChooserHook().arm();

    struct Case {
        int commandId;
        const char* title;
    };
    const Case cases[] = {
        {command::kEditContestants, "Edit Contestants"},
        {command::kLookupScores, "Lookup/Edit Individual Scores"},
        {command::kInputScoresByGroup, "Input Placings Scores By Group"},
        {command::kInputReasonsScores, "Input Reasons Scores By Group"},
        {command::kInputQuestionsScores, "Input Questions Scores By Group"},
    };
    for (const Case& c : cases) {
        QAction* action = window.action(c.commandId);
        ASSERT_NE(action, nullptr) << c.commandId;
        // Stays empty if no dialog opens, which then fails the title comparison.
        QString seen;
        QTimer closer;
        closer.setSingleShot(true);
        QObject::connect(&closer, &QTimer::timeout, [&seen] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            seen = modal->windowTitle();
            // Escape closes each dialog without relying on its buttons, so no control ids are
            // needed in the table.
            QTest::keyClick(modal, Qt::Key_Escape);
        });
        // A zero timeout waits for the next event loop to run, here the dialog's own, so it has to
        // be started before the trigger blocks.
        closer.start(0);
        action->trigger();
        // If the action opened nothing, the timer may still be pending; stopping it keeps it from
        // firing later.
        closer.stop();
        EXPECT_EQ(seen.toStdString(), c.title) << c.commandId;
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << c.commandId;
    }
    // Opening and leaving the dialogs must raise no message box and ask for no file name.
    EXPECT_TRUE(messageBoxHook().shown.empty());
    messageBoxHook() = {};
    EXPECT_TRUE(fileChooserHook().saveRequests.empty());
    fileChooserHook() = {};
}

}  // namespace
}  // namespace scoralis
