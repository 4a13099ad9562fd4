#pragma once
// Reasons Scores By Team: per team, each member's reasons score per reasons class and total.

#include "model/contest_document.h"
#include "model/report_text.h"

namespace scoralis {

void writeReasonsScoresByTeamReport(const ContestDocument& doc, ReportText& report);

}  // namespace scoralis
