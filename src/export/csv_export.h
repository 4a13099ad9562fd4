#pragma once
// The results as CSV files for other programs: scores.csv, individuals.csv and teams.csv in
// UTF-8 with a header row.

#include <string>

#include "export/export_outcome.h"
#include "model/contest_document.h"

namespace scoralis {

// Writes the three files into folder (refusing an existing non-empty folder unless force); a
// failure leaves the folder as it was.
ExportOutcome exportCsv(const ContestDocument& doc, const std::string& folder, bool force,
                        const ExportProgress& progress = {});

}  // namespace scoralis
