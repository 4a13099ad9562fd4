#pragma once
// The reasons classes of a contest and the order in which each reasons group takes them.

#include <cstdint>
#include <vector>

namespace scoralis {

struct ContestDocument;

// Indices of the classes whose reasons flag is set, in class order.
std::vector<int32_t> reasonsClassIndices(const ContestDocument& doc);

// The index into the list of reasons classes that the group standing at pagePosition (0-based)
// among the groups printed together takes at turn (0-based): (pagePosition + turn) mod count.
// -1 when there are no reasons classes.
int32_t reasonsClassForTurn(int32_t pagePosition, int32_t turn, int32_t reasonsClassCount);

}  // namespace scoralis
