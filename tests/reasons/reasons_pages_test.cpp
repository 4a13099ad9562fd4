/*
 * Checks the arithmetic behind printing reasons groups: how groups are split into pages, which
 * class comes up at a given turn, and how many rows a page needs. The functions under test are
 * called directly on plain numbers or a small hand-written table, with no dialog or session. Pages
 * are half-open ranges of 0-based groups.
 */
#include "reasons/reasons_pages.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/reasons_order.h"
#include "reasons/reasons_classes.h"

namespace scoralis {
namespace {

std::vector<int32_t> pageSizes(int32_t groups) {
    std::vector<int32_t> sizes;
    for (const ReasonsPage& page : reasonsGroupPages(groups))
        sizes.push_back(page.size());
    return sizes;
}

// In the cases above zero, a page takes the group count divided by the page count, rounded up, and
// the last page takes the rest. 25 groups need 4 pages, 25 / 4 rounds up to 7, hence 7, 7, 7 and
// 4. Zero groups still give one page, of size 0.
TEST(ReasonsPages, SplitsGroupsIntoPagesOfAtMostEight) {
    struct Case {
        int32_t groups;
        std::vector<int32_t> sizes;
    } cases[] = {
        {0, {0}},     {1, {1}},        {8, {8}},        {9, {5, 4}},        {10, {5, 5}},
        {16, {8, 8}}, {17, {6, 6, 5}}, {24, {8, 8, 8}}, {25, {7, 7, 7, 4}}, {33, {7, 7, 7, 7, 5}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pageSizes(c.groups), c.sizes) << c.groups;
    EXPECT_EQ(reasonsGroupPages(9), (std::vector<ReasonsPage>{{0, 5}, {5, 9}}));
    EXPECT_EQ(reasonsGroupPages(17), (std::vector<ReasonsPage>{{0, 6}, {6, 12}, {12, 17}}));
}

TEST(ReasonsPages, PagesCoverEveryGroupOnceInCeilOfGOverEightPages) {
    for (int32_t groups = 9; groups <= 2000; ++groups) {
        const std::vector<ReasonsPage> pages = reasonsGroupPages(groups);
        // Adding 7 before dividing rounds up: 9 gives 16 / 8 = 2 pages, 16 gives 23 / 8 = 2, and
        // 17 gives 24 / 8 = 3.
        ASSERT_EQ(static_cast<int32_t>(pages.size()), (groups + 7) / 8) << groups;
        int32_t next = 0;
        for (const ReasonsPage& page : pages) {
            // A page has to start where the previous one ended, which rules out gaps and overlaps;
            // the check after the loop rules out groups left over at the end.
            ASSERT_EQ(page.firstGroup, next);
            ASSERT_GT(page.size(), 0);
            ASSERT_LE(page.size(), 8);
            next = page.endGroup;
        }
        ASSERT_EQ(next, groups);
    }
}

// Position plus turn, modulo the class count: position 4 at turn 2 with 3 classes gives 6 mod 3 =
// 0. A count of zero or less gives -1 instead of a division.
TEST(ReasonsPages, ClassForTurn) {
    struct Case {
        int32_t position, turn, count, expected;
    } cases[] = {{0, 0, 3, 0}, {0, 2, 3, 2}, {1, 0, 3, 1},  {2, 1, 3, 0},  {4, 2, 3, 0},
                 {7, 0, 2, 1}, {0, 0, 1, 0}, {5, 0, 0, -1}, {0, 0, -2, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(reasonsClassForTurn(c.position, c.turn, c.count), c.expected)
            << c.position << "," << c.turn << "," << c.count;
}

TEST(ReasonsPages, RowsStopAtTheFirstSlotEmptyInEveryGroupOfThePage) {
    ReasonsOrder order;
    order.table = {
        {101, 102, -1, -1},
        {103, -1, -1, -1},
        {-1, -1, -1, 107},  // on the second page only
        {-1, 108, -1, 109},
    };
    // Slot 2 is empty in groups 0 and 1, so counting stops at 2 although group 1 has 108 further
    // down in slot 3.
    EXPECT_EQ(reasonsRowsPrinted(order, {0, 2}), 2);
    EXPECT_EQ(reasonsRowsPrinted(order, {2, 4}), 0);
    EXPECT_EQ(reasonsRowsPrinted(order, {3, 4}), 0);
    // Across the four groups 107 fills slot 2, so no slot is empty throughout and the four rows
    // count.
    EXPECT_EQ(reasonsRowsPrinted(order, {0, 4}), 4);
    EXPECT_EQ(reasonsRowsPrinted(order, {0, 0}), 0);
    EXPECT_EQ(reasonsRowsPrinted(ReasonsOrder{}, {0, 4}), 0);
    // Outside the table reads as empty.
    EXPECT_EQ(reasonsCell(order, 4, 0), -1);
    EXPECT_EQ(reasonsCell(order, 0, 4), -1);
    EXPECT_EQ(reasonsCell(order, -1, 0), -1);
    EXPECT_EQ(reasonsCell(order, 3, 3), 109);
}

}  // namespace
}  // namespace scoralis
