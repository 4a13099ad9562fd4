#pragma once
// How the reasons reports and score sheets split the reasons groups into pages, and how many
// speaking slots each page prints.

#include <cstdint>
#include <vector>

namespace scoralis {

struct ReasonsOrder;

// Groups firstGroup up to but not including endGroup (0-based).
struct ReasonsPage {
    int32_t firstGroup = 0;
    int32_t endGroup = 0;
    int32_t size() const { return endGroup - firstGroup; }
    friend bool operator==(const ReasonsPage&, const ReasonsPage&) = default;
};

// Eight groups or fewer: one page. More: P = ceil(G / 8) pages of W = ceil(G / P) groups, the
// last page the rest. Always at least one page (an empty one when there are no groups).
std::vector<ReasonsPage> reasonsGroupPages(int32_t groupCount);

// The entry at (slot, group), -1 when empty or outside the table.
int32_t reasonsCell(const ReasonsOrder& order, int64_t slot, int32_t group);

// Slots printed for a page: from slot 0 while some group of the page has a contestant there.
int64_t reasonsRowsPrinted(const ReasonsOrder& order, const ReasonsPage& page);

}  // namespace scoralis
