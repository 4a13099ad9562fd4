/*
 * Decides from the words of the command line what the program is to do, without starting anything.
 * chooseStart reads the words from left to right and the first one that settles the matter wins;
 * Qt's options and file names are passed over. The two option tables differ in whether the next
 * word belongs to the option.
 */
#include "app/start_options.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace scoralis {

namespace {

// Qt's options, taken with one or two dashes; the first group is followed by a value.
constexpr std::array<std::string_view, 13> kQtOptionsWithValue = {
    "platform",        "platformpluginpath",
    "platformtheme",   "plugin",
    "qwindowgeometry", "qwindowicon",
    "qwindowtitle",    "display",
    "geometry",        "style",
    "stylesheet",      "session",
    "qmljsdebugger"};
constexpr std::array<std::string_view, 5> kQtOptionsAlone = {"reverse", "widgetcount", "nograb",
                                                             "dograb", "sync"};

// Only the first word is tested against these, so a contest file called "print" has to be given as
// "./print" when it comes first.
bool isCommand(const std::string& word) {
    return word == "print" || word == "dialog" || word == "layout" || word == "screenshot";
}

// The option's name without its dashes and any "=value".
std::string_view optionName(std::string_view word) {
    // "-style", "--style" and "--style=NAME" all become "style". The word must begin with a dash,
    // which the caller has checked; "--" alone leaves an empty name and so ends as an unknown
    // option.
    word.remove_prefix(word.rfind("--", 0) == 0 ? 2 : 1);
    return word.substr(0, word.find('='));
}

template <size_t N>
bool among(const std::array<std::string_view, N>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

// With -style NAME --help, the first word is a Qt option, NAME is skipped as its value, and --help
// gives Help. With -style --help, the second word is taken as the style's value and the window
// opens.
StartChoice chooseStart(const std::vector<std::string>& args) {
    if (!args.empty() && isCommand(args.front()))
        return {StartAction::Command, {}};
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& word = args[i];
        if (word == "--version")
            return {StartAction::Version, {}};
        if (word == "--help" || word == "-h")
            return {StartAction::Help, {}};
        if (word.size() < 2 || word[0] != '-')
            continue;
        const std::string_view name = optionName(word);
        if (among(kQtOptionsWithValue, name)) {
            // A value written with "=" is part of this word; otherwise the next word is the value
            // and must not be judged as an option. If there is no next word, the loop simply ends.
            if (word.find('=') == std::string::npos)
                ++i;  // its value
            continue;
        }
        if (among(kQtOptionsAlone, name))
            continue;
        return {StartAction::UnknownOption, word};
    }
    return {StartAction::OpenWindow, {}};
}

// withDialog governs both the usage line and the description of the dialog command, so the two
// appear or vanish together.
std::string desktopUsage(bool withDialog) {
    std::string text =
        "usage: scoralis [CONTEST.scl]\n"
        "       scoralis print REPORT CONTEST.scl --pdf OUT.pdf [--small] [--printed-at TEXT] "
        "[options]\n";
    if (withDialog)
        text += "       scoralis dialog DIALOG CONTEST.scl [--new] < SCRIPT\n";
    text +=
        "       scoralis layout DIALOG\n"
        "       scoralis screenshot DIALOG CONTEST.scl OUT.png\n"
        "       scoralis --version\n"
        "       scoralis --help\n"
        "\n"
        "Opens the contest file named, or a new contest, in the desktop program.\n"
        "  print       writes a report to a PDF file as File > Print lays it out\n";
    if (withDialog)
        text += "  dialog      plays a script of user actions on a dialog's real widgets\n";
    text +=
        "  layout      prints where each control of a dialog sits\n"
        "  screenshot  draws a dialog opened on the contest into a PNG file\n"
        "  --version   prints the version\n"
        "Report names and their options: scoralis-cli --help.\n";
    return text;
}

}  // namespace scoralis
