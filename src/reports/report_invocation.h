#pragma once
// A report named on a command line with its contest file and options, as the batch tool's
// report and pages commands and the desktop program's print command take them.

#include <optional>
#include <string>
#include <vector>

#include "reports/report_catalog.h"

namespace scoralis {

struct ReportInvocation {
    const ReportEntry* entry = nullptr;
    std::string contestPath;
    ReportArgs options;  // the report's own options and the extra ones of the command
};

struct InvocationError {
    std::string message;  // "unknown option --x", "no report \"x\"", or empty for a bare usage
};

// args: REPORT CONTEST.scl [options], options being the report's own and `extra`.
std::optional<InvocationError> parseReportInvocation(const std::vector<std::string>& args,
                                                     const std::vector<ReportOption>& extra,
                                                     ReportInvocation& out);

// "REPORT [--opt N] ..." for the usage text of one report.
std::string reportOptionsUsage(const ReportEntry& entry);

}  // namespace scoralis
