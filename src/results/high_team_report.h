#pragma once
// The High Team reports (the four menu reports and the team Custom Report).

#include <cstdint>
#include <string>
#include <vector>

#include "model/contest_document.h"
#include "model/report_text.h"
#include "results/report_kind.h"
#include "results/team_ranking.h"
#include "results/tie_columns.h"

namespace scoralis {

// Replaces the report with the best `count` teams (a percentage of the teams when `percent` is
// set) ranked over `chosenClasses` (class indexes in ascending order), each with its members and
// coach. The menu passes the number of teams, percent off, an empty title and every class index.
void writeHighTeamReport(const ContestDocument& doc, ReportKind kind, int32_t count, bool percent,
                         const std::string& title, const ChosenClasses& chosenClasses,
                         ReportText& report);

// The tie-breaker columns the report prints for the first `count` teams of the ranking, for the
// pages that list the same ranking.
std::vector<TieColumns> teamTieColumns(TieRule rule, const std::vector<TeamResult>& ranked,
                                       size_t count);

}  // namespace scoralis
