/*
 * Lists contestant numbers in keying order, either by filtering the contestants map, whose key
 * order already gives ascending numbers, or by reading down one column of the reasons table.
 */
#include "model/group_walk.h"

namespace scoralis {

std::vector<int32_t> groupLetterMembers(const ContestDocument& doc, char letter) {
    std::vector<int32_t> members;
    for (const auto& [number, contestant] : doc.contestants)
        if (contestant.group == letter && !contestant.name.empty())
            members.push_back(number);
    return members;
}

std::vector<int32_t> reasonsColumnWalk(const ReasonsOrder& order, int32_t group) {
    std::vector<int32_t> walk;
    if (group < 0)
        return walk;
    const auto cell = [&](size_t slot) {
        const auto& row = order.table[slot];
        // A row too short for this group reads as an empty cell.
        return static_cast<size_t>(group) < row.size() ? row[static_cast<size_t>(group)] : -1;
    };
    size_t slot = 0;
    if (slot < order.table.size() && cell(slot) == -1)
        slot = 1;
    // A column of -1, 104, 107, -1, 109 yields 104, 107.
    for (; slot < order.table.size() && cell(slot) != -1; ++slot)
        walk.push_back(cell(slot));
    return walk;
}

}  // namespace scoralis
