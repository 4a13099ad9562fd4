// The main window driven as the user drives it: menus, title, start-up file, commands, keys,
// wheel, clipboard, report files, printing, help and About. Every modal seam answers through its
// test hook, so no test waits for a window.
#include "app/main_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include "app/clipboard_copy.h"
#include "app/help_manual.h"
#include "app/report_printer.h"
#include "app/restore_version_command.h"
#include "file/contest_reader.h"
#include "file/previous_versions.h"
#include "platform/menu_commands.h"
#include "platform/session_file.h"
#include "reasons/reasons_order_report.h"
#include "reports/report_catalog.h"
#include "support/fake_services.h"

namespace scoralis {
namespace {

// Tests that only read the contest open this file in place; those that save to their contest's
// file copy it to a temporary folder first.
const std::string kSample = std::string(SCORALIS_SOURCE_DIR) + "/examples/sample-contest.scl";

std::string numberedLines(int count) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += "line " + std::to_string(i) + "\n";
    return text;
}

// Gives each test a fresh window, on screen at a fixed size, with the modal seams answered by
// hooks. The hooks and the two replaceable functions outlive the window, so TearDown has to put
// them back.
class MainWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        messageBoxHook().arm();
        fileChooserHook().arm();
        printDialogHook().arm();
        // Some tests put their own function in place of the one that opens the manual or writes
        // the clipboard. The originals are kept because an empty std::function cannot stand in for
        // them: calling it throws.
        savedOpener = manualOpener();
        savedWriter = clipboardWriter();
        // The number of lines on a page and the place of the welcome picture depend on this size,
        // so changing it can upset the scrolling and picture tests.
        window.resize(800, 600);
        window.show();
        // The view has its real size only once the window is on screen. If that never happens, the
        // failed ASSERT keeps the test body from running.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    // Runs after a failed ASSERT in a test as well, so a replacement that refers to that test's
    // local variables does not stay behind.
    void TearDown() override {
        manualOpener() = savedOpener;
        clipboardWriter() = savedWriter;
        messageBoxHook() = {};
        fileChooserHook() = {};
        printDialogHook() = {};
    }
    // Gives the text on display now. A test that needs an earlier report for comparison keeps its
    // own copy, as sampleReport does.
    const std::string& report() { return window.session().report.text(); }
    // Replacing the text changes only the session. The refresh makes the view take up the new line
    // count and scroll ranges.
    void showReport(const std::string& text) {
        window.session().report.replace(text);
        window.view().refresh();
    }

    MainWindow window;
    std::function<bool(const QUrl&)> savedOpener;
    std::function<bool(const QString&)> savedWriter;
};

// Each menu as "title|id text|...", "-" for a separator.
const char* const kExpectedMenus[] = {
    "&File|32771 &New Contest|32772 &Open Contest|32773 &Save Contest|32774 Save Contest &As|-|"
    "32805 &Print|32811 Print S&mall Font|32832 Save Report To &File|33017 &Export Results...|"
    "33201 S&hare on the Network...|-|"
    "33101 &Restore Previous Version...|32901 Merge S&tation Files...|-|105 E&xit",
    "&Edit|32777 &Copy",
    "Setu&p|32787 &Setup Contest|32788 Setup &Classes|32789 Setup &Teams|-|"
    "32867 &Generate Reasons Order|-|32864 Edit &Reasons Order|32856 &Edit Contestants",
    "&Admin Reports|32837 &Classes Report|32838 &Group Assignments|32839 Roun&d Assignments|"
    "32842 &Official Placings|-|32840 &Team Report|32853 Contesta&nts Report|-|"
    "32841 &Reasons Order|32869 Contesta&nt Reasons Report|32843 Reasons &Score Sheets|-|"
    "32855 Tie &Breakers Report|-|33301 Print &Judging Cards...",
    "&Score|32791 Lookup/Edit &Individual Scores|32822 Input Scores By &Group|"
    "32823 Input &Reasons Scores|32826 Input &Questions Scores By Group|-|"
    "32900 I&mport Scores From File...|33302 Read Scanned &Judging Cards...",
    "&Results Reports|32796 High Individual &Overall|32799 High Individual &Placings|"
    "32798 High Individual &Reasons|32827 High Individual &Questions|-|32801 High Team &Overall|"
    "32804 High Team &Placings|32803 High Team &Reasons|32830 High Team &Questions|-|"
    "32800 &Custom/Category Report|-|32810 &Total Summary Report|-|32880 Contestant &Score Cards|"
    "32881 Team Score C&ards",
    "&Verification Reports|32862 &Round Verification Report|-|32846 Verify &Letter Scores|"
    "32847 Verify &Placings By Team|32848 Verify &Questions Scores|-|32844 &Verify Reasons Scores|"
    "32845 Reasons Scores By Tea&m|-|32849 &Zero Scores Report|32850 Z&ero Reasons Report|"
    "32851 Zer&o Questions Report",
    "&Help|32857 &Scoralis Help     F1|-|104 &About ...",
};

