#pragma once
// Every score of every team member on one grid, with per-class statistics at the end.

#include <string>

#include "model/contest_document.h"
#include "model/report_text.h"

namespace scoralis {

void writeTotalSummaryReport(const ContestDocument& doc, ReportText& report);

// Appends the four heading lines (blank, category names, column labels, rule).
void writeSummaryHeadings(const ContestDocument& doc, ReportText& report);

// Rounds half up on the first decimal, caps at 99 so every cell keeps two digits.
int32_t displayRound(double x);

}  // namespace scoralis
