#pragma once
// The batch tool's script shell: dialogs on the in-memory host, the script player answering the
// session's message boxes and file choosers as well.

#include "platform/dialog_runner.h"
#include "script/dialog_script_run.h"
#include "script/script_player.h"

namespace scoralis {

class MemoryScriptShell : public ScriptShell, public DialogRunner {
  public:
    explicit MemoryScriptShell(ScriptPlayer& player) : player_(player) {}
    DialogRunner& runner() override { return *this; }
    MessageBoxes& messages() override { return player_; }
    FileChooser& files() override { return player_; }
    // DialogRunner: opens the dialog and plays the script until it closes.
    int run(const DialogTemplate& dialogTemplate, Dialog& dialog) override;

  private:
    ScriptPlayer& player_;
};

}  // namespace scoralis
