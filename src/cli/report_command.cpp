/*
 * Prints a report to standard output and defines the two output helpers that other commands use as
 * well, one for result bytes and one for usage errors. A report is built in the session's buffer
 * and sent out only once it has succeeded, so a refused option leaves standard output empty.
 */
#include <cstdio>

#include "cli/cli_session.h"
#include "cli/commands.h"
#include "cli/report_subcommands.h"
#include "reports/report_invocation.h"

namespace scoralis::cli {

void writeOut(const std::string& bytes) {
    // Written by size, so a zero byte in the text does not cut the output short.
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
    std::fflush(stdout);
}

int usage(const std::string& text) {
    std::fprintf(stderr, "usage: %s\n", text.c_str());
    return 2;
}

namespace {

std::string reportUsage(const ReportEntry* entry, const std::string& reason) {
    if (!entry)
        return "scoralis-cli report REPORT CONTEST.scl [options] (" +
               (reason.empty() ? "--help lists the reports" : reason) + ")";
    return "scoralis-cli report " + reportOptionsUsage(*entry) + " CONTEST.scl" +
           (reason.empty() ? "" : " (" + reason + ")");
}

int runReport(ReportCall& call) {
    CliSession cli;
    if (!cli.open(call.contestPath))
        return 1;
    if (auto error = call.entry.run(cli.document, call.options, cli.report))
        return usage(reportUsage(&call.entry, *error));
    writeOut(cli.report.text());
    return 0;
}

}  // namespace

void addReportCommand(CLI::App& app) {
    addReportSubcommands(app, "report", "write a report to standard output", {}, reportUsage,
                         runReport);
}

}  // namespace scoralis::cli
