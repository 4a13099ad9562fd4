#include "reasons/reasons_dealing.h"

#include <algorithm>

namespace scoralis {

namespace {

// The walk: after the k-th contestant (k from 1) the group moves on by the step when k is odd
// and by 1 when k is even, wrapping round the groups.
struct Walk {
    int64_t groups;
    int64_t step;
    int64_t group = 0;
    int64_t k = 1;
    void advance() {
        group = (group + (k % 2 == 1 ? step : 1)) % groups;
        ++k;
    }
};

}  // namespace

int32_t reasonsGroupStep(int32_t groups, int32_t reasonsClasses) {
    if (reasonsClasses > 0 && groups > reasonsClasses && groups % reasonsClasses == 0)
        return reasonsClasses;
    return 1;
}

bool reasonsWalkReachesEveryGroup(int32_t groups, int32_t reasonsClasses) {
    if (groups < 1)
        return true;
    // The walk's state is the group and whether k is odd, so it repeats within 2 x G steps.
    Walk walk{groups, reasonsGroupStep(groups, reasonsClasses)};
    std::vector<char> seen(static_cast<size_t>(groups), 0);
    int64_t reached = 0;
    for (int64_t i = 0; i < 2 * int64_t{groups}; ++i) {
        if (!seen[static_cast<size_t>(walk.group)]) {
            seen[static_cast<size_t>(walk.group)] = 1;
            ++reached;
        }
        walk.advance();
    }
    return reached == groups;
}

std::vector<int32_t> reasonsDealing(int32_t groups, int32_t reasonsClasses, size_t count) {
    std::vector<int32_t> dealt;
    if (groups < 1)
        return dealt;
    dealt.reserve(count);
    Walk walk{groups, reasonsGroupStep(groups, reasonsClasses)};
    if (reasonsWalkReachesEveryGroup(groups, reasonsClasses)) {
        for (size_t i = 0; i < count; ++i) {
            dealt.push_back(static_cast<int32_t>(walk.group));
            walk.advance();
        }
        return dealt;
    }
    // Runs of G contestants, each group once per run, so no group stays empty.
    std::vector<char> used(static_cast<size_t>(groups), 0);
    int64_t inRun = 0;
    int64_t lowestFree = 0;  // no group below it is free in this run
    for (size_t i = 0; i < count; ++i) {
        if (inRun == groups) {
            std::fill(used.begin(), used.end(), 0);
            inRun = 0;
            lowestFree = 0;
        }
        if (used[static_cast<size_t>(walk.group)]) {
            while (used[static_cast<size_t>(lowestFree)])
                ++lowestFree;
            walk.group = lowestFree;
        }
        used[static_cast<size_t>(walk.group)] = 1;
        ++inRun;
        dealt.push_back(static_cast<int32_t>(walk.group));
        walk.advance();
    }
    return dealt;
}

}  // namespace scoralis