// Rebuilds each menu in the notation of kExpectedMenus and compares whole strings, so the order,
// the separators, the ids and the ampersands before the access keys all count.
TEST_F(MainWindowTest, MenuBarHoldsEveryItemWithItsTextAndId) {
    const auto menus = window.menuBar()->actions();
    // The loop uses the same index for the expected menus, so a wrong number of menus has to stop
    // the test here.
    ASSERT_EQ(menus.size(), 8);
    for (int m = 0; m < menus.size(); ++m) {
        QString shown = menus[m]->text();
        for (QAction* item : menus[m]->menu()->actions()) {
            shown += "|";
            // An item gives its id, a blank and its text, such as "32771 &New Contest". The id is
            // the action's data.
            shown += item->isSeparator()
                         ? QString("-")
                         : QString::number(item->data().toInt()) + " " + item->text();
        }
        EXPECT_EQ(shown.toStdString(), kExpectedMenus[m]);
    }
}

TEST_F(MainWindowTest, StartsWithTheWelcomeTextAndTheBaseTitle) {
    EXPECT_EQ(window.windowTitle(), "Scoralis");
    EXPECT_EQ(report(), "Welcome to Scoralis!\n");
    // The line feed ends the only line and does not begin a second, empty one.
    EXPECT_EQ(window.view().metrics().lineCount(), 1);
    // A window that has opened no file already holds a new contest, with a date and five group
    // letters.
    EXPECT_FALSE(window.session().document.settings.contestDate.empty());
    EXPECT_EQ(window.session().document.groupLetters.size(), 5u);
}

TEST_F(MainWindowTest, CommandLineOpensTheContestWithBlanksInItsPath) {
    testing::TempDir dir;
    const std::string path = dir.file("spring show.scl");
    testing::writeFileBytes(path, testing::readFileBytes(kSample));
    // Unquoted, the path arrives as two arguments; joined by one blank it names the file again.
    const QStringList arguments = {QString::fromStdString(dir.file("spring")), "show.scl"};
    // openAtStart takes one string, so commandLineText has to put the arguments together first.
    window.openAtStart(commandLineText(arguments));
    // With a file open the title is made of the program's name, the path and the contest's name.
    EXPECT_EQ(window.windowTitle().toStdString(),
              "Scoralis - " + path + " - Tri-County Livestock Judging Contest");
    // Opening a contest shows no report of its own; the welcome text stays until a command
    // replaces it.
    EXPECT_EQ(report(), "Welcome to Scoralis!\n");
    EXPECT_EQ(window.session().currentPath, path);
    EXPECT_TRUE(messageBoxHook().shown.empty());
}

TEST_F(MainWindowTest, CommandLineNamingNoFileFallsBackToANewContest) {
    window.openAtStart("/no/such/contest.scl");
    ASSERT_EQ(messageBoxHook().shown.size(), 1u);
    EXPECT_EQ(messageBoxHook().shown[0].text,
              "Invalid file name (/no/such/contest.scl) , or file does not exist.");
    EXPECT_EQ(messageBoxHook().shown[0].caption, "Information");
    // The new contest has a name but no file, and without a file the title stays at the program's
    // name alone. The same name does appear in the title once such a contest is saved, as in
    // FileCommandsSetTheTitle.
    EXPECT_EQ(window.windowTitle(), "Scoralis");
    EXPECT_TRUE(window.session().currentPath.empty());
    EXPECT_EQ(window.session().document.settings.contestName, "Judging Contest");
    EXPECT_EQ(report(), "Welcome to Scoralis!\n");
}

