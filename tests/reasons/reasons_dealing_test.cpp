#include "reasons/reasons_dealing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

namespace scoralis {
namespace {

// The plain walk, written out independently: after the k-th contestant the group moves on by
// the step when k is odd and by 1 when k is even.
std::vector<int32_t> plainWalk(int32_t groups, int32_t classes, size_t count) {
    const int32_t step = (groups > classes && groups % classes == 0) ? classes : 1;
    std::vector<int32_t> out;
    int32_t g = 0;
    for (size_t k = 1; k <= count; ++k) {
        out.push_back(g);
        g += (k % 2 == 1) ? step : 1;
        if (g >= groups)
            g %= groups;
    }
    return out;
}

TEST(ReasonsDealing, StepRule) {
    struct Case {
        int32_t groups, classes, step;
    } cases[] = {{3, 3, 1}, {6, 3, 3}, {4, 2, 2},  {5, 2, 1},  {8, 4, 4}, {9, 3, 3},
                 {7, 1, 1}, {1, 1, 1}, {12, 5, 1}, {16, 8, 8}, {2, 3, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(reasonsGroupStep(c.groups, c.classes), c.step) << c.groups << "/" << c.classes;
}

TEST(ReasonsDealing, CyclesOfTheWalk) {
    struct Case {
        int32_t groups, classes;
        std::vector<int32_t> expected;
    } cases[] = {
        // As many groups as classes: in turn.
        {3, 3, {0, 1, 2, 0, 1, 2, 0}},
        // Jumps alternate +3 and +1 round six groups.
        {6, 3, {0, 3, 4, 1, 2, 5, 0, 3, 4, 1, 2, 5}},
        {4, 2, {0, 2, 3, 1, 2, 0, 1, 3, 0, 2, 3, 1}},
        // 5 is no multiple of 2: step 1.
        {5, 2, {0, 1, 2, 3, 4, 0, 1, 2}},
        {1, 1, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(reasonsWalkReachesEveryGroup(c.groups, c.classes));
        EXPECT_EQ(reasonsDealing(c.groups, c.classes, c.expected.size()), c.expected)
            << c.groups << "/" << c.classes;
    }
}

// Every pair up to 16 groups: those whose walk reaches every group deal exactly as the walk does;
// only the four known pairs do not.
TEST(ReasonsDealing, WalkKeptWhereItReachesEveryGroup) {
    const std::set<std::pair<int32_t, int32_t>> broken = {{6, 2}, {12, 2}, {12, 3}, {15, 5}};
    for (int32_t groups = 1; groups <= 16; ++groups) {
        for (int32_t classes = 1; classes <= groups; ++classes) {
            const bool isBroken = broken.count({groups, classes}) > 0;
            EXPECT_EQ(reasonsWalkReachesEveryGroup(groups, classes), !isBroken)
                << groups << "/" << classes;
            if (isBroken)
                continue;
            const size_t count = static_cast<size_t>(5 * groups + 3);
            EXPECT_EQ(reasonsDealing(groups, classes, count), plainWalk(groups, classes, count))
                << groups << "/" << classes;
        }
    }
}

TEST(ReasonsDealing, PlainWalkWouldLeaveGroupsEmpty) {
    // What the mended rule is for: 6 groups and 2 classes never reach groups 1 and 4.
    const std::vector<int32_t> walk = plainWalk(6, 2, 60);
    const std::set<int32_t> reached(walk.begin(), walk.end());
    EXPECT_EQ(reached, (std::set<int32_t>{0, 2, 3, 5}));
}

TEST(ReasonsDealing, MendedRunsForSixGroupsAndTwoClasses) {
    // Run 1: walk 0, 2, 3, 5; then 0 is taken, so 1; from 1 the walk gives 3, taken, so 4.
    // Run 2 carries on from 4: 5, 1, 2, 4; then 0 (walk gave 5); then 3 (walk gave 2).
    EXPECT_EQ(reasonsDealing(6, 2, 12), (std::vector<int32_t>{0, 2, 3, 5, 1, 4, 5, 1, 2, 4, 0, 3}));
}

TEST(ReasonsDealing, MendedPairsUseEveryGroupEvenly) {
    const std::pair<int32_t, int32_t> pairs[] = {{6, 2}, {12, 2}, {12, 3}, {15, 5}};
    for (const auto& [groups, classes] : pairs) {
        for (size_t count = 0; count <= static_cast<size_t>(4 * groups); ++count) {
            const std::vector<int32_t> dealt = reasonsDealing(groups, classes, count);
            ASSERT_EQ(dealt.size(), count);
            std::vector<size_t> sizes(static_cast<size_t>(groups), 0);
            for (const int32_t g : dealt) {
                ASSERT_GE(g, 0);
                ASSERT_LT(g, groups);
                ++sizes[static_cast<size_t>(g)];
            }
            const auto [least, most] = std::minmax_element(sizes.begin(), sizes.end());
            EXPECT_LE(*most - *least, 1u) << groups << "/" << classes << " count " << count;
            if (count >= static_cast<size_t>(groups)) {
                EXPECT_GE(*least, 1u);
            }
        }
        // Each run of G contestants is one of every group, and a longer deal only extends a
        // shorter one (a contestant's group does not depend on who comes after it).
        const size_t count = static_cast<size_t>(3 * groups);
        const std::vector<int32_t> dealt = reasonsDealing(groups, classes, count);
        for (size_t start = 0; start < count; start += static_cast<size_t>(groups)) {
            std::set<int32_t> run(
                dealt.begin() + static_cast<long>(start),
                dealt.begin() + static_cast<long>(start + static_cast<size_t>(groups)));
            EXPECT_EQ(run.size(), static_cast<size_t>(groups));
        }
        const std::vector<int32_t> shorter = reasonsDealing(groups, classes, count - 5);
        EXPECT_TRUE(std::equal(shorter.begin(), shorter.end(), dealt.begin()));
    }
}

TEST(ReasonsDealing, MendedRunFollowsTheWalkWhereItCan) {
    // Inside a run the walk's group is taken whenever it is still free, the walk carrying on
    // from the group actually used.
    const std::pair<int32_t, int32_t> pairs[] = {{6, 2}, {12, 2}, {12, 3}, {15, 5}};
    for (const auto& [groups, classes] : pairs) {
        const int32_t step = reasonsGroupStep(groups, classes);
        const size_t count = static_cast<size_t>(4 * groups);
        const std::vector<int32_t> dealt = reasonsDealing(groups, classes, count);
        std::set<int32_t> used;
        for (size_t i = 0; i < count; ++i) {
            if (i % static_cast<size_t>(groups) == 0)
                used.clear();
            const int32_t walked = i == 0 ? 0 : (dealt[i - 1] + ((i % 2 == 1) ? step : 1)) % groups;
            int32_t expected = walked;
            if (used.count(walked)) {
                expected = 0;
                while (used.count(expected))
                    ++expected;
            }
            EXPECT_EQ(dealt[i], expected) << groups << "/" << classes << " at " << i;
            used.insert(dealt[i]);
        }
    }
}

TEST(ReasonsDealing, NoGroupsDealsNothing) {
    EXPECT_TRUE(reasonsDealing(0, 1, 5).empty());
    EXPECT_TRUE(reasonsDealing(-3, 0, 5).empty());
    EXPECT_EQ(reasonsDealing(4, 0, 5), (std::vector<int32_t>{0, 1, 2, 3, 0}));
}

}  // namespace
}  // namespace scoralis
