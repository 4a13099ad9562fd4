/*
 * Plays a script against a dialog on an in-memory host and returns the dialog's result, or
 * kIdCancel if the script has failed.
 */
#include "cli/script_host.h"

#include "platform/memory_dialog_host.h"

namespace scoralis::cli {

int runOnMemoryHost(ScriptPlayer& player, const DialogTemplate& dialogTemplate, Dialog& dialog) {
    if (player.failed())
        return kIdCancel;
    MemoryDialogHost host(dialogTemplate, player);
    // Connected before open(), so that focus moves made while the dialog opens reach the player
    // too.
    host.onFocusMoved = [&player](int id) { player.focusMoved(id); };
    host.onDefaultMoved = [&player](int id) { player.defaultMoved(id); };
    host.open(dialog);
    if (!player.playUntilClosed(host))
        return kIdCancel;
    return host.result();
}

int ScriptHost::run(const DialogTemplate& dialogTemplate, Dialog& dialog) {
    return runOnMemoryHost(*this, dialogTemplate, dialog);
}

}  // namespace scoralis::cli
