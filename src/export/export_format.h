#pragma once
// The kinds of export, as the batch tool names them and the desktop offers them.

#include <optional>
#include <string>
#include <string_view>

#include "export/export_outcome.h"
#include "model/contest_document.h"

namespace scoralis {

enum class ExportFormat { HtmlSite, Csv, Workbook };

// "html", "csv" or "xlsx"; nothing for any other name.
std::optional<ExportFormat> exportFormatNamed(std::string_view name);

// The site and the CSV files fill a folder; the workbook is one file.
bool exportWritesFolder(ExportFormat format);

// Writes the export to target; force lets a folder export replace an earlier one.
ExportOutcome writeExport(const ContestDocument& doc, ExportFormat format,
                          const std::string& target, bool force,
                          const ExportProgress& progress = {});

// What to open to look at a finished export: the site's index.html, else the target itself.
std::string exportEntryPath(ExportFormat format, const std::string& target);

}  // namespace scoralis