TEST_F(MainWindowTest, FileCommandsSetTheTitle) {
    testing::TempDir dir;
    // Cancelling Open leaves the contest, its report and the title as they were.
    window.openAtStart(kSample);
    // Puts a report other than the welcome text on display, so that a cancelled Open that reset
    // the view would be noticed.
    window.runCommand(command::kHighTeamOverall);  // High Team Overall
    const QString sampleTitle = window.windowTitle();
    const std::string sampleReport = report();
    // No answer is queued for the chooser, which stands for Cancel.
    window.runCommand(command::kOpenContest);
    // The requests are indexed next, so an empty list has to end the test here.
    ASSERT_EQ(fileChooserHook().openRequests.size(), 1u);
    EXPECT_EQ(fileChooserHook().openRequests[0].filters[0].pattern, "*.scl");
    EXPECT_EQ(window.windowTitle(), sampleTitle);
    EXPECT_EQ(window.session().currentPath, kSample);
    EXPECT_EQ(report(), sampleReport);
    EXPECT_EQ(window.session().document.settings.contestName,
              "Tri-County Livestock Judging Contest");
    // A new contest drops the current path, and that is what makes the Save below ask for a name.
    window.runCommand(command::kNewContest);
    EXPECT_EQ(window.windowTitle(), "Scoralis");

    // Save asks for a name when there is none; the chooser never prompts before replacing.
    const std::string saved = dir.file("saved.scl");
    fileChooserHook().answers.push_back(saved);
    window.runCommand(command::kSaveContest);
    ASSERT_EQ(fileChooserHook().saveRequests.size(), 1u);
    EXPECT_FALSE(fileChooserHook().saveRequests[0].overwritePrompt);
    EXPECT_EQ(fileChooserHook().saveRequests[0].defaultExtension, "scl");
    EXPECT_EQ(window.windowTitle().toStdString(), "Scoralis - " + saved + " - Judging Contest");
    // Searching backwards from position 0 can only match at the very start, so this checks how the
    // file begins. It also fixes the line ends in the file as carriage return and line feed.
    EXPECT_EQ(testing::readFileBytes(saved).rfind("contestName:\tJudging Contest\r\n", 0), 0u);
    window.runCommand(command::kSaveContest);  // a current path: no question
    EXPECT_EQ(fileChooserHook().saveRequests.size(), 1u);

    // Save As always asks; cancelled, or refused by the file system, the contest keeps its file
    // and the title names it.
    const QString savedTitle = window.windowTitle();
    // A path is set, yet the chooser opens again. With no answer queued this is a Cancel.
    window.runCommand(command::kSaveContestAs);
    EXPECT_EQ(fileChooserHook().saveRequests.size(), 2u);
    EXPECT_EQ(window.windowTitle(), savedTitle);
    // The folder does not exist, so the chooser gives a name but the write fails. The session may
    // take up a new path only after a successful write, or the title and later saves would go to a
    // file that was never made.
    fileChooserHook().answers.push_back(dir.file("no/such/folder/other.scl"));
    window.runCommand(command::kSaveContestAs);
    EXPECT_EQ(fileChooserHook().saveRequests.size(), 3u);
    ASSERT_EQ(messageBoxHook().shown.size(), 1u);
    EXPECT_EQ(messageBoxHook().shown[0].caption, "File Save Error");
    // Emptied here so that the check at the end speaks only for the last New command.
    messageBoxHook().shown.clear();
    EXPECT_EQ(window.windowTitle(), savedTitle);
    EXPECT_EQ(window.session().currentPath, saved);

    window.runCommand(command::kNewContest);
    EXPECT_EQ(window.windowTitle(), "Scoralis");
    EXPECT_TRUE(messageBoxHook().shown.empty());
}

TEST_F(MainWindowTest, ReportCommandReplacesTheViewAndResetsBothPositions) {
    window.openAtStart(kSample);
    // The text has to be both taller and wider than the window: 300 lines for the vertical
    // position and one line of 400 letters for the horizontal one.
    showReport(numberedLines(300) + std::string(400, 'w') + "\n");
    QTest::keyClick(&window.view(), Qt::Key_End);
    // No key scrolls sideways, so the horizontal position is moved through its scroll bar.
    window.view().horizontalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
    // Both positions must have left 0 first, or finding them at 0 after the command would show
    // nothing.
    ASSERT_GT(window.view().metrics().verticalPosition(), 0);
    ASSERT_GT(window.view().metrics().horizontalPosition(), 0);

    window.runCommand(command::kGroupAssignments);  // Group Assignments
    EXPECT_EQ(report().rfind("", 0), 0u);
    EXPECT_NE(report(), "Welcome to Scoralis!\n");
    EXPECT_EQ(window.view().metrics().verticalPosition(), 0);
    EXPECT_EQ(window.view().metrics().horizontalPosition(), 0);
    // The position is held twice, in the view's metrics and in the scroll bars, and the two have
    // to agree.
    EXPECT_EQ(window.view().verticalScrollBar()->value(), 0);
    EXPECT_EQ(window.view().horizontalScrollBar()->value(), 0);
    // The report ends in a line feed, so the number of line feeds is the number of lines.
    const auto lines = std::count(report().begin(), report().end(), '\n');
    EXPECT_EQ(window.view().metrics().lineCount(), lines);
}

