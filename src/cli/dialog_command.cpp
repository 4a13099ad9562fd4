// scoralis-cli dialog DIALOG CONTEST.scl [--new] < SCRIPT: runs a dialog command as its menu item
// would, with the user's actions read from standard input, on the in-memory host.

#include <iostream>

#include "cli/commands.h"
#include "cli/script_host.h"
#include "script/dialog_script_run.h"

namespace scoralis::cli {

namespace {

class MemoryScriptShell : public ScriptShell, public DialogRunner {
  public:
    explicit MemoryScriptShell(ScriptPlayer& player) : player_(player) {}
    DialogRunner& runner() override { return *this; }
    MessageBoxes& messages() override { return player_; }
    FileChooser& files() override { return player_; }
    int run(const DialogTemplate& dialogTemplate, Dialog& dialog) override {
        return runOnMemoryHost(player_, dialogTemplate, dialog);
    }

  private:
    ScriptPlayer& player_;
};

}  // namespace

int runDialog(const Args& args) {
    std::string out;
    const auto code = runDialogScript(args, std::cin, out, [](ScriptPlayer& player) {
        return std::make_unique<MemoryScriptShell>(player);
    });
    if (!code)
        return usage("scoralis-cli " + dialogScriptUsage());
    writeOut(out);
    return *code;
}

}  // namespace scoralis::cli
