#pragma once
// Verify Placings By Team: per team, the official placing and cuts of each class, then each
// member's placing score and placing, so a placing stands under the one it is scored against.

#include "model/contest_document.h"
#include "model/report_text.h"

namespace scoralis {

void writeVerifyPlacingsByTeamReport(const ContestDocument& doc, ReportText& report);

}  // namespace scoralis
