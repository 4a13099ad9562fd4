#pragma once
// The desktop's words for an import or a merge: the counts before Apply ("would be added") and
// after it, with "1 row" and "2 rows", and the preview's table, one value a line.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "model/contest_document.h"
#include "stations/score_import.h"
#include "stations/station_merge.h"

namespace scoralis {

using PreviewRow = std::vector<std::string>;

// "1 row" / "2 rows".
std::string countOf(size_t count, const char* one, const char* many);

// The import's preview of `fileName`: what Apply would do, or why nothing can be stored.
std::string importPreviewCounts(const std::string& fileName, const ScoreImportPlan& plan);
// After Apply: "42 rows read, 0 scores added, 2 changed, 61 already equal".
std::string importDoneSummary(const ScoreImportPlan& plan);
// Line, outcome, details: every refused row and every value that would be added or changed, in
// line order. A file refused for its header has no rows: the counts say why.
extern const std::vector<std::string> kImportPreviewHeaders;
std::vector<PreviewRow> importPreviewRows(const ContestDocument& doc, const ScoreImportPlan& plan);

// The merge's preview of `stations` station files and after Apply.
std::string mergePreviewCounts(size_t stations, const MergePlan& plan);
std::string mergeDoneSummary(size_t stations, const MergePlan& plan);
// "1 station file refused: its setup differs from this contest's or it cannot be read. ..."
std::string mergeRefusedCounts(size_t refused);
// Outcome, file, what, value: each conflict as one line per file that holds a value, then each
// value that would be added or changed with the station file it comes from. `names` are the
// files' names as shown (files[0] the contest open).
extern const std::vector<std::string> kMergePreviewHeaders;
std::vector<PreviewRow> mergePreviewRows(const std::vector<MergeFile>& files,
                                         const std::vector<std::string>& names,
                                         const MergePlan& plan, std::optional<size_t> preferred);
// A station refused before merging: its name and why.
PreviewRow mergeRefusedRow(const std::string& name, const std::string& why);

// The names the files are shown by: the file name alone, or the whole path where two files in
// different folders share a name.
std::vector<std::string> shownFileNames(const std::vector<std::string>& paths);

}  // namespace scoralis
