#pragma once
// The results as one workbook: the scores, individuals and teams sheets and a sheet per category
// ranking, numbers stored as numbers.

#include <string>

#include "export/export_outcome.h"
#include "model/contest_document.h"

namespace scoralis {

// Writes the workbook to file, replacing it whole or leaving it as it was. An existing file is
// replaced only when it is a workbook this program wrote (see isOurWorkbook): never the contest
// file, nor any other file, through a link or not.
ExportOutcome exportXlsx(const ContestDocument& doc, const std::string& file,
                         const ExportProgress& progress = {});

// Whether the file at `path` (links followed) is a workbook as this program wrote it: the zip
// archive's comment names the program and a fingerprint of the archive before it, so a workbook
// changed since (saved again by a spreadsheet program) is not ours any more.
bool isOurWorkbook(const std::string& path);

}  // namespace scoralis