TEST_F(MainWindowTest, EveryReportCommandShowsItsReport) {
    window.openAtStart(kSample);
    // Pairs each menu command with the name of its report in the catalog. A command added to the
    // menus is tested here only when it gets a row.
    const struct {
        int id;
        const char* report;
    } commands[] = {
        {command::kClassesReport, "classes"},
        {command::kGroupAssignments, "group-assignments"},
        {command::kRoundAssignments, "round-assignments"},
        {command::kOfficialPlacings, "official-placings"},
        {command::kTeamReport, "teams"},
        {command::kContestantsReport, "contestants"},
        {command::kReasonsOrder, "reasons-order"},
        {command::kContestantReasonsReport, "reasons-rooms"},
        {command::kTieBreakersReport, "tie-breakers"},
        {command::kHighIndividualOverall, "high-individual-overall"},
        {command::kHighIndividualPlacings, "high-individual-placings"},
        {command::kHighIndividualReasons, "high-individual-reasons"},
        {command::kHighIndividualQuestions, "high-individual-questions"},
        {command::kHighTeamOverall, "high-team-overall"},
        {command::kHighTeamPlacings, "high-team-placings"},
        {command::kHighTeamReasons, "high-team-reasons"},
        {command::kHighTeamQuestions, "high-team-questions"},
        {command::kTotalSummaryReport, "total-summary"},
        {command::kVerifyLetterScores, "verify-letter-scores"},
        {command::kVerifyPlacingsByTeam, "verify-placings-by-team"},
        {command::kVerifyQuestionsScores, "verify-questions-scores"},
        {command::kReasonsScoresByTeam, "reasons-scores-by-team"},
        {command::kZeroScoresReport, "zero-scores"},
        {command::kZeroReasonsReport, "zero-reasons"},
        {command::kZeroQuestionsReport, "zero-questions"},
    };
    for (const auto& command : commands) {
        const ReportEntry* entry = reportCatalog().find(command.report);
        ASSERT_NE(entry, nullptr) << command.report;
        // The expected text comes from running the catalog entry directly on the same document
        // with default arguments, so no report text is stored here. The test checks which report a
        // command shows, not what that report says.
        ReportText expected;
        entry->run(window.session().document, ReportArgs{}, expected);
        // Without this, a command that did nothing could pass on the text the round before it
        // left. Moving to the bottom gives the command a position to reset when the text on view
        // is long enough.
        window.session().report.setWelcome();
        window.view().scrollVertically(ScrollRequest::Bottom);
        window.runCommand(command.id);
        EXPECT_EQ(report(), expected.text()) << command.report;
        EXPECT_NE(report(), "Welcome to Scoralis!\n") << command.report;
        EXPECT_EQ(window.view().metrics().verticalPosition(), 0);
    }
    // With the sample contest, none of these commands has a question or a warning to show.
    EXPECT_TRUE(messageBoxHook().shown.empty());
}

TEST_F(MainWindowTest, KeysAndWheelScrollTheReport) {
    showReport(numberedLines(500));
    ReportView& view = window.view();
    // The number of whole steps in a page depends on the font, so it is read from the view rather
    // than written down.
    const int page = view.metrics().verticalRange().page;
    ASSERT_GT(page, 2);
    // The steps build on one another, each starting where the last one ended. With a page of 30
    // lines the positions would be 1, 2, 1, 31, 1, 470, 0, 0 and 0; Up at the top stays at 0 and
    // Right moves nothing vertically.
    const struct {
        Qt::Key key;
        int expected;
    } steps[] = {
        {Qt::Key_Down, 1},   {Qt::Key_Down, 2},
        {Qt::Key_Up, 1},     {Qt::Key_PageDown, 1 + page},
        {Qt::Key_PageUp, 1}, {Qt::Key_End, 500 - page},
        {Qt::Key_Home, 0},   {Qt::Key_Up, 0},
        {Qt::Key_Right, 0},
    };
    for (const auto& step : steps) {
        QTest::keyClick(&view, step.key);
        EXPECT_EQ(view.metrics().verticalPosition(), step.expected) << step.key;
        EXPECT_EQ(view.verticalScrollBar()->value(), step.expected);
    }
    EXPECT_EQ(view.metrics().horizontalPosition(), 0);  // no keys scroll sideways

    // A delta of 120 is one notch of an ordinary wheel, and a negative one turns towards the user,
    // which scrolls down. sendEvent delivers the event before it returns, so the position can be
    // read at once.
    const auto turn = [&view](int delta) {
        QWheelEvent event(QPointF(10, 10), view.mapToGlobal(QPoint(10, 10)), QPoint(),
                          QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view.viewport(), &event);
    };
    for (int i = 0; i < 3; ++i)
        turn(-120);
    // The keys left the view at 0 and a notch moves five lines, so three notches down give 15 and
    // one back up gives 10.
    EXPECT_EQ(view.metrics().verticalPosition(), 15);
    turn(120);
    EXPECT_EQ(view.metrics().verticalPosition(), 10);
    EXPECT_EQ(view.verticalScrollBar()->value(), 10);

    // Dragging the vertical thumb follows at once; the horizontal one waits for the release.
    EXPECT_TRUE(view.verticalScrollBar()->hasTracking());
    EXPECT_FALSE(view.horizontalScrollBar()->hasTracking());
    // Setting the bar's value stands for moving the thumb; the view has to take its position from
    // the bar, not only the bar from the view.
    view.verticalScrollBar()->setValue(42);
    EXPECT_EQ(view.metrics().verticalPosition(), 42);

    window.runCommand(command::kNewContest);
    EXPECT_EQ(view.metrics().verticalPosition(), 0);
}

TEST_F(MainWindowTest, PictureShowsOnlyUnderTheWelcomeText) {
    // Draws the viewport into an image and reads one point that lies on the picture at the window
    // size set in SetUp. If the picture is moved or the window resized, the point has to be chosen
    // again.
    const auto pixelAtPicture = [this] {
        return window.view().viewport()->grab().toImage().pixelColor(350, 215);
    };
    const QColor background = window.view().palette().color(QPalette::Base);
    EXPECT_NE(pixelAtPicture(), background);
    // An empty report leaves no letters that could cover the point, so only the background can
    // show there.
    showReport("");
    EXPECT_EQ(pixelAtPicture(), background);
    // The new contest brings back the welcome text, and the picture with it.
    window.runCommand(command::kNewContest);
    EXPECT_NE(pixelAtPicture(), background);
}

