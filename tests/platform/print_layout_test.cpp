// Printed pages: heading block, body, page breaks, font markers and footers.
#include "platform/print_layout.h"

#include <gtest/gtest.h>

#include <string>

#include "model/report_text.h"

namespace scoralis {
namespace {

const PrintHeading kHeading{"County Fair", "June 14, 2026", "Senior Division",
                            "Wed Jan 02 02:03:55 1980"};
const std::string kTitle = "County Fair         June 14, 2026\n";
const std::string kDivision = "Senior Division - Printed Wed Jan 02 02:03:55 1980\n";

std::string footer(const std::string& page) {
    return "        Tabulated by Scoralis       -Page " + page +
           "-       visit www.scoralis.example\n";
}

std::string pagesOf(const std::string& report, int linesPerPage, bool small = false) {
    return formatPrintedPages(layoutPrintedPages(report, kHeading, linesPerPage, small));
}

TEST(PrintLayout, ThreeLineReportPrintsOnePageWithAnEmptyBody) {
    // 14 lines a page: body rows 7 to 9, footer one line above the last on the last page.
    const std::string expected =
        kTitle + kDivision + "\n" + "Title\n\nHeads\n" + "\n" + "\n\n\n" + " \n \n" + footer("1 ");
    EXPECT_EQ(pagesOf("Title\n\nHeads\n", 14), expected);
    const auto pages = layoutPrintedPages("Title\n\nHeads\n", kHeading, 14, false);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].lines.back().row, 12);
    EXPECT_EQ(pages[0].lines.back().text,
              "        Tabulated by Scoralis       -Page 1 -       visit www.scoralis.example");
}

TEST(PrintLayout, FullPagesRepeatTheHeadingAndPutTheFooterOnTheLastLine) {
    // 14 lines a page: three body lines (rows 7 to 9), row 10 empty, blanks on 11 and 12 and the
    // footer on row 13, the last line; the last page has its footer one line higher.
    const std::string head = kTitle + kDivision + "\nT\n\nH\n---\n";
    const std::string page1 = head + "b1\nb2\nb3\n" + "\n \n \n" + footer("1 ");
    const std::string page2 = head + "b4\n" + "\n\n" + " \n \n" + footer("2 ");
    EXPECT_EQ(pagesOf("T\n\nH\n---\nb1\nb2\nb3\nb4\n", 14), page1 + "\f" + page2);
}

TEST(PrintLayout, PageBreakSkipsItsTwoEmptyLinesAndStartsANewPage) {
    ReportText report;
    report.replace("T\n\nH\n---\nfirst\n");
    report.insertPageBreak();
    report.append("second\n");
    // 15 lines a page: after the marker the footer stands on the last line (row 14), and the next
    // page begins with the line after the two empty ones.
    const std::string head = kTitle + kDivision + "\nT\n\nH\n---\n";
    const std::string page1 = head + "first\n" + "\n\n\n\n" + " \n \n" + footer("1 ");
    const std::string page2 = head + "second\n" + "\n\n\n" + " \n \n" + footer("2 ");
    EXPECT_EQ(pagesOf(report.text(), 15), page1 + "\f" + page2);
    for (const auto& page : layoutPrintedPages(report.text(), kHeading, 15, false))
        for (const auto& line : page.lines)
            EXPECT_NE(line.text, kPageBreakMarker);
}

TEST(PrintLayout, FooterPageNumbersWidenPastTheirField) {
    EXPECT_EQ(printFooterLine(9),
              "        Tabulated by Scoralis       -Page 9 -       visit www.scoralis.example");
    EXPECT_EQ(printFooterLine(10),
              "        Tabulated by Scoralis       -Page 10-       visit www.scoralis.example");
    EXPECT_EQ(printFooterLine(100),
              "        Tabulated by Scoralis       -Page 100-       visit www.scoralis.example");
    EXPECT_EQ(printFooterLine(3, "example.org"),
              "        Tabulated by Scoralis       -Page 3 -       visit example.org");

    // One body line a page (12 lines a page) reaches page 100 with a report of 100 body lines.
    std::string report = "a\nb\nc\nd\n";
    for (int i = 0; i < 99; ++i)
        report += "x\n";
    const auto pages = layoutPrintedPages(report, kHeading, 12, false);
    ASSERT_EQ(pages.size(), 100u);
    EXPECT_EQ(pages[9].lines.back().text, printFooterLine(10));
    EXPECT_EQ(pages[99].lines.back().text, printFooterLine(100));
}

