#pragma once
// Every ranking a score card quotes, worked out once for all the cards of a run: the place each
// contestant or team has in it, as the matching report numbers them, and the totals by kind.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/contest_document.h"
#include "results/report_kind.h"

namespace scoralis {

inline constexpr std::array<ReportKind, 4> kCardKinds = {
    ReportKind::Overall, ReportKind::Placings, ReportKind::Reasons, ReportKind::Questions};

// One ranking and the place of everybody it lists; nobody else has a place in it.
struct CardRanking {
    std::string label;  // "High Individual Overall", "Category Beef" (its Custom report)
    std::unordered_map<int32_t, int32_t> places;  // contestant number -> place
};

struct IndividualRankings {
    // The four High Individual reports as the menu runs them, then one Custom report (Overall,
    // numToReport, reportPercent) per category the Custom Report offers.
    std::vector<CardRanking> rankings;
    // The kind's total over every class, for every contestant with scores (by kind index).
    std::array<std::unordered_map<int32_t, int32_t>, 4> totals;
};

IndividualRankings rankIndividualsForCards(const ContestDocument& doc);

struct TeamRankings {
    // Place in each High Team report from the menu (which lists every team), by kind index.
    std::array<std::unordered_map<std::string, int32_t>, 4> places;
    std::array<std::unordered_map<std::string, int32_t>, 4> totals;
};

TeamRankings rankTeamsForCards(const ContestDocument& doc);

// Every class index in order, as the menu reports pass them.
ChosenClasses everyClassIndex(const ContestDocument& doc);

}  // namespace scoralis
