/*
 * Checks helpers for counts, tie rules, heading names and displayed averages against plain values,
 * without building a contest. Most cases sit on a boundary where a different order of arithmetic,
 * a cast or a comparison would change the result.
 */
#include "results/report_kind.h"

#include <gtest/gtest.h>

#include <limits>

#include "results/total_summary_report.h"

namespace scoralis {
namespace {

TEST(PercentCount, TruncatesTheShareOfTheTotal) {
    // 10 % of 15 is 1.5 and gives 1; 10 % of 9 is 0.9 and gives 0. In the last two rows the share
    // is a hundred times the int32_t limit, so the result has to be held at that limit instead of
    // overflowing.
    struct Case {
        int32_t count;
        int64_t total;
        int32_t expected;
    } cases[] = {
        {20, 37, 7},
        {10, 15, 1},
        {10, 9, 0},
        {58, 50, 28},  // 58 / 100.0 * 50 is just under 29; multiplying first would give 29
        {50, 7, 3},
        {100, 12, 12},
        {0, 40, 0},
        {-20, 10, -2},
        {50, 0, 0},
        {std::numeric_limits<int32_t>::max(), 10000, std::numeric_limits<int32_t>::max()},
        {std::numeric_limits<int32_t>::min(), 10000, std::numeric_limits<int32_t>::min()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(percentCount(c.count, c.total), c.expected) << c.count << " % of " << c.total;
}

TEST(TieRuleFor, KindAndSelectionChooseTheRule) {
    // For Overall and Placings the number of chosen classes is compared with the number of
    // classes, so 0 of 0 still counts as all of them. Reasons and Questions keep the reasons rule
    // whatever the selection.
    struct Case {
        ReportKind kind;
        size_t chosen, classes;
        TieRule rule;
    } cases[] = {
        {ReportKind::Overall, 10, 10, TieRule::OverallTieRule},
        {ReportKind::Placings, 10, 10, TieRule::OverallTieRule},
        {ReportKind::Overall, 3, 10, TieRule::CategoryTieRule},
        {ReportKind::Placings, 0, 10, TieRule::CategoryTieRule},
        {ReportKind::Overall, 12, 10, TieRule::OverallTieRule},  // "at least as many"
        {ReportKind::Overall, 0, 0, TieRule::OverallTieRule},
        {ReportKind::Reasons, 10, 10, TieRule::ReasonsTieRule},
        {ReportKind::Reasons, 2, 10, TieRule::ReasonsTieRule},
        {ReportKind::Questions, 0, 10, TieRule::ReasonsTieRule},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tieRuleFor(c.kind, c.chosen, c.classes), c.rule)
            << reportKindName(c.kind) << " " << c.chosen << "/" << c.classes;
}

TEST(ReportKindName, HeadingNames) {
    EXPECT_STREQ(reportKindName(ReportKind::Overall), "Overall");
    EXPECT_STREQ(reportKindName(ReportKind::Placings), "Placings");
    EXPECT_STREQ(reportKindName(ReportKind::Reasons), "Reasons");
    EXPECT_STREQ(reportKindName(ReportKind::Questions), "Questions");
}

TEST(DisplayRound, HalfUpOnTheFirstDecimalCappedAt99) {
    // Only the first decimal decides: 37.45 stays 37 and must not be rounded to 37.5 and then to
    // 38. The cap applies after rounding, so 99.5 gives 99, not 100.
    struct Case {
        double x;
        int32_t expected;
    } cases[] = {
        {87.5, 88},
        {87.49, 87},
        {37.45, 37},
        {100.0, 99},
        {99.5, 99},
        {98.5, 99},
        {0.0, 0},
        {0.5, 1},
        {44.0, 44},
        {87.5 / 100 * 100, 88},
        // Averages of unclamped placing scores can be negative: never rounded up.
        {-2.5, -2},
        {-0.4, 0},
        {-7.0, -7},
    };
    for (const auto& c : cases)
        EXPECT_EQ(displayRound(c.x), c.expected) << c.x;
    // 7/8 is exact in binary, so the product is exactly 87.5 and goes up.
    EXPECT_EQ(displayRound(7.0 / 8 * 100), 88);  // 7 of 8 at 40 and above
    // Converting NaN to an integer is undefined in C++, so it has to be caught before any cast.
    EXPECT_EQ(displayRound(std::numeric_limits<double>::quiet_NaN()), 0);
}

}  // namespace
}  // namespace scoralis
