#pragma once
// The results as one workbook: the scores, individuals and teams sheets and a sheet per category
// ranking, numbers stored as numbers.

#include <string>

#include "export/export_outcome.h"
#include "model/contest_document.h"

namespace scoralis {

// Writes the workbook to file, replacing it whole or leaving it as it was.
ExportOutcome exportXlsx(const ContestDocument& doc, const std::string& file,
                         const ExportProgress& progress = {});

}  // namespace scoralis
