#pragma once
// The batch tool's dialog host: the script player on the in-memory host. It answers the session's
// message boxes and file choosers from the script as well.

#include <istream>
#include <string>

#include "platform/dialog_runner.h"
#include "script/script_player.h"

namespace scoralis::cli {

class ScriptHost : public ScriptPlayer, public DialogRunner {
  public:
    using ScriptPlayer::ScriptPlayer;
    // DialogRunner: opens the dialog and plays the script until it closes.
    int run(const DialogTemplate& dialogTemplate, Dialog& dialog) override;
};

// Runs a dialog on the in-memory host with the player's script.
int runOnMemoryHost(ScriptPlayer& player, const DialogTemplate& dialogTemplate, Dialog& dialog);

}  // namespace scoralis::cli
