#pragma once
// The Custom Report as the batch tool runs it: options that stand for what the dialog's OK reads.

#include <optional>
#include <string>

#include "model/contest_document.h"
#include "model/report_text.h"
#include "reports/report_catalog.h"
#include "results/report_kind.h"

namespace scoralis {

// The options of "scoralis-cli report custom".
std::vector<ReportOption> customReportOptions();

// Runs the individual or team report the dialog would run with these choices; a usage error
// (an unknown kind or category, a class number out of range) comes back as its message.
std::optional<std::string> runCustomReport(const ContestDocument& doc, const ReportArgs& args,
                                           ReportText& report);

// The categories the dialog offers: the contest's, or "none" when it has none.
std::vector<Category> customReportCategories(const ContestDocument& doc);

// The classes choosing a category selects, as OK passes them on (the first 50 in class order).
ChosenClasses categoryClasses(const ContestDocument& doc, size_t categoryIndex);

// The count box as the dialog reads it: an unsigned decimal number, anything else 0.
int32_t readCountText(const std::string& text);

}  // namespace scoralis
