// scoralis-cli dialog DIALOG CONTEST.scl [--new] < SCRIPT: runs a dialog command as its menu item
// would, with the user's actions read from standard input, on the in-memory host.

#include <iostream>

#include "cli/command_line.h"
#include "cli/commands.h"
#include "script/dialog_script_run.h"
#include "script/memory_script_shell.h"

namespace scoralis::cli {

namespace {

std::string dialogUsage() {
    return dialogScriptUsage("scoralis-cli");
}

int runDialog(const std::string& name, const std::string& path, bool fresh) {
    std::string out;
    const auto code = runDialogScript({name, path, fresh}, std::cin, out, [](ScriptPlayer& player) {
        return std::make_unique<MemoryScriptShell>(player);
    });
    if (!code)
        return usage(dialogUsage());
    writeOut(out);
    return *code;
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
