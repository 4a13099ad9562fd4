#pragma once
// The High Individual reports (the four menu reports and the individual Custom Report).

#include <cstdint>
#include <string>
#include <vector>

#include "model/contest_document.h"
#include "model/report_text.h"
#include "results/individual_ranking.h"
#include "results/report_kind.h"
#include "results/tie_columns.h"

namespace scoralis {

// Replaces the report with the best `count` named contestants (a percentage of the named
// contestants when `percent` is set) ranked over `chosenClasses` (class indexes in ascending
// order), with tie-breaker columns where a contestant ties a neighbour. The menu passes
// numToReport, reportPercent, an empty title and every class index.
void writeHighIndividualReport(const ContestDocument& doc, ReportKind kind, int32_t count,
                               bool percent, const std::string& title,
                               const ChosenClasses& chosenClasses, ReportText& report);

// The tie-breaker columns the report prints on each listed line, for the pages that list the same
// ranking.
std::vector<TieColumns> listedTieColumns(const ContestDocument& doc, TieRule rule,
                                         const std::vector<IndividualResult>& ranked,
                                         const std::vector<ListedIndividual>& listed);

}  // namespace scoralis
