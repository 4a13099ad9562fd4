// Admin Reports > Print Judging Cards... and Score > Read Scanned Judging Cards... in the desktop
// program, driven through the chooser, print dialog and message box hooks; every dialog that
// opens is answered from a timer, which fails the test when one stays open.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <map>

#include "app/judging_card_commands.h"
#include "app/judging_card_printer.h"
#include "app/main_window.h"
#include "app/qt_file_chooser.h"
#include "app/qt_message_boxes.h"
#include "app/qt_text.h"
#include "app/report_printer.h"
#include "cards/card_batch.h"
#include "file/contest_reader.h"
#include "support/fake_services.h"

namespace scoralis {
namespace {

using testing::readFileBytes;
using testing::writeFileBytes;

// The path is fixed when the program is compiled, so the sample is found from whatever folder the
// tests are started in.
const std::string kSample = std::string(SCORALIS_SOURCE_DIR) + "/examples/sample-contest.scl";

// Triggers the command and answers each modal dialog by its title, in turn; the titles seen.
std::vector<std::string> runCommand(MainWindow& window, int id,
                                    std::map<std::string, std::function<void(QDialog&)>> answers) {
    // A modal dialog holds trigger() until it ends, so nothing after that call could answer it.
    // The answers run from a timer instead, which goes on ticking inside the dialog's own event
    // loop.
    std::vector<std::string> seen;
    QTimer watcher;
    QElapsedTimer clock;
    clock.start();
    // The dialog already answered. The timer ticks on while an answer runs and while the dialog
    // closes, and without this the same dialog would be answered again on each tick.
    QDialog* last = nullptr;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // The limit of 20 seconds is for the whole command, not for each dialog. Rejecting the
        // open dialog lets trigger() return, so the test fails rather than hangs.
        if (clock.elapsed() > 20000) {
            watcher.stop();
            if (dialog)
                dialog->reject();
            ADD_FAILURE() << "a dialog did not close in time";
            return;
        }
        if (!dialog || dialog == last || !dialog->isVisible())
            return;
        const std::string title = dialog->windowTitle().toStdString();
        // The title must match exactly. A dialog without an entry is left open and looked at again
        // on the next tick, until it closes or the time runs out.
        const auto answer = answers.find(title);
        if (answer == answers.end())
            return;  // the progress dialog: it closes by itself
        // Set before the answer runs, because a click in the answer may open a further modal
        // dialog and let the timer tick before the click returns.
        last = dialog;
        // The same dialog may open again once it has ended.
        QObject::connect(
            dialog, &QDialog::finished, dialog, [&] { last = nullptr; }, Qt::SingleShotConnection);
        // Recorded ahead of the answer, so the titles stand in the order of opening even when one
        // dialog is opened from inside another's answer.
        seen.push_back(title);
        answer->second(*dialog);
    });
    watcher.start(10);
    window.action(id)->trigger();
    watcher.stop();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    return seen;
}

// Finds the button by its object name, not its caption. A failed ASSERT leaves only this function;
// the answer that called it carries on.
void click(QDialog& dialog, const char* button) {
    QPushButton* found = dialog.findChild<QPushButton*>(button);
    ASSERT_NE(found, nullptr) << button;
    QTest::mouseClick(found, Qt::LeftButton);
}

// The order of the members matters: contest is built from dir, and window, declared last, is
// destroyed first, while the temporary folder still exists.
class JudgingCardCommandsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        messageBoxHook().arm();
        fileChooserHook().arm();
        printDialogHook().arm();
        // The commands work on a copy in the temporary folder, so one that saves the contest
        // cannot alter the sample.
        writeFileBytes(contest, readFileBytes(kSample));
        ASSERT_TRUE(readContest(window.session(), contest));
    }
    // Default values replace the hooks' whole state, so answers left over and boxes recorded in
    // one test do not reach the next.
    void TearDown() override {
        messageBoxHook() = {};
        fileChooserHook() = {};
        printDialogHook() = {};
    }
    testing::TempDir dir;
    std::string contest = dir.file("contest.scl");
    MainWindow window;
};

TEST_F(JudgingCardCommandsTest, PrintsTheChosenCardWithItsPlacingsOnThePrintersPaper) {
    const std::string pdf = dir.file("card.pdf");
    // The answer to the print dialog is a PDF path, so the printed card lands in a file that can
    // be read back like a scan.
    printDialogHook().answers = {pdf};
    const auto seen =
        runCommand(window, command::kPrintJudgingCards,
                   {{"Print Judging Cards", [](QDialog& d) {
                         auto* which = d.findChild<QComboBox*>("which");
                         // Index 2 is the choice of a single contestant, taken by number; the team
                         // box has no part in it and must be disabled.
                         which->setCurrentIndex(2);
                         EXPECT_FALSE(d.findChild<QComboBox*>("team")->isEnabled());
                         QTest::keyClicks(d.findChild<QLineEdit*>("contestant"), "102");
                         d.findChild<QCheckBox*>("filled")->setChecked(true);
                         click(d, "print");
                     }}});
    EXPECT_EQ(seen, std::vector<std::string>{"Print Judging Cards"});
    EXPECT_EQ(printDialogHook().asked, 1);
    EXPECT_TRUE(messageBoxHook().shown.empty());
    // Read back, the card gives the placings stored, and nobody else's.
    const CardBatch batch = readCardScans(window.session().document, {pdf});
    EXPECT_TRUE(batch.review.empty());
    ASSERT_EQ(batch.pages, 1u);
    // Counts the rows compared. Without the count, a card that read back no scores at all would
    // pass the loop unnoticed.
    size_t stored = 0;
    for (const CardScore& score : batch.scores) {
        EXPECT_EQ(score.number, 102);
        EXPECT_EQ(score.placing,
                  scoreOf(window.session().document, 102, score.classIndex).placingLetter);
        ++stored;
    }
    EXPECT_EQ(stored, 10u);
}

