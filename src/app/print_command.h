#pragma once
// `scoralis print REPORT CONTEST.scl --pdf OUT.pdf [--small] [--printed-at TEXT] [options]`:
// the printed pages of a report in a PDF file, drawn exactly as Print draws them.

#include <string>
#include <vector>

namespace scoralis {

// Takes the arguments after "print"; returns the exit code (0 written, 1 the contest was refused
// or the PDF could not be written, 2 wrong usage).
int runPrintCommand(const std::vector<std::string>& args);

}  // namespace scoralis
