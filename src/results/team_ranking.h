#pragma once
// Team totals over each team's best regular members, sorted by the rules of the individuals.

#include <cstdint>
#include <string>
#include <vector>

#include "model/contest_document.h"
#include "results/report_kind.h"

namespace scoralis {

struct MemberValues {
    int32_t score = 0;
    int32_t reasonsTotal = 0;
    int32_t reasonsPlacings = 0;  // over the reasons classes, for every kind
    int32_t chosenReasons = 0;    // reasons over the chosen classes that have reasons
    int32_t overallTotal = 0;
};

struct TeamResult {
    std::string name;
    int32_t score = 0;
    int32_t reasonsTotal = 0;
    int32_t reasonsPlacings = 0;
    int32_t overallTotal = 0;
    int32_t chosenReasons = 0;
    friend bool operator==(const TeamResult&, const TeamResult&) = default;
};

// One contestant's values over every class of the contest.
MemberValues memberValues(const ContestDocument& doc, ReportKind kind,
                          const std::vector<char>& chosen, int32_t number);

// The first `count` positions (at most scores.size()) of 0..scores.size()-1 ordered by score,
// highest first, by the exchange sort whose handling of equal scores decides which of two tied
// members counts.
std::vector<int32_t> countingMembers(const std::vector<int32_t>& scores, int32_t count);

// The member values of a team's regular slots (in slot order) and the slots that count, best
// first; nobody counts when the team has fewer regular slots than numToScore.
struct ScoredMembers {
    std::vector<MemberValues> values;
    std::vector<int32_t> counting;
};
ScoredMembers scoreTeamMembers(const ContestDocument& doc, const Team& team, ReportKind kind,
                               const std::vector<char>& chosen);

// One record per team in team-name order, then sorted by the rule of the kind and selection.
std::vector<TeamResult> rankTeams(const ContestDocument& doc, ReportKind kind,
                                  const ChosenClasses& chosenClasses);

}  // namespace scoralis
