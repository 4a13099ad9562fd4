// scoralis-cli: the contest tabulator without a window, for scripts, tests and batch work.

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "reports/report_catalog.h"

namespace {

using namespace scoralis;
using namespace scoralis::cli;

struct Command {
    const char* name;
    const char* synopsis;
    int (*run)(const Args&);
};

const Command kCommands[] = {
    {"report", "report REPORT CONTEST.scl [options]   write a report to standard output",
     runReport},
    {"check", "check CONTEST.scl                      read a contest and summarise it", runCheck},
    {"rescore", "rescore CONTEST.scl                    recompute every placing score and save",
     runRescore},
    {"pages",
     "pages REPORT CONTEST.scl --lines-per-page L [--small] [--printed-at TEXT] [options]   "
     "printed pages as text",
     runPages},
    {"dialog", "dialog DIALOG CONTEST.scl [--new] < SCRIPT  play a dialog script", runDialog},
    {"generate-reasons-order",
     "generate-reasons-order CONTEST.scl [--seed N]   deal the reasons order, save, show it",
     runGenerateReasonsOrder},
    {"import-scores",
     "import-scores CONTEST.scl SCORES.csv [--dry-run] [--replace]   store the scores of a CSV "
     "file, all or nothing",
     runImportScores},
    {"merge",
     "merge BASE.scl STATION.scl [STATION.scl ...] --out MERGED.scl [--prefer STATION.scl]   "
     "merge the scores of data-entry stations",
     runMerge},
};

void printHelp() {
    std::printf("usage: scoralis-cli COMMAND ...\n\ncommands:\n");
    for (const auto& command : kCommands)
        std::printf("  scoralis-cli %s\n", command.synopsis);
    std::printf("\nreports:\n");
    for (const auto& entry : reportCatalog().entries()) {
        std::string line = "  " + entry.name;
        for (const auto& option : entry.options)
            line += " [" + option.name + (option.takesValue ? " " + option.help : "") + "]";
        std::printf("%-60s %s\n", line.c_str(), entry.title.c_str());
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> all(argv + 1, argv + argc);
    if (all.empty())
        return usage("scoralis-cli COMMAND ... (scoralis-cli --help lists them)");
    if (all[0] == "--help" || all[0] == "-h" || all[0] == "help") {
        printHelp();
        return 0;
    }
    for (const auto& command : kCommands)
        if (all[0] == command.name)
            return command.run(Args(all.begin() + 1, all.end()));
    return usage("scoralis-cli COMMAND ... (unknown command \"" + all[0] +
                 "\"; --help lists them)");
}
