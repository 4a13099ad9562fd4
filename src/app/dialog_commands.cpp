/*
 * Looks the menu id up in the dialog catalog and runs the command found, giving it a Qt runner for
 * its dialogs.
 */
#include "app/dialog_commands.h"

#include "app/qt_dialog_host.h"
#include "dialogs/dialog_catalog.h"

namespace scoralis {

bool runDialogCommand(int commandId, Session& session, QWidget* parent) {
    const DialogCommand* command = dialogCatalog().findByCommand(commandId);
    if (!command)
        return false;
    QtDialogRunner runner(parent);
    command->run(session, runner);
    return true;
}

}  // namespace scoralis
