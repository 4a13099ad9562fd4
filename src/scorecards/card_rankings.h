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
#include "results/individual_ranking.h"
#include "results/report_kind.h"
#include "results/team_ranking.h"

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

// The pieces of the two above, for a caller that has made the rankings already.

// The records a High Individual or Custom report lists of a ranking: numToReport places, or that
// percentage of the named contestants with reportPercent.
std::vector<ListedIndividual> reportListing(const ContestDocument& doc,
                                            const std::vector<IndividualResult>& ranked);
// The places such a list gives.
CardRanking cardRanking(std::string label, const std::vector<IndividualResult>& ranked,
                        const std::vector<ListedIndividual>& listed);
// Every ranked contestant's score.
std::unordered_map<int32_t, int32_t> cardTotals(const std::vector<IndividualResult>& ranked);
// The places and totals of the four High Team rankings over every class, given by kind index.
TeamRankings cardTeamRankings(const std::vector<std::vector<TeamResult>>& ranked);

}  // namespace scoralis