TEST_F(MainWindowTest, CopyPutsTheWholeReportOnTheClipboard) {
    window.runCommand(command::kCopy);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Welcome to Scoralis!\n");
    ASSERT_EQ(messageBoxHook().shown.size(), 1u);
    EXPECT_EQ(messageBoxHook().shown[0].text,
              "The currently visible report was copied to the clipboard.");
    EXPECT_EQ(messageBoxHook().shown[0].caption, "Information");

    // The 200 lines are meant to reach beyond what is visible, since the whole report must be
    // copied. The byte e9 is an accented e in the report's single-byte text and has to arrive as
    // the Unicode letter; the tab stays, and no line feed is added at the end.
    showReport(numberedLines(200) + "caf\xe9\tend\nno feed");
    window.runCommand(command::kCopy);
    EXPECT_EQ(
        QGuiApplication::clipboard()->text(),
        QString::fromStdString(numberedLines(200)) + QString::fromUtf8("caf\u00e9\tend\nno feed"));

    // A clipboard that cannot be taken: an error, and no word of success.
    clipboardWriter() = [](const QString&) { return false; };
    // The two copies before this one left their own boxes, so the list is emptied to show that the
    // failure brings up just one.
    messageBoxHook().shown.clear();
    window.runCommand(command::kCopy);
    ASSERT_EQ(messageBoxHook().shown.size(), 1u);
    EXPECT_EQ(messageBoxHook().shown[0].text, kClipboardFailedText);
    EXPECT_EQ(messageBoxHook().shown[0].caption, "Error");
}

TEST_F(MainWindowTest, SaveReportToFileWritesCrLfBytes) {
    testing::TempDir dir;
    const std::string path = dir.file("welcome.txt");
    fileChooserHook().answers.push_back(path);
    window.runCommand(command::kSaveReportToFile);
    // The report holds bare line feeds in memory; carriage returns are added only on the way to
    // the file.
    EXPECT_EQ(testing::readFileBytes(path), "Welcome to Scoralis!\r\n");
    ASSERT_EQ(fileChooserHook().saveRequests.size(), 1u);
    EXPECT_EQ(fileChooserHook().saveRequests[0].filters[0].label, "Text");
    EXPECT_EQ(fileChooserHook().saveRequests[0].defaultExtension, "txt");

    // Covers an empty line, a tab and a last line without a line feed, which must not gain one.
    // The text takes 11 bytes in the file against 22 for the welcome text, so remains of the
    // earlier file would show as well.
    showReport("a\tb\n\nlast");
    fileChooserHook().answers.push_back(path);
    window.runCommand(command::kSaveReportToFile);
    EXPECT_EQ(testing::readFileBytes(path), "a\tb\r\n\r\nlast");
    EXPECT_TRUE(messageBoxHook().shown.empty());

    // The folder is not there, so the write fails after a name has been chosen.
    fileChooserHook().answers.push_back(dir.file("missing/folder.txt"));
    window.runCommand(command::kSaveReportToFile);
    ASSERT_EQ(messageBoxHook().shown.size(), 1u);
    EXPECT_EQ(messageBoxHook().shown[0].caption, "File Save Error");
}

TEST_F(MainWindowTest, PrintWritesPagesAndCancelPrintsNothing) {
    testing::TempDir dir;
    window.runCommand(command::kPrint);  // no answer: Cancel
    EXPECT_EQ(printDialogHook().asked, 1);
    const std::string pdf = dir.file("report.pdf");
    showReport(numberedLines(400));
    // The queued path stands for accepting the print dialog, with the pages going to this PDF
    // file.
    printDialogHook().answers.push_back(pdf);
    window.runCommand(command::kPrintSmallFont);
    // A PDF file begins with these four characters.
    EXPECT_EQ(testing::readFileBytes(pdf).rfind("%PDF", 0), 0u);
    // The window must take input again when printing is over, and printing must not have scrolled
    // the report.
    EXPECT_TRUE(window.isEnabled());
    EXPECT_EQ(window.view().metrics().verticalPosition(), 0);
}

