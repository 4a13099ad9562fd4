#pragma once
// The Reasons Order report, and its form with room assignments.

#include "model/contest_document.h"
#include "model/report_text.h"

namespace scoralis {

// Replaces the report with the speaking order of every reasons group, the contestants not yet
// assigned and each group's order of reasons classes. withRooms gives the wider form with room
// boxes and the class order as a grid.
void writeReasonsOrderReport(const ContestDocument& doc, bool withRooms, ReportText& report);

}  // namespace scoralis
