#pragma once
// The fixed text that states the ranking rules to the officials.

#include "model/report_text.h"

namespace scoralis {

void writeTieBreakersReport(ReportText& report);

}  // namespace scoralis
