// scoralis-cli dialog DIALOG CONTEST.scl [--new] < SCRIPT: runs a dialog command as its menu item
// would, with the user's actions read from standard input.

#include <iostream>

#include "cli/command_line.h"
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

int runDialog(const std::string& name, const std::string& path, bool fresh) {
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

struct DialogLine {
    std::string name;
    std::string path;
    bool fresh = false;
};

}  // namespace

void addDialogCommand(CLI::App& app) {
    auto line = std::make_shared<DialogLine>();
    CLI::App* command = addCommand(
        app, "dialog", "play a dialog script given on standard input",
        [](const std::string&) { return dialogUsage(); },
        [line](CLI::App& self) {
            if (line->path.empty() || !self.remaining().empty())
                return usageOf(self);
            return runDialog(line->name, line->path, line->fresh);
        });
    command->add_option("DIALOG", line->name, "the dialog, by its name");
    command->add_option("CONTEST", line->path, "the contest file (.scl)");
    command->add_flag("--new", line->fresh, "start from a new contest saved as CONTEST");
}

}  // namespace scoralis::cli
