#pragma once
// The Round Assignments report, and the Group Assignments and Round Verification reports that
// share one grid of contestant numbers.

#include <cstdint>

#include "model/contest_document.h"
#include "model/report_text.h"
#include "reports/round_table.h"

namespace scoralis {

// For every class, the group that judges it in each round.
void writeRoundAssignmentsReport(const ContestDocument& doc, ReportText& report);

// round -1: the Group Assignments report; round 0 .. N-1: the Round Verification Report of
// round `round` + 1, each number with the placing letter of the class its group judged then.
void writeGroupAssignmentsReport(const ContestDocument& doc, int32_t round, ReportText& report);

}  // namespace scoralis
