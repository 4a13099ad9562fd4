/*
 * Finds the reasons classes of a contest and rotates them over the groups, so neighbouring groups
 * start on different classes when there are at least two.
 */
#include "reasons/reasons_classes.h"

#include "model/contest_document.h"

namespace scoralis {

std::vector<int32_t> reasonsClassIndices(const ContestDocument& doc) {
    std::vector<int32_t> indices;
    for (size_t c = 0; c < doc.classes.size(); ++c)
        if (doc.classes[c].hasReasons)
            indices.push_back(static_cast<int32_t>(c));
    return indices;
}

int32_t reasonsClassForTurn(int32_t pagePosition, int32_t turn, int32_t reasonsClassCount) {
    if (reasonsClassCount <= 0)
        return -1;
    // The sum is taken in 64 bits so it cannot overflow. With 3 classes, position 2 at turn 2
    // gives 4 % 3 = 1; a sum of -1 wraps to 2.
    const int64_t k = (int64_t{pagePosition} + turn) % reasonsClassCount;
    return static_cast<int32_t>(k < 0 ? k + reasonsClassCount : k);
}

}  // namespace scoralis