TEST_F(MainWindowTest, GenerateReasonsOrderAsksFirst) {
    testing::TempDir dir;
    // Accepting the question saves the contest, so the test needs a file of its own.
    const std::string path = dir.file("contest.scl");
    testing::writeFileBytes(path, testing::readFileBytes(kSample));
    window.openAtStart(path);
    showReport("kept\n");
    // A copy, to compare with the order after the command has been cancelled.
    const ReasonsOrder before = window.session().document.reasonsOrder;
    window.runCommand(command::kGenerateReasonsOrder);  // default button: Cancel
    ASSERT_EQ(messageBoxHook().shown.size(), 1u);
    // This refers to an element of the recorded boxes, which may move when another is added. It is
    // read in full before the next command runs.
    const auto& question = messageBoxHook().shown[0];
    EXPECT_EQ(question.text,
              "This will auto generate a new Reasons Order and overwrite any previous edits to "
              "Reasons Order.  Continue?");
    EXPECT_EQ(question.caption, "Warning");
    EXPECT_EQ(question.buttons, MessageButtons::OkCancel);
    EXPECT_EQ(question.defaultAnswer, MessageAnswer::Cancel);
    // Cancel must leave both the report on display and the stored order alone.
    EXPECT_EQ(report(), "kept\n");
    EXPECT_EQ(window.session().document.reasonsOrder, before);

    // OK: a new order, saved to the contest's file, and its report on display.
    const std::string oldBytes = testing::readFileBytes(path);
    messageBoxHook().answers.push_back(MessageAnswer::Ok);
    window.runCommand(command::kGenerateReasonsOrder);
    // The expected report is written from the document after the command, so the test does not
    // depend on which order was generated.
    ReportText expected;
    writeReasonsOrderReport(window.session().document, false, expected);
    EXPECT_EQ(report(), expected.text());
    EXPECT_EQ(messageBoxHook().shown.size(), 2u);
    EXPECT_FALSE(window.session().document.reasonsOrder.table.empty());
    // Different bytes on disk show that the command saved the new order without being asked to.
    EXPECT_NE(testing::readFileBytes(path), oldBytes);
}

TEST_F(MainWindowTest, RefusedGenerationStillShowsTheReasonsOrder) {
    // One reasons group for two reasons classes: refused, and the report shown all the same.
    window.session().document.settings.numReasonsGroups = 1;
    // Two classes are kept and both are marked as having reasons, while the contest has a single
    // reasons group, so no order can be generated.
    window.session().document.classes.resize(2);
    for (auto& contestClass : window.session().document.classes)
        contestClass.hasReasons = true;
    showReport("kept\n");
    messageBoxHook().answers.push_back(MessageAnswer::Ok);
    window.runCommand(command::kGenerateReasonsOrder);
    // The first box is the question whether to overwrite, answered with OK; the second is the
    // refusal.
    ASSERT_EQ(messageBoxHook().shown.size(), 2u);
    EXPECT_EQ(messageBoxHook().shown[1].caption, "Error");
    ReportText expected;
    writeReasonsOrderReport(window.session().document, false, expected);
    EXPECT_EQ(report(), expected.text());
    // This contest has no file, so an attempt to save it would have opened the chooser. A refused
    // generation must not get as far as saving.
    EXPECT_TRUE(fileChooserHook().saveRequests.empty());
}

TEST_F(MainWindowTest, InputReasonsScoresNeedsAReasonsOrder) {
    showReport("a report\n");
    // The order is emptied directly in the document, which is the condition the command checks
    // before it lets scores be entered.
    window.session().document.reasonsOrder.table.clear();
    window.runCommand(command::kInputReasonsScores);
    ASSERT_EQ(messageBoxHook().shown.size(), 1u);
    EXPECT_EQ(messageBoxHook().shown[0].text,
              "You must first generate a reasons order before entering reasons scores.\nSelect "
              "the Generate Reasons Order option in the Setup menu to do this.");
    EXPECT_EQ(messageBoxHook().shown[0].caption, "Information");
    // Unlike a help call that fails, this refusal does not keep the report: the view goes back to
    // the welcome text.
    EXPECT_EQ(report(), "Welcome to Scoralis!\n");
}

TEST_F(MainWindowTest, HelpThatCannotStartShowsTheMessageAndKeepsTheReport) {
    QUrl opened;
    // Notes the address and reports success, so no browser is started by the test.
    manualOpener() = [&opened](const QUrl& url) {
        opened = url;
        return true;
    };
    showReport("report on display\n");
    // The key goes to the report view, where the focus usually is, and still has to reach the help
    // command.
    QTest::keyClick(&window.view(), Qt::Key_F1);
    EXPECT_TRUE(opened.toLocalFile().endsWith("docs/manual/index.html"))
        << opened.toString().toStdString();
    EXPECT_TRUE(messageBoxHook().shown.empty());

    // An opener that returns false stands for a system that cannot show the manual.
    manualOpener() = [](const QUrl&) { return false; };
    QTest::keyClick(&window.view(), Qt::Key_F1);
    ASSERT_EQ(messageBoxHook().shown.size(), 1u);
    EXPECT_EQ(messageBoxHook().shown[0].text,
              "Unable to spawn help.  Please select Scoralis Help from the start menu.");
    EXPECT_EQ(messageBoxHook().shown[0].caption, "Error");
    EXPECT_EQ(report(), "report on display\n");
}

