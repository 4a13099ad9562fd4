#pragma once
// Totals of every contestant that has scores, sorted by the tie-breaking rule of the report kind.

#include <cstdint>
#include <vector>

#include "model/contest_document.h"
#include "results/report_kind.h"

namespace scoralis {

struct IndividualResult {
    int32_t number = 0;
    int32_t score = 0;         // the kind's total over the chosen classes
    int32_t reasonsTotal = 0;  // reasons over every class with reasons
    int32_t reasonsPlacings =
        0;  // placings over the reasons classes (questions classes for Questions)
    int32_t overallTotal = 0;   // everything over every class
    int32_t chosenReasons = 0;  // reasons (questions for Questions) over the chosen classes
    friend bool operator==(const IndividualResult&, const IndividualResult&) = default;
};

// Strict less-than of the rule: true when a ranks above b.
bool ranksAbove(TieRule rule, const IndividualResult& a, const IndividualResult& b);

// One record per contestant of the score map (named or not), sorted by the rule that
// tieRuleFor(kind, chosenClasses.size(), classes) gives.
std::vector<IndividualResult> rankIndividuals(const ContestDocument& doc, ReportKind kind,
                                              const ChosenClasses& chosenClasses);

// The contestants of the contestant map that have a name.
int32_t namedContestantCount(const ContestDocument& doc);

// A record a High Individual report lists, by its index in the ranked list, with its place.
struct ListedIndividual {
    size_t index = 0;
    int32_t place = 0;
};

// The records the report lists for `count` places (already worked out from the percentage):
// contestants without a name are skipped and use up no place, and the walk stops once the place
// number passes the count, so at least the first named record is listed when it comes first.
std::vector<ListedIndividual> listIndividuals(const ContestDocument& doc,
                                              const std::vector<IndividualResult>& ranked,
                                              int32_t count);

}  // namespace scoralis
