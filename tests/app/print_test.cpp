// Printing on Qt's PDF printer: the pages drawn, a cancelled job, and `scoralis print`.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <memory>

#include "app/print_command.h"
#include "app/report_printer.h"
#include "support/fake_services.h"

namespace scoralis {
namespace {

// Checks printing at three levels: pages drawn straight onto a printer or an image, the exit codes
// of the print command, and printReport with its dialogs. Results are judged by reading the PDF
// back and counting page objects, against a count from layoutPrintedPages or from a reference
// print. printReport does not return while its dialog is open, so each test that needs a driver
// queues it on a timer beforehand. The print dialog hook is shared state: it has to be unarmed
// where the real dialog is wanted, and the test that arms it resets it after each run.
const std::string kSample = std::string(SCORALIS_SOURCE_DIR) + "/examples/sample-contest.scl";
const PrintHeading kHeading{"Fair", "June 1, 2026", "Senior", "Wed Jan 02 02:03:55 1980"};

std::string manyLines(int count) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += "line " + std::to_string(i) + "\n";
    return text;
}

// The number of page objects in a PDF file written by Qt.
int pdfPages(const std::string& bytes) {
    int pages = 0;
    // The search text is also the start of "/Type /Pages", which marks a node of the page tree and
    // not a page. Comparing 12 characters takes in the "s" and leaves those out, so one tree node
    // with three pages counts as 3. Empty input gives 0.
    for (size_t pos = bytes.find("/Type /Page"); pos != std::string::npos;
         pos = bytes.find("/Type /Page", pos + 1))
        if (bytes.compare(pos, 12, "/Type /Pages") != 0)
            ++pages;
    return pages;
}

TEST(Printing, PagesOfThePdfFollowTheLayout) {
    testing::TempDir dir;
    const std::string path = dir.file("out.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(path));
    // Line height and page height both depend on the resolution, so it is fixed before printing,
    // and the same printer is measured afterwards for the expected layout.
    printer.setResolution(600);
    const std::string report = manyLines(300);
    ASSERT_TRUE(printPages(printer, report, kHeading, false));
    const QFont font = printFont(false, &printer);
    // Integer division drops a line that would fit only in part: a height of 6000 with a spacing
    // of 110 gives 54 lines.
    const int lines = printer.height() / QFontMetrics(font, &printer).lineSpacing();
    const auto expected = layoutPrintedPages(report, kHeading, lines, false);
    // With a single page the counts below could agree even if the text were never split.
    EXPECT_GT(expected.size(), 1u);
    EXPECT_EQ(pdfPages(testing::readFileBytes(path)), static_cast<int>(expected.size()));
}

TEST(Printing, AbortStopsTheJob) {
    testing::TempDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(dir.file("out.pdf")));
    int asked = 0;
    // The callback's false is the answer that ends the job. A job that ignored it would come back
    // for a further page of these 1000 lines and push `asked` above 1.
    EXPECT_FALSE(printPages(printer, manyLines(1000), kHeading, false, [&asked](int, int) {
        ++asked;
        return false;
    }));
    EXPECT_EQ(asked, 1);
}

TEST(Printing, SmallFontIsSmallerAndOnePageNeedsNoNewPage) {
    // At 600 dots an inch this is a sheet of 8 by 10 inches (4800 / 600 and 6000 / 600). The
    // density is set before the fonts are made because they are sized for this device.
    QImage page(4800, 6000, QImage::Format_RGB32);
    page.setDotsPerMeterX(23622);  // 600 dots an inch
    page.setDotsPerMeterY(23622);
    const QFont large = printFont(false, &page);
    const QFont small = printFont(true, &page);
    EXPECT_LT(QFontMetrics(small, &page).height(), QFontMetrics(large, &page).height());
    // QFontInfo describes the font the system really matched, not the one requested, so a
    // proportional substitute fails here.
    EXPECT_TRUE(QFontInfo(large).fixedPitch());
    // A new QImage holds undefined pixels; without the white fill the search for ink below would
    // prove nothing.
    page.fill(Qt::white);
    QPainter painter(&page);
    int pages = 0;
    // Inside the callback `page` is the page number and hides the image of the same name.
    // Returning true lets the drawing go on.
    EXPECT_TRUE(drawPrintedPages(painter, &page, "a\nb\nc\nd\n--- Small Font ---\nsmall\n",
                                 kHeading, false, [&pages](int page, int count) {
                                     EXPECT_EQ(count, 1);
                                     pages = page;
                                     return true;
                                 }));
    EXPECT_EQ(pages, 1);
    painter.end();
    bool inked = false;
    // Only the top left corner is searched, 400 by 200 dots or two thirds by one third of an inch,
    // and both loops stop at the first pixel that is not white.
    for (int y = 0; y < 200 && !inked; ++y)
        for (int x = 0; x < 400 && !inked; ++x)
            inked = page.pixelColor(x, y) != QColor(Qt::white);
    EXPECT_TRUE(inked);
}

TEST(PrintCommand, WritesThePdfAndRefusesWrongUsage) {
    testing::TempDir dir;
    const std::string pdf = dir.file("classes.pdf");
    EXPECT_EQ(runPrintCommand(
                  {"classes", kSample, "--pdf", pdf, "--printed-at", "Wed Jan 02 02:03:55 1980"}),
              0);
    const std::string bytes = testing::readFileBytes(pdf);
    // rfind with position 0 can match only at the very start, so this is a test for the prefix;
    // anything else gives npos.
    EXPECT_EQ(bytes.rfind("%PDF", 0), 0u);
    EXPECT_EQ(pdfPages(bytes), 1);
    EXPECT_EQ(runPrintCommand({"tie-breakers", kSample, "--pdf", dir.file("small.pdf"), "--small"}),
              0);

    // Exit code 2 stands for arguments that are wrong in themselves: none given, a missing or
    // empty-handed --pdf, an unknown report or an unknown option.
    EXPECT_EQ(runPrintCommand({}), 2);
    EXPECT_EQ(runPrintCommand({"classes", kSample}), 2);  // no --pdf
    EXPECT_EQ(runPrintCommand({"no-such-report", kSample, "--pdf", pdf}), 2);
    EXPECT_EQ(runPrintCommand({"classes", kSample, "--pdf"}), 2);
    EXPECT_EQ(runPrintCommand({"classes", kSample, "--frobnicate", "--pdf", pdf}), 2);
    // Exit code 1 is for well-formed arguments whose files fail: here the contest cannot be read,
    // and in the next call the PDF's folder does not exist.
    EXPECT_EQ(runPrintCommand({"classes", dir.file("missing.scl"), "--pdf", pdf}), 1);
    EXPECT_EQ(runPrintCommand({"classes", kSample, "--pdf", dir.file("no/folder/x.pdf")}), 1);
}

// Runs `step` on the print dialog once it is open and visible; a dialog still open at the
// deadline is closed and fails the test, so it never waits on a modal dialog for long.
void onPrintDialog(const std::function<void(QPrintDialog&)>& step, int deadlineMs = 10000) {
    // The timer cannot live on the stack, since this function returns while the dialog is still
    // open. `step` is copied into the slot, but whatever a caller's lambda captures by reference
    // must live until printReport returns.
    auto* poll = new QTimer(QCoreApplication::instance());  // deleted when done, or with the app
    // A lambda that is not mutable cannot change its own copies, so the flag sits behind a
    // pointer.
    auto seen = std::make_shared<bool>(false);
    QElapsedTimer clock;
    clock.start();
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, [seen, step, clock, deadlineMs, poll] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        // The step has run and the print dialog is no longer the active modal widget, so the work
        // is over.
        if (*seen && !dialog) {
            poll->stop();
            poll->deleteLater();
            return;
        }
        // This comes before the check of `seen`, so a dialog that the step failed to close also
        // runs into the deadline. Closing whatever modal widget is active lets the blocked
        // printReport return.
        if (clock.elapsed() > deadlineMs) {
            poll->stop();
            poll->deleteLater();
            ADD_FAILURE() << "no print dialog came up, or it stayed open, before the deadline";
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
            return;
        }
        if (!dialog || !dialog->isVisible() || *seen)
            return;
        *seen = true;
        // The flag is already set, so later ticks skip the step even if it returned early on a
        // failed ASSERT, which leaves only the lambda, or left the dialog open.
        step(*dialog);
    });
    poll->start();
}

