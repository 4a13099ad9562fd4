// The report dialogs open from their menu items in the desktop program, and the report each one
// leaves is what the view then shows.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <functional>

#include "app/main_window.h"
#include "app/qt_file_chooser.h"
#include "app/qt_message_boxes.h"
#include "dialogs/score_entry_contest.h"
#include "file/contest_writer.h"
#include "platform/menu_commands.h"
#include "reasons/reasons_order_report.h"
#include "reasons/reasons_score_sheet.h"
#include "reports/groups_and_rounds.h"
#include "results/high_individual_report.h"
#include "scorecards/score_cards_report.h"

namespace scoralis {
namespace {

// Counts newline characters, so "a\nb\n" gives 2, text without a final newline leaves its last
// line out, and empty text gives 0.
int lineCount(const std::string& text) {
    int lines = 0;
    for (char c : text)
        lines += c == '\n';
    return lines;
}

TEST(ReportDialogMenus, EveryReportDialogOpensFromItsMenuAndItsReportIsShown) {
    messageBoxHook().arm();
    testing::TempDir dir;
    MainWindow window;
    // A reference into the window's own session: what is filled in here is what the dialogs work
    // on, and the expected reports below are written from the same document.
    ContestDocument& doc = window.session().document;
    testing::fillScoreEntryContest(doc);
    doc.categories = {"Beef"};
    testing::emptyReasonsTable(doc, 2, 1);
    testing::placeForReasons(doc, 101, 0, 0);
    window.session().currentPath = dir.file("contest.scl");  // saving never asks for a name
    fileChooserHook().arm();

    // Selects the first line of a list, then presses a button of the open dialog.
    auto choose = [](QWidget* modal, const char* list, const char* button) {
        // A null list skips the selection, for dialogs where the button alone is enough. The
        // ASSERT macros return from this lambda only, which is why it returns nothing and the test
        // goes on after a failure.
        if (list != nullptr) {
            auto* lines = modal->findChild<QListWidget*>(list);
            ASSERT_NE(lines, nullptr) << list;
            lines->setCurrentRow(0);
        }
        auto* press = modal->findChild<QAbstractButton*>(button);
        ASSERT_NE(press, nullptr) << button;
        QTest::mouseClick(press, Qt::LeftButton);
    };
    struct Case {
        int commandId;
        const char* title;
        const char* list;    // the list whose first line is chosen, if any
        const char* button;  // the button that closes the dialog
        std::function<void(ReportText&)> expected;
    };
    const Case cases[] = {
        {command::kCustomCategoryReport, "Custom Report", nullptr, "c1",
         [&doc](ReportText& r) {
             writeHighIndividualReport(doc, ReportKind::Overall, 20, false, "", {}, r);
         }},
        {command::kEditReasonsOrder, "Reasons Order Edit", nullptr, "c1",
         [&doc](ReportText& r) { writeReasonsOrderReport(doc, false, r); }},
        {command::kReasonsScoreSheets, "Reasons Class to Score", "c1087", "c1",
         [&doc](ReportText& r) { writeReasonsScoreSheet(doc, 1, false, r); }},
        {command::kVerifyReasonsScores, "Reasons Class to Score", "c1087", "c1",
         [&doc](ReportText& r) { writeReasonsScoreSheet(doc, 1, true, r); }},
        {command::kRoundVerification, "Round Verification Report", "c1089", "c1",
         [&doc](ReportText& r) { writeGroupAssignmentsReport(doc, 0, r); }},
        {command::kContestantScoreCards, "Contestant Score Cards", nullptr, "c1",
         [&doc](ReportText& r) {
             std::vector<int32_t> everybody;
             chooseCardContestants(doc, {}, everybody);
             writeContestantScoreCards(doc, everybody, r);
         }},
        {command::kTeamScoreCards, "Team Score Cards", nullptr, "c1",
         [&doc](ReportText& r) { writeTeamScoreCards(doc, std::nullopt, r); }},
    };
    for (const Case& c : cases) {
        // Known text that matches no expected report, so a dialog that leaves the report alone
        // cannot pass on what the case before it left.
        window.session().report.replace("previous report\n");
        QAction* action = window.action(c.commandId);
        ASSERT_NE(action, nullptr) << c.commandId;
        QString seen;
        QTimer closer;
        closer.setSingleShot(true);
        QObject::connect(&closer, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            // With no dialog open, the title stays empty and the comparison after the trigger
            // fails.
            if (!modal)
                return;
            // The title is read before the click, because the click closes the dialog.
            seen = modal->windowTitle();
            choose(modal, c.list, c.button);
        });
        // Started before the trigger, which does not return while the modal dialog is open: the
        // timeout is delivered by the dialog's own event loop.
        closer.start(0);
        action->trigger();
        closer.stop();
        EXPECT_EQ(seen.toStdString(), c.title) << c.commandId;
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << c.commandId;
        // Written only after the dialog has closed, so it reflects the document as the dialog left
        // it.
        ReportText expected;
        c.expected(expected);
        EXPECT_EQ(window.session().report.text(), expected.text()) << c.commandId;
        EXPECT_EQ(window.view().metrics().lineCount(), lineCount(expected.text())) << c.commandId;
    }
    // Only the reasons order editor saves.
    EXPECT_EQ(testing::readFileBytes(dir.file("contest.scl")), formatContest(doc));
    // Checked before the hook is reset, since assigning a fresh value drops the recorded boxes.
    // The hook outlives this test, so it must not stay armed for the next.
    EXPECT_TRUE(messageBoxHook().shown.empty());
    messageBoxHook() = {};
    EXPECT_TRUE(fileChooserHook().saveRequests.empty());
    fileChooserHook() = {};
}

}  // namespace
}  // namespace scoralis
