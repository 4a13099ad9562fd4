// scoralis-cli: the contest tabulator without a window, for scripts, tests and batch work.

#include <cstdio>
#include <new>
#include <string>

#include "cli/command_line.h"
#include "cli/commands.h"
#include "platform/huge_page_heap.h"
#include "reports/report_catalog.h"
#include "reports/report_invocation.h"
#include "version.h"

namespace {

using namespace scoralis;
using namespace scoralis::cli;

// The reports, for the end of --help.
std::string reportList() {
    std::string text = "reports (scoralis-cli report REPORT --help shows one):\n";
    for (const auto& entry : reportCatalog().entries()) {
        const std::string line = "  " + reportOptionsUsage(entry);
        char row[512];
        std::snprintf(row, sizeof row, "%-60s %s\n", line.c_str(), entry.title.c_str());
        text += row;
    }
    return text;
}

}  // namespace

// Running out of memory ends a command with one line and exit code 1, never an abort.
int main(int argc, char** argv) try {
    growHeapInHugePages(size_t{64} << 20);
    CLI::App app{"The contest tabulator without a window, for scripts, tests and batch work.",
                 "scoralis-cli"};
    app.set_version_flag("--version", kVersionLine, "print the version and exit");
    app.require_subcommand(0, 1);

    // The commands, in the order --help lists them; a new command adds its line at the end.
    addReportCommand(app);
    addCheckCommand(app);
    addRescoreCommand(app);
    addPagesCommand(app);
    addDialogCommand(app);
    addGenerateReasonsOrderCommand(app);
    addVersionsCommand(app);
    addRestoreCommand(app);
    addExportCommand(app);
    addImportScoresCommand(app);
    addMergeCommand(app);
    addServeCommand(app);
    addReadCardsCommand(app);

    // Set after the commands, which would otherwise inherit it.
    app.footer(reportList());
    // "scoralis-cli help" as well as --help.
    app.add_subcommand("help", "list the commands and reports")->group("")->callback([&app] {
        writeOut(app.get_formatter()->make_help(&app, app.get_name(), CLI::AppFormatMode::Normal));
    });
    return runCommandLine(app, argc, argv);
} catch (const std::bad_alloc&) {
    std::fputs("scoralis-cli: not enough memory to finish the command\n", stderr);
    return 1;
}