TEST(PrintLayout, TildeAndTabsInTheHeadingAndBody) {
    const std::string report = "~Title~\n\tcol\n~~~~\nA\tB\n~body\tline~\n";
    const auto pages = layoutPrintedPages(report, kHeading, 20, false);
    ASSERT_EQ(pages.size(), 1u);
    const auto& lines = pages[0].lines;
    EXPECT_EQ(lines[3].text, "-Title-");
    EXPECT_EQ(lines[4].text, " col");
    EXPECT_EQ(lines[5].text, "----");
    EXPECT_EQ(lines[6].text, "A B");
    EXPECT_EQ(lines[7].row, 7);
    EXPECT_EQ(lines[7].text, "~body line~");  // a tab is one blank; "~" stays below the heading
}

TEST(PrintLayout, FontMarkersSwitchTheFontButNotTheRows) {
    const std::string report = std::string("T\n\nH\n-\nbig\n") + kSmallFontMarker + "\nsmall\n" +
                               kLargeFontMarker + "\nbig again\n";
    const auto pages = layoutPrintedPages(report, kHeading, 30, false);
    ASSERT_EQ(pages.size(), 1u);
    const auto& lines = pages[0].lines;
    ASSERT_EQ(lines.size(), 7u + 3u + 4u);
    EXPECT_EQ(lines[7].text, "big");
    EXPECT_EQ(lines[7].row, 7);
    EXPECT_FALSE(lines[7].smallFont);
    EXPECT_EQ(lines[8].text, "small");
    EXPECT_EQ(lines[8].row, 8);  // the marker takes no line
    EXPECT_TRUE(lines[8].smallFont);
    EXPECT_EQ(lines[9].text, "big again");
    EXPECT_EQ(lines[9].row, 9);
    EXPECT_FALSE(lines[9].smallFont);

    // Print Small Font starts small, and a switch carries over to the next page's heading.
    const auto small = layoutPrintedPages(
        "a\nb\nc\nd\n" + std::string(kLargeFontMarker) + "\n1\n2\n3\n4\n", kHeading, 14, true);
    ASSERT_EQ(small.size(), 2u);
    EXPECT_TRUE(small[0].lines.front().smallFont);
    EXPECT_FALSE(small[1].lines.front().smallFont);
}

TEST(PrintLayout, ShortReportsAndTextAfterTheLastLineFeed) {
    // A single line without a line feed: heading titles and footer only.
    const auto single = layoutPrintedPages("alone", kHeading, 14, false);
    ASSERT_EQ(single.size(), 1u);
    EXPECT_EQ(single[0].lines.size(), 3u + 4u);
    // The body's unfinished last line is not printed.
    const auto pages = layoutPrintedPages("a\nb\nc\nd\nbody\nunfinished", kHeading, 20, false);
    for (const auto& line : pages[0].lines)
        EXPECT_NE(line.text, "unfinished");
    EXPECT_EQ(pages[0].lines[7].text, "body");
}

TEST(PrintLayout, TinyPagesStillEnd) {
    std::string report = "a\nb\nc\nd\n";
    report += kPageBreakMarker;
    report += "\n";  // a marker at the very end, without its two empty lines
    for (int lines : {1, 2, 5}) {
        const auto pages = layoutPrintedPages(report, kHeading, lines, false);
        EXPECT_EQ(pages.size(), 2u) << lines;
    }
}

TEST(PrintLayout, PrintedAtUsesTheClassicForm) {
    std::tm time{};
    time.tm_year = 80;
    time.tm_mon = 0;
    time.tm_mday = 2;
    time.tm_wday = 3;
    time.tm_hour = 2;
    time.tm_min = 3;
    time.tm_sec = 55;
    EXPECT_EQ(formatPrintedAt(time), "Wed Jan 02 02:03:55 1980");
    EXPECT_EQ(printedAtNow().size(), 24u);
}

}  // namespace
}  // namespace scoralis
