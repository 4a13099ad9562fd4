#pragma once
// Which contestant speaks in which reasons group (room) and at which position.

#include <cstdint>
#include <map>
#include <vector>

namespace scoralis {

struct ContestDocument;

struct ReasonsPlace {
    int32_t reasonsGroup = -1;
    int32_t reasonsSlot = -1;
    bool placed() const { return reasonsGroup != -1 && reasonsSlot != -1; }
    friend bool operator==(const ReasonsPlace&, const ReasonsPlace&) = default;
};

// table[slot][group] holds a contestant number or -1; places holds every contestant's place.
// The two are kept in step: places[n] = (g, s), both not -1, exactly when table[s][g] = n.
struct ReasonsOrder {
    std::vector<std::vector<int32_t>> table;
    std::map<int32_t, ReasonsPlace> places;
    friend bool operator==(const ReasonsOrder&, const ReasonsOrder&) = default;
};

// The most reasons groups Setup Contest takes. The table holds this many cells for every team
// slot, so far more would exhaust memory, and the contest file would no longer read back.
inline constexpr int32_t kMostReasonsGroups = 100;

// Rows the table is built or grown to: one per possible team member.
int64_t reasonsTableRows(const ContestDocument& doc);

// Empty table of the full size; every contestant unplaced.
void resetReasonsOrder(ContestDocument& doc);
// Adds empty rows up to the full size; never removes rows.
void growReasonsOrder(ContestDocument& doc);
// Takes a contestant out of the order, then closes up the groups.
void removeFromReasonsOrder(ContestDocument& doc, int32_t number);
// Rebuilds the table from the places read from a file. A place outside the table, or with only
// one of its two values set, leaves the contestant unplaced.
void restoreReasonsOrder(ContestDocument& doc);
// Moves the contestants of every group up to slots 0, 1, 2, ... in their order.
void compactReasonsOrder(ContestDocument& doc);
// The contestant numbers of a group in speaking order.
std::vector<int32_t> reasonsGroupMembers(const ReasonsOrder& order, int32_t group);
// The place of a contestant, (-1, -1) when it has none; never creates an entry.
ReasonsPlace reasonsPlaceOf(const ReasonsOrder& order, int32_t number);

}  // namespace scoralis