TEST_F(MainWindowTest, AltQuestionMarkOpensTheAboutBox) {
    // The slash key is tried with Alt alone and the question mark with Alt and Shift, as one key
    // gives both on many keyboards.
    for (const auto& keys : {std::pair{Qt::Key_Slash, Qt::KeyboardModifiers(Qt::AltModifier)},
                             std::pair{Qt::Key_Question, Qt::AltModifier | Qt::ShiftModifier}}) {
        // The box that just closed may still hold the activation.
        QApplication::processEvents();
        // A window that is not active may not get its keys handled as accelerators, so the test
        // waits until it is active before pressing them.
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        QString title;
        QStringList texts;
        // Looks for the box until it is open, then reads and closes it.
        QTimer watcher;
        // The key press does not return until the modal box is closed, so the box is read from the
        // timer. After about 200 ticks of 5 ms, roughly one second, the search gives up; if no box
        // ever opened, the title stays empty and the checks fail.
        int tries = 0;
        QObject::connect(&watcher, &QTimer::timeout, [&] {
            QWidget* box = QApplication::activeModalWidget();
            if (!box) {
                if (++tries > 200)
                    watcher.stop();
                return;
            }
            // Stopped before the box is read, so that it is handled once only.
            watcher.stop();
            // The title and the label texts are copied out before the box closes, since the checks
            // run after it has gone.
            title = box->windowTitle();
            for (auto* label : box->findChildren<QLabel*>())
                texts << label->text();
            box->close();
        });
        watcher.start(5);
        QTest::keyClick(&window.view(), keys.first, keys.second);
        EXPECT_EQ(title, "About Scoralis") << keys.first;
        EXPECT_TRUE(texts.contains("Scoralis Initial Version"));
        EXPECT_TRUE(texts.contains("November 11, 2008"));
    }
}

// Tests the decision alone, without a window. Alt has to be held; then the question mark key, the
// slash key or a typed "?" is enough. The row with the comma key counts through its text only, and
// the rows without Alt fail although key and text would fit.
TEST(AboutAccelerator, AltWithQuestionMarkOrSlashOnly) {
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* text;
        bool about;
    } cases[] = {
        {Qt::Key_Question, Qt::AltModifier | Qt::ShiftModifier, "?", true},
        {Qt::Key_Question, Qt::AltModifier, "?", true},
        {Qt::Key_Slash, Qt::AltModifier, "/", true},
        {Qt::Key_Comma, Qt::AltModifier | Qt::ShiftModifier, "?", true},  // "?" on another layout
        {Qt::Key_Slash, Qt::NoModifier, "/", false},
        {Qt::Key_Question, Qt::ShiftModifier, "?", false},
        {Qt::Key_A, Qt::AltModifier, "a", false},
    };
    for (const auto& c : cases) {
        // The event is only built and handed over, never sent, so no keyboard focus is needed.
        const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, QString::fromLatin1(c.text));
        EXPECT_EQ(isAboutAccelerator(event), c.about) << c.key << " " << c.text;
    }
}

TEST_F(MainWindowTest, ExitClosesTheWindowWithoutAQuestion) {
    // 105 is the id of Exit in the File menu. Nothing has been changed in this contest, so there
    // is nothing to ask about.
    window.runCommand(105);
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(messageBoxHook().shown.empty());
}