QPushButton* buttonTitled(QWidget& parent, const QString& text) {
    // text() returns a copy, so removing the mnemonic marks leaves the button as it is: "&Print"
    // is found as "Print". The result is null when no caption matches.
    for (auto* button : parent.findChildren<QPushButton*>())
        if (button->text().remove('&') == text)
            return button;
    return nullptr;
}

// The print dialog shows no page range at all: every page of the report is printed, so a range
// would be ignored. The options panel is opened, so what the official would see is what is
// checked.
TEST(PrintDialog, ShowsNoPageRangeGroupAtAll) {
    ASSERT_FALSE(printDialogHook().armed);
    testing::FakeSession fake;
    fake.report.append("one line\n");
    // Each flag starts at the value that fails, so a step that never ran cannot pass the test.
    bool looked = false, optionSet = true, rangeShown = true, otherOptionsShown = false;
    QTimer::singleShot(0, [&] {
        onPrintDialog([&](QPrintDialog& dialog) {
            optionSet = dialog.testOption(QAbstractPrintDialog::PrintPageRange);
            if (QPushButton* options = buttonTitled(dialog, "Options >>"))
                QTest::mouseClick(options, Qt::LeftButton);
            QApplication::processEvents();
            const auto* group = dialog.findChild<QWidget*>("gbPrintRange");
            const auto* copies = dialog.findChild<QWidget*>("copies");
            // These object names belong to Qt's own dialog. If either is not found, the test stops
            // at the ASSERT below and does not take a missing widget for a hidden one.
            looked = group != nullptr && copies != nullptr;
            // The copies box shows that the panel really opened; in a closed panel the range group
            // would be invisible anyway.
            otherOptionsShown = copies && copies->isVisible();
            rangeShown = !group || group->isVisible();
            // The range controls are checked one by one as well, in case one of them shows outside
            // the group. Names that are not found are passed over.
            for (const char* name : {"printAll", "printRange", "pagesRadioButton", "from", "to",
                                     "pagesLineEdit", "printCurrentPage", "printSelection"})
                if (const auto* w = dialog.findChild<QWidget*>(name); w && w->isVisible())
                    rangeShown = true;
            dialog.reject();
        });
    });
    printReport(nullptr, fake.session, false);
    ASSERT_TRUE(looked) << "the dialog's range group or copies box is not where it was";
    EXPECT_TRUE(otherOptionsShown) << "the options panel did not open";
    EXPECT_FALSE(optionSet);
    EXPECT_FALSE(rangeShown);
}

