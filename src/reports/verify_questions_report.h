#pragma once
// Verify Questions Scores: every named contestant with the questions score of each questions class.

#include "model/contest_document.h"
#include "model/report_text.h"

namespace scoralis {

void writeVerifyQuestionsReport(const ContestDocument& doc, ReportText& report);

}  // namespace scoralis
