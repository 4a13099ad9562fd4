#pragma once
// The reasons score sheet and the reasons score verification sheet of one reasons class.

#include <cstdint>

#include "model/contest_document.h"
#include "model/report_text.h"

namespace scoralis {

// Replaces the report with the sheet of class classIndex (0-based): every group's speakers with a
// blank for the reasons score, or (verification) with the reasons score entered. Leaves the
// report as it was when the reasons order table has no rows or there is no such class.
void writeReasonsScoreSheet(const ContestDocument& doc, int32_t classIndex, bool verification,
                            ReportText& report);

}  // namespace scoralis
