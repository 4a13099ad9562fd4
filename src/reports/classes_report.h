#pragma once
// The Classes Report and the Official Placings report: every class in stored order.

#include "model/contest_document.h"
#include "model/report_text.h"

namespace scoralis {

// The 11-character tag that says whether a class has reasons and/or questions.
const char* classTag(const ContestClass& cls);

// officialPlacings false: the Classes Report; true: the Official Placings report.
void writeClassesReport(const ContestDocument& doc, bool officialPlacings, ReportText& report);

}  // namespace scoralis