TEST_F(JudgingCardCommandsTest, AContestantNotInTheContestIsRefusedAndNothingPrinted) {
    const std::string pdf = dir.file("none.pdf");
    // This answer must stay unused. It is queued so that a command that did reach the print dialog
    // would write the file, which the last check looks for.
    printDialogHook().answers = {pdf};
    messageBoxHook().answers = {MessageAnswer::Ok};
    int opened = 0;
    runCommand(window, command::kPrintJudgingCards,
               {{"Print Judging Cards", [&](QDialog& d) {
                     // The refused number brings the dialog back under the same title, so the
                     // answer goes by the count: 999 the first time, then cancel, which ends the
                     // command.
                     if (++opened == 1) {
                         d.findChild<QComboBox*>("which")->setCurrentIndex(2);
                         QTest::keyClicks(d.findChild<QLineEdit*>("contestant"), "999");
                         click(d, "print");
                     } else {
                         click(d, "cancel");
                     }
                 }}});
    ASSERT_EQ(messageBoxHook().shown.size(), 1u);
    EXPECT_EQ(messageBoxHook().shown[0].text, "Contestant 999 is not in the contest.");
    EXPECT_EQ(messageBoxHook().shown[0].caption, "Error");
    EXPECT_EQ(opened, 2);  // opened again after the message
    EXPECT_EQ(printDialogHook().asked, 0);
    EXPECT_FALSE(QFile::exists(fromPath(pdf)));
}

TEST_F(JudgingCardCommandsTest, ReadingReviewsTheDoubtfulRowThenImports) {
    // A card of 101 as keyed, but with a second mark in class 1's 1st place.
    ContestDocument& doc = window.session().document;
    JudgingCardRequest request;
    request.contestant = 101;
    request.filled = true;
    // The layout is built directly instead of through the command, so a bubble can be changed
    // before the page is printed.
    std::vector<CardPageLayout> pages = judgingCards(doc, request).pages;
    ASSERT_EQ(pages.size(), 1u);
    // The grid and the bubble list share the same centres, so the bubble at grid[0][3] is found by
    // comparing positions. The contestant's keyed placing must not already mark that bubble, or
    // there would be no second mark.
    const CardClassRow& first = pages[0].rows[0];
    for (CardBubble& bubble : pages[0].bubbles)
        if (bubble.centre.x == first.grid[0][3].x && bubble.centre.y == first.grid[0][3].y)
            bubble.filled = true;
    const std::string pdf = dir.file("scan.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(fromPath(pdf));
    // A page at 300 dots per inch on Letter paper with no margins stands in for the scanner's
    // picture of the whole sheet.
    printer.setResolution(300);
    printer.setPageSize(QPageSize(QPageSize::Letter));
    printer.setPageMargins(QMarginsF(0, 0, 0, 0));
    ASSERT_TRUE(printJudgingCards(printer, pages));

    // The contest before 101's placings were keyed.
    const ContestDocument keyed = doc;
    // The copy in keyed was taken before this loop and keeps the right placings for the comparison
    // at the end. Blanking letter and score makes each row an addition; left alone, the rows would
    // count as already equal.
    for (auto& [classIndex, entry] : doc.scores[101]) {
        entry.placingLetter = ' ';
        entry.placingScore = 0;
    }
    fileChooserHook().answers = {pdf};
    messageBoxHook().answers = {MessageAnswer::Ok};
    std::string reason, counts;
    const auto seen =
        runCommand(window, command::kReadJudgingCards,
                   {{"Review Scanned Judging Cards",
                     [&](QDialog& d) {
                         // The widgets of the review are numbered from 1, one set for each
                         // doubtful row. The missing reason-2 shows that no other row was doubted.
                         reason = d.findChild<QLabel*>("reason-1")->text().toStdString();
                         EXPECT_FALSE(d.findChild<QLabel*>("picture-1")->pixmap().isNull());
                         EXPECT_EQ(d.findChild<QLabel*>("reason-2"), nullptr);
                         auto* placing = d.findChild<QComboBox*>("placing-1");
                         // The entry is found by the letter stored as its data, not by its
                         // position in the list. Index 0 in the scores is class 1, so the doubtful
                         // row gets the placing that was keyed.
                         placing->setCurrentIndex(
                             placing->findData(QChar(keyed.scores.at(101).at(0).placingLetter)));
                         click(d, "continue");
                     }},
                    {"Import Scores From File", [&](QDialog& d) {
                         counts = d.findChild<QLabel*>("counts")->text().toStdString();
                         click(d, "apply");
                     }}});
    EXPECT_EQ(seen, (std::vector<std::string>{"Review Scanned Judging Cards",
                                              "Import Scores From File"}));
    EXPECT_EQ(reason, pdf + ":1: contestant 101 class 1: 1st place has two marks");
    // The ten rows are the nine read without doubt and the one settled in the review.
    EXPECT_EQ(counts,
              "1 scanned page: 10 rows read: 10 scores would be added, 0 would be changed, "
              "0 are already equal.");
    ASSERT_EQ(messageBoxHook().shown.size(), 1u);
    EXPECT_EQ(messageBoxHook().shown[0].text,
              "10 rows read, 10 scores added, 0 changed, 0 already equal");
    ContestDocument saved;
    // parseContest gives a value that tests true when it fails, so false here means that the file
    // was read.
    ASSERT_FALSE(parseContest(readFileBytes(contest), saved));
    EXPECT_TRUE(saved.scores == keyed.scores);
}

}  // namespace
}  // namespace scoralis
