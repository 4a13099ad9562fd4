#pragma once
// The zero reports: contestants with a score of 0 somewhere, to check against the cards.

#include "model/contest_document.h"
#include "model/report_text.h"

namespace scoralis {

// A placing score of 0 in some class (a class without an entered placing counts), marked "-@-".
void writeZeroScoresReport(const ContestDocument& doc, ReportText& report);
// A reasons score of 0 in some reasons class.
void writeZeroReasonsReport(const ContestDocument& doc, ReportText& report);
// A questions score of 0 in some questions class.
void writeZeroQuestionsReport(const ContestDocument& doc, ReportText& report);

}  // namespace scoralis
