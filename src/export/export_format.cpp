/*
 * Maps export names to formats and sends each format to its own exporter. A new format needs a
 * name, a case in writeExport, and a look at the two helpers that treat one format as the
 * exception.
 */
#include "export/export_format.h"

#include "export/csv_export.h"
#include "export/html_site.h"
#include "export/xlsx_export.h"

namespace scoralis {

std::optional<ExportFormat> exportFormatNamed(std::string_view name) {
    if (name == "html")
        return ExportFormat::HtmlSite;
    if (name == "csv")
        return ExportFormat::Csv;
    if (name == "xlsx")
        return ExportFormat::Workbook;
    return std::nullopt;
}

bool exportWritesFolder(ExportFormat format) {
    return format != ExportFormat::Workbook;
}

ExportOutcome writeExport(const ContestDocument& doc, ExportFormat format,
                          const std::string& target, bool force, const ExportProgress& progress) {
    switch (format) {
        case ExportFormat::HtmlSite:
            return exportHtmlSite(doc, target, force, progress);
        case ExportFormat::Csv:
            return exportCsv(doc, target, force, progress);
        case ExportFormat::Workbook:
            // The workbook exporter is not given force.
            return exportXlsx(doc, target, progress);
    }
    // Reached only when the value is none of the enumerators.
    return {false, "Unknown kind of export."};
}

std::string exportEntryPath(ExportFormat format, const std::string& target) {
    if (format != ExportFormat::HtmlSite)
        return target;
    // Both "out" and "out/" give "out/index.html".
    return target + (!target.empty() && target.back() == '/' ? "" : "/") + "index.html";
}

}  // namespace scoralis
