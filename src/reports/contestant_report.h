#pragma once
// The Contestant Report: every named contestant in number order with group letter and team.

#include "model/contest_document.h"
#include "model/report_text.h"

namespace scoralis {

void writeContestantReport(const ContestDocument& doc, ReportText& report);

}  // namespace scoralis
