/*
 * Holds the dialog commands in one list, filled group by group on first use and then searched by
 * name or menu command, with nullptr for no match.
 */
#include "dialogs/dialog_catalog.h"

namespace scoralis {

void DialogCatalog::add(DialogCommand command) {
    commands_.push_back(std::move(command));
}

// The pointer leads into commands_, so a later add() can invalidate it.
const DialogCommand* DialogCatalog::findByName(const std::string& name) const {
    for (const auto& command : commands_)
        if (command.name == name)
            return &command;
    return nullptr;
}

const DialogCommand* DialogCatalog::findByCommand(int commandId) const {
    for (const auto& command : commands_)
        if (command.commandId == commandId)
            return &command;
    return nullptr;
}

const DialogCatalog& dialogCatalog() {
    static const DialogCatalog catalog = [] {
        DialogCatalog c;
        addSetupDialogs(c);
        addScoreEntryDialogs(c);
        addReportDialogs(c);
        return c;
    }();
    return catalog;
}

}  // namespace scoralis
