#pragma once
// `scoralis dialog DIALOG CONTEST.scl [--new] < SCRIPT`: the batch tool's dialog scripts played
// on the desktop program's real dialogs, with the same output.

#include <string>
#include <vector>

namespace scoralis {

// The arguments after "dialog"; the script comes from standard input, the log goes to standard
// output. Returns the exit code: 0 done, 1 refused or not saved, 2 wrong usage or script.
int runDialogScriptCommand(const std::vector<std::string>& args);

}  // namespace scoralis
