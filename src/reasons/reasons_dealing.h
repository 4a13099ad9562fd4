#pragma once
// Which reasons group each reasons taker is dealt to. The group of a contestant depends only on
// its position among the named contestants, the number of groups and the number of reasons
// classes; the speaking order inside a group is drawn separately.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace scoralis {

// The group step: the number of reasons classes when there are more groups than classes and the
// groups are a multiple of them, else 1.
int32_t reasonsGroupStep(int32_t groups, int32_t reasonsClasses);

// Whether the walk (alternate jumps of the step and of 1, from group 0) ever reaches every group.
bool reasonsWalkReachesEveryGroup(int32_t groups, int32_t reasonsClasses);

// The groups of the first `count` contestants in dealing order. Where the walk reaches every
// group it is followed as it is; where it would leave groups empty for good, contestants are dealt
// in runs of `groups`, each taking the walk's group unless the run already used it, and then the
// lowest-numbered group the run has not used, the walk carrying on from the group taken.
// Empty when groups < 1.
std::vector<int32_t> reasonsDealing(int32_t groups, int32_t reasonsClasses, size_t count);

}  // namespace scoralis