// File > Restore Previous Version...: the list shows every kept version, newest first, and the one
// chosen becomes the contest, its file and its title.
TEST_F(MainWindowTest, RestorePreviousVersionMakesTheChosenVersionTheContest) {
    struct ChoiceGuard {
        // The choice function set below refers to local variables of this test. The guard removes
        // it however the test ends, also when a failed ASSERT returns early.
        ~ChoiceGuard() { setVersionChoiceForTesting(nullptr); }
    } guard;
    std::vector<std::string> offered;
    // No value stands for Cancel in the list; a value is the index of the line chosen.
    std::optional<int> answer;
    setVersionChoiceForTesting([&](const std::vector<std::string>& lines) {
        offered = lines;
        return answer;
    });

    // Without a file there is nothing to restore.
    window.runCommand(command::kRestorePreviousVersion);
    ASSERT_EQ(messageBoxHook().shown.size(), 1u);
    EXPECT_EQ(messageBoxHook().shown[0].caption, "Information");
    // The command must stop before the list is built, so the choice function has not been called.
    EXPECT_TRUE(offered.empty());

    testing::TempDir dir;
    const std::string path = dir.file("contest.scl");
    Session& session = window.session();
    // With the path set by hand, saveContest has a file to write to and need not ask for a name.
    session.currentPath = path;
    std::vector<std::string> saved;
    // The first save creates the file and has nothing to keep. The second keeps "First" and the
    // third keeps "Second", so three saves leave two versions.
    for (const char* name : {"First", "Second", "Third"}) {
        session.document.settings.contestName = name;
        ASSERT_TRUE(saveContest(session, false));
        saved.push_back(testing::readFileBytes(path));
    }
    messageBoxHook().shown.clear();

    // Cancel changes nothing.
    showReport("a report\n");
    window.runCommand(command::kRestorePreviousVersion);
    ASSERT_EQ(offered.size(), 2u);
    // The blanks in the text count, so a change in the widths of the list's columns shows up here.
    EXPECT_NE(offered[0].find("      0            0               0"), std::string::npos)
        << offered[0];
    EXPECT_EQ(session.document.settings.contestName, "Third");
    EXPECT_EQ(testing::readFileBytes(path), saved[2]);

    // The version chosen is named before it replaces the contest; Cancel there changes nothing.
    answer = 1;  // the second line: the oldest, "First"
    // Read before the restore, which adds a version at the front and so moves the others along.
    // versions[1] goes on naming "First" because this list is the test's own.
    const auto versions = listPreviousVersions(path);
    ASSERT_EQ(versions.size(), 2u);
    const std::string question = "The version saved " + versions[1].savedAt +
                                 " will replace the contest in " + path +
                                 "; the contest as it is now is kept as the newest version. "
                                 "Restore it?";
    // Choosing a line is not yet consent: the question that follows can still be cancelled, and
    // then neither the document nor the file may have changed.
    messageBoxHook().answers = {MessageAnswer::Cancel};
    window.runCommand(command::kRestorePreviousVersion);
    ASSERT_EQ(messageBoxHook().shown.size(), 1u);
    EXPECT_EQ(messageBoxHook().shown[0].text, question);
    EXPECT_EQ(messageBoxHook().shown[0].caption, "Restore Previous Version");
    EXPECT_EQ(messageBoxHook().shown[0].buttons, MessageButtons::OkCancel);
    EXPECT_EQ(session.document.settings.contestName, "Third");
    EXPECT_EQ(testing::readFileBytes(path), saved[2]);
    messageBoxHook().shown.clear();

    // OK: restored, and told so.
    window.runCommand(command::kRestorePreviousVersion);
    // No answer is queued for this run, so the question takes its default button, here the one
    // that goes on. The second box tells the result.
    ASSERT_EQ(messageBoxHook().shown.size(), 2u);
    EXPECT_EQ(messageBoxHook().shown[0].text, question);
    EXPECT_EQ(messageBoxHook().shown[1].text,
              "The version saved " + versions[1].savedAt +
                  " is the contest again; the contest as it was is kept as the newest version.");
    EXPECT_EQ(messageBoxHook().shown[1].caption, "Information");
    EXPECT_EQ(session.document.settings.contestName, "First");
    // The file has to match the old version byte for byte, not just carry its name.
    EXPECT_EQ(testing::readFileBytes(path), saved[0]);
    EXPECT_EQ(window.windowTitle().toStdString(), "Scoralis - " + path + " - First");
    EXPECT_EQ(report(), "Welcome to Scoralis!\n");
    // The restore adds the contest it replaced to the two versions already kept, which makes
    // three. The newest is "Third", and "First" stays on the list although it is the contest
    // again.
    EXPECT_EQ(listPreviousVersions(path).size(), 3u);
    EXPECT_EQ(testing::readFileBytes(listPreviousVersions(path)[0].path), saved[2]);
}

// Unsaved changes are asked about first; saved, they are the newest version and on the list.
TEST_F(MainWindowTest, RestoreAsksAboutUnsavedChangesBeforeListingTheVersions) {
    struct ChoiceGuard {
        ~ChoiceGuard() { setVersionChoiceForTesting(nullptr); }
    } guard;
    std::vector<std::string> offered;
    setVersionChoiceForTesting([&](const std::vector<std::string>& lines) {
        offered = lines;
        // The list is always cancelled, as this test looks only at what was offered and at what
        // the save before it wrote.
        return std::optional<int>();
    });
    testing::TempDir dir;
    const std::string path = dir.file("contest.scl");
    testing::writeFileBytes(path, testing::readFileBytes(kSample));
    window.openAtStart(path);
    Session& session = window.session();
    session.document.settings.contestName = "Saved once";
    ASSERT_TRUE(saveContest(session, false));  // one version: the sample as it was
    // Changed in memory only, so the document now differs from its file and the command has
    // something to ask about.
    session.document.settings.contestName = "Keyed since";
    messageBoxHook().shown.clear();
    // Save makes the command write the contest first and build the list afterwards; the other way
    // round, the version just kept would be missing.
    messageBoxHook().answers = {MessageAnswer::Save};
    window.runCommand(command::kRestorePreviousVersion);
    ASSERT_GE(messageBoxHook().shown.size(), 1u);
    EXPECT_EQ(messageBoxHook().shown[0].text,
              "Save changes to the contest before restoring a previous version?");
    // The sample as it was is one version and the file named "Saved once" is the other, kept when
    // "Keyed since" was written over it.
    EXPECT_EQ(offered.size(), 2u);  // the save kept the file it replaced
    ContestDocument onDisk;
    // Read back from the file, since the name in memory would be the same even if nothing had been
    // saved.
    ASSERT_FALSE(parseContest(testing::readFileBytes(path), onDisk));
    EXPECT_EQ(onDisk.settings.contestName, "Keyed since");
}

}  // namespace
}  // namespace scoralis