// The PDF file typed into the print dialog is offered again by the next print dialog.
TEST(PrintDialog, KeepsTheChosenOutputFileForTheSession) {
    ASSERT_FALSE(printDialogHook().armed);
    testing::TempDir dir;
    const QString pdf = QString::fromStdString(dir.file("chosen.pdf"));
    testing::FakeSession fake;
    fake.report.append("one line\n");
    QTimer::singleShot(0, [&] {
        onPrintDialog([&](QPrintDialog& dialog) {
            auto* printers = dialog.findChild<QComboBox*>("printers");
            ASSERT_NE(printers, nullptr);
            printers->setCurrentIndex(printers->findText("Print to File (PDF)"));
            auto* name = dialog.findChild<QLineEdit*>("filename");
            ASSERT_NE(name, nullptr);
            // Selecting the text makes the typed path replace the name already offered; otherwise
            // the two would run together.
            name->selectAll();
            QTest::keyClicks(name, pdf);
            QTest::keyClick(name, Qt::Key_Return);
        });
    });
    printReport(nullptr, fake.session, false);
    EXPECT_EQ(pdfPages(testing::readFileBytes(dir.file("chosen.pdf"))), 1);

    // The second dialog is only read and then rejected, so both values must have been kept from
    // the first print.
    QString offered, printer;
    QTimer::singleShot(0, [&] {
        onPrintDialog([&](QPrintDialog& dialog) {
            if (auto* name = dialog.findChild<QLineEdit*>("filename"))
                offered = name->text();
            if (auto* printers = dialog.findChild<QComboBox*>("printers"))
                printer = printers->currentText();
            dialog.reject();
        });
    });
    printReport(nullptr, fake.session, false);
    EXPECT_EQ(offered.toStdString(), pdf.toStdString());
    EXPECT_EQ(printer.toStdString(), "Print to File (PDF)");
}

