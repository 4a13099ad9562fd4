#pragma once
// One subcommand per report of the catalogue under a command that runs reports (`report`,
// `pages`): REPORT CONTEST.scl with the report's own options and the command's extra ones.

#include <functional>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "reports/report_catalog.h"

namespace scoralis::cli {

struct ReportCall {
    const ReportEntry& entry;
    const std::string& contestPath;
    ReportArgs& options;  // the report's own options
    ReportArgs& extra;    // the command's extra ones
};

// `usageFor(nullptr, reason)` is the command's usage before a report is named.
using ReportUsage = std::function<std::string(const ReportEntry*, const std::string& reason)>;

// Adds `command` (REPORT CONTEST.scl [options]) with a subcommand for every report.
void addReportSubcommands(CLI::App& parent, const std::string& command,
                          const std::string& description,
                          const std::vector<ReportOption>& extraOptions, ReportUsage usageFor,
                          std::function<int(ReportCall&)> run);

}  // namespace scoralis::cli
