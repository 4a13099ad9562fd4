/*
 * Plays each dialog on its own in-memory host, connected to the player before it opens so that
 * focus moves during opening are logged; a failed script cancels every later dialog unopened.
 */
#include "script/memory_script_shell.h"

#include "platform/memory_dialog_host.h"

namespace scoralis {

int MemoryScriptShell::run(const DialogTemplate& dialogTemplate, Dialog& dialog) {
    if (player_.failed())
        return kIdCancel;
    MemoryDialogHost host(dialogTemplate, player_);
    host.onFocusMoved = [this](int id) { player_.focusMoved(id); };
    host.onDefaultMoved = [this](int id) { player_.defaultMoved(id); };
    host.open(dialog);
    if (!player_.playUntilClosed(host))
        return kIdCancel;
    return host.result();
}

}  // namespace scoralis
