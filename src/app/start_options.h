#pragma once
// What the desktop program's command line asks for, decided before Qt or any window starts:
// `--help` and an option nobody knows are answered on the terminal, not by opening a contest
// named "--help".

#include <string>
#include <vector>

namespace scoralis {

enum class StartAction {
    OpenWindow,     // the window, on the contest named (if any)
    Command,        // print, dialog, layout or screenshot: the command reads its own words
    Version,        // --version
    Help,           // --help or -h
    UnknownOption,  // an option of neither this program nor Qt
};

struct StartChoice {
    StartAction action = StartAction::OpenWindow;
    std::string option;  // the unknown option
};

// args: the words after the program's name. Qt's own options (-platform NAME, -style NAME,
// -reverse, ...) pass to Qt; any other word beginning with "-" is an unknown option, while "-"
// alone may be part of a file name with blanks.
StartChoice chooseStart(const std::vector<std::string>& args);

// The usage text, ending in a line break; withDialog: the program has `scoralis dialog`.
std::string desktopUsage(bool withDialog);

}  // namespace scoralis
