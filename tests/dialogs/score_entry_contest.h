#pragma once
// A small contest for the score-entry dialog tests, and a host wired to a fake session.

#include <memory>
#include <string>
#include <vector>

#include "model/contest_document.h"
#include "platform/memory_dialog_host.h"
#include "support/fake_services.h"

namespace scoralis::testing {

inline void addContestant(ContestDocument& doc, int32_t number, const std::string& name) {
    doc.contestants[number] = Contestant{number, name, groupLetterOf(doc.settings, number)};
}

// Five groups from 101: 101..115 are named ("C103" and so on), except 108, a vacant slot.
// Classes: 1 placings only (official B, cuts 3,2,1), 2 with reasons (official A, cuts 2,2,2),
// 3 with questions (official X, cuts 1,5,1).
inline void fillScoreEntryContest(ContestDocument& doc) {
    for (int32_t n = 101; n <= 115; ++n)
        addContestant(
            doc, n,
            n == 108 ? "" : std::string(1, groupLetterOf(doc.settings, n)) + std::to_string(n));
    doc.classes = {
        {"Angus Heifers", false, false, 'B', {3, 2, 1}, 0},
        {"Market Lambs", true, false, 'A', {2, 2, 2}, 0},
        {"Boer Does", false, true, 'X', {1, 5, 1}, 0},
    };
}

// An empty reasons table of the given size, every contestant unplaced.
inline void emptyReasonsTable(ContestDocument& doc, size_t rows, size_t groups) {
    doc.reasonsOrder.table.assign(rows, std::vector<int32_t>(groups, -1));
    doc.reasonsOrder.places.clear();
    for (const auto& [number, contestant] : doc.contestants)
        doc.reasonsOrder.places[number] = {};
}

inline void placeForReasons(ContestDocument& doc, int32_t number, int32_t group, int32_t slot) {
    doc.reasonsOrder.table[static_cast<size_t>(slot)][static_cast<size_t>(group)] = number;
    doc.reasonsOrder.places[number] = ReasonsPlace{group, slot};
}

// The messages shown so far as "caption: text", and forgets them.
inline std::vector<std::string> takeMessages(FakeMessages& messages) {
    std::vector<std::string> out;
    for (const auto& m : messages.shown)
        out.push_back(m.caption + ": " + m.text);
    messages.shown.clear();
    return out;
}

}  // namespace scoralis::testing
