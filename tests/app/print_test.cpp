// Printing on Qt's PDF printer: the pages drawn, a cancelled job, and `scoralis print`.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTimer>

#include "app/print_command.h"
#include "app/report_printer.h"
#include "support/fake_services.h"

namespace scoralis {
namespace {

const std::string kSample = std::string(SCORALIS_SOURCE_DIR) + "/examples/sample-contest.scl";
// The print time is a fixed text, so the pages laid out here do not depend on the clock.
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
    // "/Type /Page" is also the start of "/Type /Pages", the node that holds the page list.
    // Comparing 12 characters, one more than the search text, leaves those nodes out of the count.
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
    printer.setResolution(600);
    const std::string report = manyLines(300);
    ASSERT_TRUE(printPages(printer, report, kHeading, false));
    // The expected count is worked out from the same printer: its height in dots divided by the
    // line spacing of the print font gives the lines on a page. The font must be made for this
    // printer, or its metrics would be in another resolution.
    const QFont font = printFont(false, &printer);
    const int lines = printer.height() / QFontMetrics(font, &printer).lineSpacing();
    const auto expected = layoutPrintedPages(report, kHeading, lines, false);
    // Makes sure that the report really breaks over pages; with a single page the comparison below
    // would say little about the layout.
    EXPECT_GT(expected.size(), 1u);
    EXPECT_EQ(pdfPages(testing::readFileBytes(path)), static_cast<int>(expected.size()));
}

TEST(Printing, AbortStopsTheJob) {
    testing::TempDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(dir.file("out.pdf")));
    int asked = 0;
    // The callback's false answer ends the job: printPages returns false and does not ask again,
    // although 1000 lines leave more pages to print.
    EXPECT_FALSE(printPages(printer, manyLines(1000), kHeading, false, [&asked] {
        ++asked;
        return false;
    }));
    EXPECT_EQ(asked, 1);
}

TEST(Printing, SmallFontIsSmallerAndOnePageNeedsNoNewPage) {
    QImage page(4800, 6000, QImage::Format_RGB32);
    // 23622 dots a metre times 0.0254 is 599.999 dots an inch, so the image of 4800 by 6000 dots
    // stands for a page of 8 by 10 inches. Font sizes in points follow this setting, so it comes
    // before the fonts are made.
    page.setDotsPerMeterX(23622);  // 600 dots an inch
    page.setDotsPerMeterY(23622);
    const QFont large = printFont(false, &page);
    const QFont small = printFont(true, &page);
    EXPECT_LT(QFontMetrics(small, &page).height(), QFontMetrics(large, &page).height());
    EXPECT_TRUE(QFontInfo(large).fixedPitch());
    page.fill(Qt::white);
    QPainter painter(&page);
    int pages = 0;
    // The callback counts page breaks. These few lines fit on one page, so it is not called and
    // the count stays 0.
    EXPECT_TRUE(drawPrintedPages(painter, &page, "a\nb\nc\nd\n--- Small Font ---\nsmall\n",
                                 kHeading, false, [&pages] {
                                     ++pages;
                                     return true;
                                 }));
    EXPECT_EQ(pages, 0);
    painter.end();
    bool inked = false;
    // Looks for ink in the top left corner only, 400 by 200 dots or about 0.67 by 0.33 inch, and
    // stops at the first dot that is not white.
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
    // Searching backwards from position 0 can match only at the very start, so this tests that the
    // file begins with the PDF signature.
    EXPECT_EQ(bytes.rfind("%PDF", 0), 0u);
    EXPECT_EQ(pdfPages(bytes), 1);
    EXPECT_EQ(runPrintCommand({"tie-breakers", kSample, "--pdf", dir.file("small.pdf"), "--small"}),
              0);

    // Exit status 2 means wrong usage: a missing argument, an unknown report or an unknown option.
    // Status 1 is for a well-formed command whose contest cannot be read or whose PDF cannot be
    // written.
    EXPECT_EQ(runPrintCommand({}), 2);
    EXPECT_EQ(runPrintCommand({"classes", kSample}), 2);  // no --pdf
    EXPECT_EQ(runPrintCommand({"no-such-report", kSample, "--pdf", pdf}), 2);
    EXPECT_EQ(runPrintCommand({"classes", kSample, "--pdf"}), 2);
    EXPECT_EQ(runPrintCommand({"classes", kSample, "--frobnicate", "--pdf", pdf}), 2);
    EXPECT_EQ(runPrintCommand({"classes", dir.file("missing.scl"), "--pdf", pdf}), 1);
    EXPECT_EQ(runPrintCommand({"classes", kSample, "--pdf", dir.file("no/folder/x.pdf")}), 1);
}

// The print dialog offers no page range: every page of the report is printed, so a range would
// be ignored. The dialog is looked at and cancelled from a timer; past the deadline the test
// fails instead of waiting on the modal dialog.
TEST(PrintDialog, OffersNoPageRange) {
    ASSERT_FALSE(printDialogHook().armed);
    testing::FakeSession fake;
    fake.report.append("one line\n");
    // The starting values are the failing ones, so the test cannot pass when the dialog never came
    // up and the timer never looked at it.
    bool seen = false;
    bool rangeOffered = true;
    bool optionSet = true;
    QElapsedTimer clock;
    clock.start();
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            // A modal widget still up here is not a print dialog. Closing it lets printReport
            // return, and the test then fails on the flag that was never set.
            if (clock.elapsed() > 10000) {
                poll.stop();
                if (QWidget* modal = QApplication::activeModalWidget())
                    modal->close();
            }
            return;
        }
        seen = true;
        optionSet = dialog->testOption(QAbstractPrintDialog::PrintPageRange);
        // The range controls of Qt's own dialog, in its options panel.
        const auto* group = dialog->findChild<QWidget*>("gbPrintRange");
        rangeOffered = false;
        // A control counts as offered only if it exists, is enabled and its group is not hidden. A
        // dialog without these widgets leaves the flag false, and then the option read above is
        // what decides.
        for (const char* name : {"printRange", "pagesRadioButton", "from", "to", "pagesLineEdit"})
            if (const auto* w = dialog->findChild<QWidget*>(name);
                w && w->isEnabled() && group && !group->isHidden())
                rangeOffered = true;
        poll.stop();
        dialog->reject();
    });
    // The timer has to run before printReport, which blocks in the dialog's own event loop; the
    // ticks are delivered from there.
    poll.start();
    printReport(nullptr, fake.session, false);
    EXPECT_TRUE(seen) << "no print dialog came up before the deadline";
    EXPECT_FALSE(optionSet);
    EXPECT_FALSE(rangeOffered);
}

}  // namespace
}  // namespace scoralis
