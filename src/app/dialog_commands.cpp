#include "app/dialog_commands.h"

namespace scoralis {

bool runDialogCommand(int commandId, Session& session, QWidget* parent) {
    (void)commandId, (void)session, (void)parent;
    return false;
}

}  // namespace scoralis
