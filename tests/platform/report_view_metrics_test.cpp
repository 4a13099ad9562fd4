// The report view's arithmetic: lines, longest line, ranges, scrolling, wheel and painting band.
#include "platform/report_view_metrics.h"

#include <gtest/gtest.h>

#include <string>

namespace scoralis {
namespace {

// Checks the report view's layout arithmetic without a window: viewOf gives the view a cell of 8
// by 16 pixels and a client size, then loads the text, and the tests scroll it and read back
// positions, ranges and line spans. With the default size a page is 160 / 16 = 10 lines and 800 /
// 8 = 100 columns, which most expected numbers build on. Vertical positions count lines and
// horizontal ones count columns, while the longest line and the painting band are in pixels.
ReportViewMetrics viewOf(const std::string& text, int width = 800, int height = 160) {
    ReportViewMetrics view;
    view.setFont(8, 16);
    view.setClientSize(width, height);
    view.refresh(text);
    return view;
}

// Ends each line with a feed, so none is left uncounted, and numbers from 0, so that the line at
// index n reads "line n".
std::string numberedLines(int count) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += "line " + std::to_string(i) + "\n";
    return text;
}

TEST(ReportViewMetrics, CountsLineFeedsAndMeasuresTheLongestLine) {
    struct Case {
        std::string text;
        int lines;
        int longestChars;
    };
    const Case cases[] = {
        {"Welcome to Scoralis!\n", 1, 20},
        {"", 0, 0},
        {"no line feed", 0, 0},
        // Later lines count the distance from the previous line feed: characters plus one.
        {"abc\nabc\n", 2, 4},
        {"abcdef\nab\n", 2, 6},
        {"a\n\n\nlast without feed", 3, 1},
        {"\tx\n", 1, 2},
    };
    for (const auto& c : cases) {
        const auto view = viewOf(c.text);
        EXPECT_EQ(view.lineCount(), c.lines) << c.text;
        // The view answers in pixels, so the table's characters are multiplied by the cell width:
        // "abcdef\nab\n" gives the larger of 6 and 2 + 1, which is 6, or 48 pixels.
        EXPECT_EQ(view.longestLine(), c.longestChars * 8) << c.text;
    }
}

TEST(ReportViewMetrics, RangesAndPagesFollowTheClientSize) {
    const auto view = viewOf(numberedLines(100), 805, 170);
    EXPECT_EQ(view.verticalRange().maximum, 99);
    EXPECT_EQ(view.verticalRange().page, 10);  // 170 / 16
    EXPECT_EQ(view.verticalRange().lastPosition(), 90);
    // "line 99\n" after a feed measures 8; range 8 + 2, page 805 / 8.
    EXPECT_EQ(view.horizontalRange().maximum, 10);
    EXPECT_EQ(view.horizontalRange().page, 100);
    // The page of 100 columns is wider than the range of 10, so the last position is held at 0
    // instead of going negative.
    EXPECT_EQ(view.horizontalRange().lastPosition(), 0);
}

TEST(ReportViewMetrics, ScrollRequestsMoveAndClamp) {
    auto view = viewOf(numberedLines(100));  // page of 10 lines, last position 90
    struct Step {
        ScrollRequest request;
        int expected;
        bool changed;
    };
    // One view runs through all the steps, so each expected position depends on the step before
    // it. A page step moves the full 10 lines, 1 + 10 = 11. PageUp from 1 is cut short at 0 but
    // still counts as a change; the result is false only where the position stays the same.
    const Step steps[] = {
        {ScrollRequest::LineUp, 0, false},    {ScrollRequest::LineDown, 1, true},
        {ScrollRequest::PageDown, 11, true},  {ScrollRequest::PageUp, 1, true},
        {ScrollRequest::PageUp, 0, true},     {ScrollRequest::Bottom, 90, true},
        {ScrollRequest::LineDown, 90, false}, {ScrollRequest::PageDown, 90, false},
        {ScrollRequest::Top, 0, true},
    };
    for (const auto& step : steps) {
        EXPECT_EQ(view.scrollVertical(step.request), step.changed);
        EXPECT_EQ(view.verticalPosition(), step.expected);
    }
}

TEST(ReportViewMetrics, HorizontalScrollingStopsAtTheLongestLine) {
    auto view = viewOf(std::string(300, 'x') + "\n", 800);  // range 302, page 100
    EXPECT_TRUE(view.scrollHorizontal(ScrollRequest::PageDown));
    EXPECT_EQ(view.horizontalPosition(), 100);
    EXPECT_TRUE(view.scrollHorizontal(ScrollRequest::Bottom));
    // The last position again is the maximum less the page plus one: 302 - 100 + 1 = 203.
    EXPECT_EQ(view.horizontalPosition(), 203);
    // True means that the position moved, here from 203 to the clamped 0, not that -5 was taken as
    // given.
    EXPECT_TRUE(view.setHorizontalPosition(-5));
    EXPECT_EQ(view.horizontalPosition(), 0);
}

TEST(ReportViewMetrics, WheelScrollsFiveLinesANotchTowardTheUser) {
    auto view = viewOf(numberedLines(100));
    for (int i = 0; i < 3; ++i)
        view.wheel(-120);
    EXPECT_EQ(view.verticalPosition(), 15);
    view.wheel(120);
    EXPECT_EQ(view.verticalPosition(), 10);
    EXPECT_FALSE(view.wheel(-60));  // less than a notch truncates to nothing
    EXPECT_EQ(view.verticalPosition(), 10);
    // One message can carry several notches: 240 / 120 = 2, times 5 lines, moves from 10 to 20.
    view.wheel(-240);
    EXPECT_EQ(view.verticalPosition(), 20);
    // A hundred notches up would be 500 lines, far more than the 20 above, so the position stops
    // at 0.
    view.wheel(120 * 100);
    EXPECT_EQ(view.verticalPosition(), 0);
    // A refresh puts both positions back at the start.
    view.wheel(-120);
    view.setHorizontalPosition(1);
    view.refresh(numberedLines(100));
    EXPECT_EQ(view.verticalPosition(), 0);
    EXPECT_EQ(view.horizontalPosition(), 0);
}

TEST(ReportViewMetrics, ShortReportsDoNotScroll) {
    auto view = viewOf("one\ntwo\n");
    EXPECT_FALSE(view.scrollVertical(ScrollRequest::PageDown));
    EXPECT_FALSE(view.wheel(-120 * 4));
    auto empty = viewOf("");
    EXPECT_FALSE(empty.scrollVertical(ScrollRequest::Bottom));
    EXPECT_TRUE(empty.linesToPaint(0, 160).empty());
}

TEST(ReportViewMetrics, OnlyTheLinesInTheBandArePainted) {
    auto view = viewOf(numberedLines(200000));
    view.setVerticalPosition(150000);
    const LineSpan all = view.linesToPaint(0, 159);
    EXPECT_EQ(all.first, 150000);
    EXPECT_EQ(all.last, 150009);
    // The band is in pixels from the top of the client area: 40 / 16 = 2 and 60 / 16 = 3 are added
    // to the position 150000, so partly covered lines are included.
    const LineSpan band = view.linesToPaint(40, 60);
    EXPECT_EQ(band.first, 150002);
    EXPECT_EQ(band.last, 150003);
    EXPECT_EQ(view.line(150002), "line 150002");
    view.scrollVertical(ScrollRequest::Bottom);
    EXPECT_EQ(view.linesToPaint(0, 1000).last, 199999);  // never past the last line

    // The line after the last feed is not a line.
    const auto partial = viewOf("shown\nnot shown");
    EXPECT_EQ(partial.linesToPaint(0, 1000).last, 0);
    EXPECT_EQ(partial.line(0), "shown");
    // An index past the last counted line gives an empty string, even though text follows the
    // feed.
    EXPECT_EQ(partial.line(1), "");
}

TEST(ReportViewMetrics, ClientResizeKeepsPositionsInsideTheRange) {
    auto view = viewOf(numberedLines(100));
    view.scrollVertical(ScrollRequest::Bottom);
    EXPECT_EQ(view.verticalPosition(), 90);
    view.setClientSize(800, 800);  // page 50: last position 50
    // After the resize the position is still to be brought into range: 800 / 16 = 50 lines a page
    // gives 99 - 50 + 1 = 50, so 90 is pulled back to 50.
    view.clampPositions();
    EXPECT_EQ(view.verticalPosition(), 50);
    view.setClientSize(800, 5);  // page 0: every line may come first
    EXPECT_TRUE(view.setVerticalPosition(99));
}

TEST(ReportViewMetrics, TabsExpandToMultiplesOfEightColumns) {
    // A tab pads to the next multiple of 8 and adds a full 8 when the column is already one: "abc"
    // gets 5 blanks and "abcdefgh" gets 8. In "a\t\tb" the tabs add 7 and 8, which puts b at
    // column 16.
    const struct {
        const char* line;
        const char* shown;
    } cases[] = {
        {"\tx", "        x"},
        {"abc\tx", "abc     x"},
        {"abcdefgh\tx", "abcdefgh        x"},
        {"a\t\tb", "a               b"},
        {"R&D ~ \t", "R&D ~   "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(expandTabs(c.line), c.shown) << c.line;
}

}  // namespace
}  // namespace scoralis
