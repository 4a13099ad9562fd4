#pragma once
// The menu commands that open a dialog, run on a real window.

#include "platform/session.h"

class QWidget;

namespace scoralis {

// Runs the dialog command of the menu command id, with its dialogs owned by parent. False when
// the id has no dialog command (yet): the menu item then does nothing.
bool runDialogCommand(int commandId, Session& session, QWidget* parent);

}  // namespace scoralis
