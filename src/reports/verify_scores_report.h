#pragma once
// Verify Letter Scores: every named contestant, group by group, with the placing letter entered
// for each class.

#include "model/contest_document.h"
#include "model/report_text.h"

namespace scoralis {

void writeVerifyScoresReport(const ContestDocument& doc, ReportText& report);

}  // namespace scoralis
