#pragma once
// The batch tool's commands. Each command file adds its own with one add...Command(CLI::App&)
// (see command_line.h), listed in main.cpp; exit codes: 0 done, 1 the contest file was refused
// or could not be saved, 2 wrong usage.

#include <string>

namespace CLI {
class App;
}

namespace scoralis::cli {

void addReportCommand(CLI::App& app);
void addCheckCommand(CLI::App& app);
void addRescoreCommand(CLI::App& app);
void addPagesCommand(CLI::App& app);
// Plays a dialog script from standard input; also 2 when the script is wrong.
void addDialogCommand(CLI::App& app);
void addGenerateReasonsOrderCommand(CLI::App& app);
void addVersionsCommand(CLI::App& app);
void addRestoreCommand(CLI::App& app);
// Writes the results as a site, CSV files or a workbook; 1 also when the target is refused.
void addExportCommand(CLI::App& app);
void addImportScoresCommand(CLI::App& app);
void addMergeCommand(CLI::App& app);
// Serves the contest on the venue network until SIGINT or SIGTERM; 1 when it cannot start or
// save.
void addServeCommand(CLI::App& app);

// Reads scanned judging cards; 3 also when some rows are left for review.
void addReadCardsCommand(CLI::App& app);

// Writes bytes to standard output unchanged.
void writeOut(const std::string& bytes);
// "usage: ..." on standard error; returns 2.
int usage(const std::string& text);

}  // namespace scoralis::cli
