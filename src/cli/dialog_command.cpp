// scoralis-cli dialog DIALOG CONTEST.scl [--new] < SCRIPT: runs a dialog command as its menu item
// would, with the user's actions read from standard input.

#include <iostream>

#include "cli/commands.h"
#include "cli/script_host.h"
#include "dialogs/dialog_catalog.h"
#include "file/contest_reader.h"

namespace scoralis::cli {

namespace {

std::string dialogUsage() {
    std::string text = "scoralis-cli dialog DIALOG CONTEST.scl [--new] < SCRIPT (dialogs:";
    for (const auto& command : dialogCatalog().commands())
        text += " " + command.name;
    return text + ")";
}

}  // namespace

int runDialog(const Args& args) {
    std::string name;
    std::string path;
    bool fresh = false;
    for (const auto& arg : args) {
        if (arg == "--new") {
            fresh = true;
        } else if (arg.size() > 1 && arg[0] == '-' && arg[1] == '-') {
            return usage(dialogUsage());
        } else if (name.empty()) {
            name = arg;
        } else if (path.empty()) {
            path = arg;
        } else {
            return usage(dialogUsage());
        }
    }
    if (path.empty())
        return usage(dialogUsage());
    const DialogCommand* command = dialogCatalog().findByName(name);
    if (!command)
        return usage(dialogUsage());

    ContestDocument document;
    ReportText report;
    std::string currentPath;
    // A new contest has no file: its first save asks for a name, which is CONTEST.scl unless the
    // script answers otherwise.
    ScriptHost host(std::cin, currentPath, fresh ? path : std::string());
    Session session{document, report, currentPath, host, host};
    session.onSaved = [&host](const std::string& saved) { host.saved(saved); };
    resetToDefaults(document);
    if (!fresh && !readContest(session, path)) {
        writeOut(host.log());
        return 1;
    }
    report.setWelcome();

    command->run(session, host);
    const int code = host.finish();
    std::string out = host.log();
    if (!host.failed())
        out += "REPORT\n" + report.text();
    writeOut(out);
    return code;
}

}  // namespace scoralis::cli
