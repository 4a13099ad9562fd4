/*
 * Keeps the reasons table and the per-contestant places in step as teams and contestants change.
 * The table is sized from the number of teams and slots per team, and -1 marks an empty cell.
 * Resetting empties both structures, growing only adds to them, and restoring rebuilds the table
 * from the places. Removal clears one contestant and then compacts the columns, which rewrites
 * slots in both structures.
 */
#include "model/reasons_order.h"

#include <algorithm>

#include "model/contest_document.h"

namespace scoralis {

namespace {

std::vector<int32_t> emptyRow(const ContestDocument& doc) {
    return std::vector<int32_t>(static_cast<size_t>(std::max(doc.settings.numReasonsGroups, 0)),
                                -1);
}

bool inTable(const ReasonsOrder& order, const ReasonsPlace& place) {
    // Negative indexes must be ruled out first, because the casts below would turn them into huge
    // sizes.
    if (place.reasonsSlot < 0 || place.reasonsGroup < 0)
        return false;
    if (static_cast<size_t>(place.reasonsSlot) >= order.table.size())
        return false;
    return static_cast<size_t>(place.reasonsGroup) < order.table[place.reasonsSlot].size();
}

}  // namespace

int64_t reasonsTableRows(const ContestDocument& doc) {
    // Widened before multiplying, with a negative slot count taken as 0, so callers can cast the
    // result to size_t; 3 teams of 4 slots give 12 rows.
    return static_cast<int64_t>(doc.teams.size()) * std::max(doc.settings.totalNumPerTeam, 0);
}

void resetReasonsOrder(ContestDocument& doc) {
    ReasonsOrder& order = doc.reasonsOrder;
    order.table.assign(static_cast<size_t>(reasonsTableRows(doc)), emptyRow(doc));
    order.places.clear();
    for (const auto& [number, contestant] : doc.contestants)
        order.places[number] = ReasonsPlace{};
}

void growReasonsOrder(ContestDocument& doc) {
    ReasonsOrder& order = doc.reasonsOrder;
    const auto rows = static_cast<size_t>(reasonsTableRows(doc));
    while (order.table.size() < rows)
        order.table.push_back(emptyRow(doc));
    // try_emplace leaves existing places alone and adds an unplaced entry for a contestant that
    // has none.
    for (const auto& [number, contestant] : doc.contestants)
        order.places.try_emplace(number);
}

void removeFromReasonsOrder(ContestDocument& doc, int32_t number) {
    ReasonsOrder& order = doc.reasonsOrder;
    auto it = order.places.find(number);
    if (it != order.places.end()) {
        if (it->second.placed() && inTable(order, it->second)) {
            int32_t& cell = order.table[it->second.reasonsSlot][it->second.reasonsGroup];
            // After restoreReasonsOrder the cell may belong to another contestant with the same
            // stored place, who must not be wiped out.
            if (cell == number)
                cell = -1;
        }
        it->second = ReasonsPlace{};
    }
    compactReasonsOrder(doc);
}

void restoreReasonsOrder(ContestDocument& doc) {
    ReasonsOrder& order = doc.reasonsOrder;
    // The table gets its full size first, since inTable checks each place against it.
    order.table.assign(static_cast<size_t>(reasonsTableRows(doc)), emptyRow(doc));
    for (const auto& [number, contestant] : doc.contestants) {
        ReasonsPlace& place = order.places[number];
        if (!place.placed() || !inTable(order, place)) {
            place = ReasonsPlace{};
            continue;
        }
        // A later contestant claiming the same cell takes it; the earlier keeps its stored place.
        order.table[place.reasonsSlot][place.reasonsGroup] = number;
    }
}

void compactReasonsOrder(ContestDocument& doc) {
    ReasonsOrder& order = doc.reasonsOrder;
    const size_t rows = order.table.size();
    size_t groups = 0;
    for (const auto& row : order.table)
        groups = std::max(groups, row.size());
    for (size_t g = 0; g < groups; ++g) {
        // next is the slot to fill and never passes s, so no unread number is overwritten. A
        // column 101, -1, 103 becomes 101, 103, -1.
        size_t next = 0;
        for (size_t s = 0; s < rows; ++s) {
            if (g >= order.table[s].size())
                continue;
            const int32_t number = order.table[s][g];
            if (number == -1)
                continue;
            // Clearing comes before writing: when next equals s both touch the same cell, and the
            // number has to survive.
            order.table[s][g] = -1;
            order.table[next][g] = number;
            auto place = order.places.find(number);
            // Only the contestant that owns the cell moves with it (see restoreReasonsOrder).
            if (place != order.places.end() &&
                place->second.reasonsGroup == static_cast<int32_t>(g) &&
                place->second.reasonsSlot == static_cast<int32_t>(s))
                place->second.reasonsSlot = static_cast<int32_t>(next);
            ++next;
        }
    }
}

std::vector<int32_t> reasonsGroupMembers(const ReasonsOrder& order, int32_t group) {
    std::vector<int32_t> members;
    if (group < 0)
        return members;
    for (const auto& row : order.table)
        if (static_cast<size_t>(group) < row.size() && row[group] != -1)
            members.push_back(row[group]);
    return members;
}

ReasonsPlace reasonsPlaceOf(const ReasonsOrder& order, int32_t number) {
    const auto it = order.places.find(number);
    return it == order.places.end() ? ReasonsPlace{} : it->second;
}

}  // namespace scoralis
