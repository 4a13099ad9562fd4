#include <cstdio>

#include "cli/cli_session.h"
#include "cli/commands.h"
#include "platform/report_invocation.h"
#include "reports/report_catalog.h"

namespace scoralis::cli {

void writeOut(const std::string& bytes) {
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
    std::fflush(stdout);
}

int usage(const std::string& text) {
    std::fprintf(stderr, "usage: %s\n", text.c_str());
    return 2;
}

namespace {

std::string reportUsage(const ReportEntry& entry) {
    return "scoralis-cli report " + reportOptionsUsage(entry) + " CONTEST.scl";
}

}  // namespace

int runReport(const Args& args) {
    const std::string generic = "scoralis-cli report REPORT CONTEST.scl [options]";
    ReportInvocation call;
    if (const auto error = parseReportInvocation(args, {}, call)) {
        if (!call.entry)
            return usage(generic + " (" +
                         (args.empty() ? "--help lists the reports" : error->message) + ")");
        return usage(reportUsage(*call.entry) +
                     (error->message.empty() ? "" : " (" + error->message + ")"));
    }

    CliSession cli;
    if (!cli.open(call.contestPath))
        return 1;
    if (auto error = call.entry->run(cli.document, call.options, cli.report))
        return usage(reportUsage(*call.entry) + " (" + *error + ")");
    writeOut(cli.report.text());
    return 0;
}

}  // namespace scoralis::cli
