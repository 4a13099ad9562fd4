/*
 * Turns one script line into one call on the in-memory dialog host and hands back the host's
 * answer, where an empty string means the action was done. The line is split at its first two
 * blanks into action, control and argument, and the control is resolved before the action is
 * looked at.
 */
#include "dialog_driver.h"

namespace scoralis::testing {

std::string playAction(MemoryDialogHost& host, const std::string& line) {
    const size_t blank = line.find(' ');
    const std::string action = line.substr(0, blank);
    const std::string rest = blank == std::string::npos ? std::string() : line.substr(blank + 1);
    // The argument keeps its own blanks: "type 1001 Ann Lee" types "Ann Lee" into control 1001.
    const size_t second = rest.find(' ');
    // A control by its number or its name, as in the scripts.
    const std::string word = rest.substr(0, second);
    int id = 0;
    // A word of digits and minus signs is a number; anything else is looked up as a name.
    if (!word.empty() && word.find_first_not_of("-0123456789") != std::string::npos) {
        const auto named = host.controlNamed(word);
        if (!named)
            return "no control is named \"" + word + "\"";
        id = *named;
    } else if (!word.empty()) {
        id = std::stoi(word);
    }
    const std::string argument =
        second == std::string::npos ? std::string() : rest.substr(second + 1);
    if (action == "type")
        return host.type(id, argument);
    if (action == "click")
        return host.click(id);
    // `select` and `toggle` need a number as argument: std::stoi throws when there is none.
    if (action == "select")
        return host.select(id, std::stoi(argument));
    if (action == "toggle")
        return host.toggle(id, std::stoi(argument));
    if (action == "focus")
        return host.focusControl(id);
    if (action == "blur")
        return host.blur(id);
    if (action == "enter")
        return host.enter();
    if (action == "escape")
        return host.escape();
    if (action == "close")
        return host.close();
    return "unknown action " + action;
}

std::vector<std::string> listLines(const DialogHost& host, int id) {
    std::vector<std::string> lines;
    for (int i = 0; i < host.listCount(id); ++i)
        lines.push_back(host.listText(id, i));
    return lines;
}

}  // namespace scoralis::testing
