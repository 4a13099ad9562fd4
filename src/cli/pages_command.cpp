// `pages`: the printed pages of a report as text, exactly as Print lays them out.
#include "cli/cli_session.h"
#include "cli/commands.h"
#include "cli/report_subcommands.h"
#include "platform/print_layout.h"
#include "reports/report_invocation.h"

namespace scoralis::cli {

namespace {

// Far more than any sheet holds; it keeps the text output bounded.
constexpr long long kMostLinesPerPage = 10000;

// Kept apart from the report's own options: the values of these arrive in call.extra, those of the
// report in call.options.
const std::vector<ReportOption> kPageOptions = {
    {"--lines-per-page", true, "L"},
    {"--small", false, ""},
    {"--printed-at", true, "TEXT"},
};

// With no entry the report is not known yet, so the word REPORT stands for it and [options] is
// added. A reason comes last, in brackets.
std::string pagesUsage(const ReportEntry* entry, const std::string& reason) {
    return "scoralis-cli pages " + (entry ? reportOptionsUsage(*entry) : std::string("REPORT")) +
           " CONTEST.scl --lines-per-page L [--small] [--printed-at TEXT]" +
           (entry ? "" : " [options]") + (reason.empty() ? "" : " (" + reason + ")");
}

int runPages(ReportCall& call) {
    const std::string* lines = call.extra.value("--lines-per-page");
    const auto linesPerPage = lines ? parseWholeNumber(*lines) : std::nullopt;
    // A missing option, text that is no number and a number out of range all end here, before the
    // contest is opened. The upper bound also keeps the later cast to int free of overflow.
    if (!linesPerPage || *linesPerPage < 1 || *linesPerPage > kMostLinesPerPage)
        return usage(pagesUsage(&call.entry, "--lines-per-page must be 1 to 10000"));
    const bool small = call.extra.flags.count("--small") > 0;
    const std::string* given = call.extra.value("--printed-at");
    const std::string printedAt = given ? *given : printedAtNow();

    CliSession cli;
    if (!cli.open(call.contestPath))
        return 1;
    // A report that turns down its options counts as wrong usage and returns 2, unlike a contest
    // that does not open, which returns 1.
    if (auto error = call.entry.run(cli.document, call.options, cli.report))
        return usage(pagesUsage(&call.entry, *error));
    const auto& settings = cli.document.settings;
    const PrintHeading heading{settings.contestName, settings.contestDate, settings.divisionName,
                               printedAt};
    // The report is complete in the session's buffer by now; the layout works on its finished
    // text, so the report itself needs no knowledge of pages.
    writeOut(formatPrintedPages(
        layoutPrintedPages(cli.report.text(), heading, static_cast<int>(*linesPerPage), small)));
    return 0;
}

}  // namespace

void addPagesCommand(CLI::App& app) {
    addReportSubcommands(app, "pages", "the printed pages of a report as text", kPageOptions,
                         pagesUsage, runPages);
}

}  // namespace scoralis::cli
