/*
 * Splits the reasons groups into page ranges of nearly equal width and counts the slots each page
 * needs, reading the order table through a bounds-checked lookup.
 */
#include "reasons/reasons_pages.h"

#include <algorithm>

#include "model/reasons_order.h"

namespace scoralis {

namespace {
constexpr int32_t kGroupsPerPage = 8;
}

std::vector<ReasonsPage> reasonsGroupPages(int32_t groupCount) {
    const int32_t g = std::max(groupCount, 0);
    if (g <= kGroupsPerPage)
        return {ReasonsPage{0, g}};
    // Both divisions round up. For 17 groups, pages is 24 / 8 = 3 and width is 19 / 3 = 6, giving
    // the ranges 0-6, 6-12 and 12-17, each end excluded.
    const int32_t pages = (g + kGroupsPerPage - 1) / kGroupsPerPage;
    const int32_t width = (g + pages - 1) / pages;
    std::vector<ReasonsPage> result;
    for (int32_t first = 0; first < g; first += width)
        result.push_back(ReasonsPage{first, std::min(first + width, g)});
    return result;
}

int32_t reasonsCell(const ReasonsOrder& order, int64_t slot, int32_t group) {
    if (slot < 0 || group < 0 || static_cast<uint64_t>(slot) >= order.table.size())
        return -1;
    const auto& row = order.table[static_cast<size_t>(slot)];
    return static_cast<size_t>(group) < row.size() ? row[static_cast<size_t>(group)] : -1;
}

int64_t reasonsRowsPrinted(const ReasonsOrder& order, const ReasonsPage& page) {
    const auto rows = static_cast<int64_t>(order.table.size());
    int64_t slot = 0;
    for (; slot < rows; ++slot) {
        bool used = false;
        for (int32_t g = page.firstGroup; g < page.endGroup && !used; ++g)
            used = reasonsCell(order, slot, g) != -1;
        // A slot ends the count only when it is empty in all groups of the page; one occupied
        // group keeps it.
        if (!used)
            break;
    }
    return slot;
}

}  // namespace scoralis
