#pragma once
// The batch tool's commands; each takes the arguments after its name and returns the exit code:
// 0 done, 1 the contest file was refused or could not be saved, 2 wrong usage.

#include <string>
#include <vector>

namespace scoralis::cli {

using Args = std::vector<std::string>;

int runReport(const Args& args);
int runCheck(const Args& args);
int runRescore(const Args& args);
int runPages(const Args& args);
// Plays a dialog script from standard input; also 2 when the script is wrong.
int runDialog(const Args& args);
int runGenerateReasonsOrder(const Args& args);
int runImportScores(const Args& args);
int runMerge(const Args& args);

// Writes bytes to standard output unchanged.
void writeOut(const std::string& bytes);
// "usage: ..." on standard error; returns 2.
int usage(const std::string& text);

}  // namespace scoralis::cli