// A long job counts its pages in the abort box; Abort Print leaves no PDF file behind that
// could pass for the whole report, and a job that runs to its end leaves every page.
TEST(AbortPrinting, CountsThePagesAndAbortLeavesNoPdf) {
    testing::TempDir dir;
    const std::string report = manyLines(20000);
    // The page count of the whole report, printed without the dialogs.
    QPrinter whole(QPrinter::HighResolution);
    whole.setOutputFormat(QPrinter::PdfFormat);
    whole.setOutputFileName(QString::fromStdString(dir.file("whole.pdf")));
    whole.setResolution(600);
    ASSERT_TRUE(printPages(whole, report, kHeading, false));
    const int pages = pdfPages(testing::readFileBytes(dir.file("whole.pdf")));
    // The abort happens on page 3, so the job must have many pages left for the cancellation to
    // mean something.
    ASSERT_GT(pages, 20);

    testing::FakeSession fake;
    fake.report.append(report);
    for (const bool abort : {true, false}) {
        SCOPED_TRACE(abort ? "aborted" : "to the end");
        const std::string pdf = dir.file(abort ? "aborted.pdf" : "done.pdf");
        // The armed hook supplies the file name in place of the print dialog, which leaves only
        // the abort box to be driven.
        printDialogHook().arm();
        printDialogHook().answers = {pdf};
        QString title, counted;
        QElapsedTimer clock;
        clock.start();
        // This timer can be a local, with captures by reference, because printReport blocks until
        // the job is over and the timer is stopped right after.
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget* box = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == "abortPrinting" && w->isVisible())
                    box = w;
            if (!box)
                return;
            // Both texts are overwritten on each tick while the box is visible, so after the job
            // they hold what it showed last.
            title = box->windowTitle();
            counted = box->findChild<QLabel*>("pageCount")->text();
            // The space after the 3 keeps "page 30 of ..." from matching.
            if (abort && counted.startsWith("page 3 "))
                QTest::mouseClick(box->findChild<QPushButton*>("abortPrint"), Qt::LeftButton);
            if (clock.elapsed() > 20000)
                box->close();  // the job stops instead of running on
        });
        poll.start(0);
        printReport(nullptr, fake.session, false);
        poll.stop();
        printDialogHook() = {};
        EXPECT_EQ(title, "Abort Printing?");
        if (abort) {
            // The expected number goes through QLocale because the box groups digits by locale:
            // 1234 reads "1,234" in English.
            EXPECT_EQ(counted.toStdString(),
                      "page 3 of " + QLocale().toString(pages).toStdString());
            EXPECT_FALSE(std::filesystem::exists(pdf));
        } else {
            // arg() replaces both %1 markers with the same number, so with 400 pages the last text
            // is "page 400 of 400".
            EXPECT_EQ(counted.toStdString(),
                      QString("page %1 of %1").arg(QLocale().toString(pages)).toStdString());
            EXPECT_EQ(pdfPages(testing::readFileBytes(pdf)), pages);
        }
    }
}

}  // namespace
}  // namespace scoralis
