#pragma once
// Every dialog command: what the shell does around the dialog (welcome text, saving, the report
// shown afterwards) and the dialog itself. The desktop shell runs them from their menu commands,
// the batch tool by name (`scoralis-cli dialog NAME`).

#include <functional>
#include <string>
#include <vector>

#include "platform/dialog_runner.h"
#include "platform/session.h"

namespace scoralis {

struct DialogCommand {
    std::string name;   // "setup-contest", as the batch tool names it
    int commandId = 0;  // the menu command that opens it (32787 for Setup Contest)
    // The whole command: everything the shell does before and after, with the dialog run on
    // `runner`.
    std::function<void(Session& session, DialogRunner& runner)> run;
};

class DialogCatalog {
  public:
    void add(DialogCommand command);
    const DialogCommand* findByName(const std::string& name) const;
    const DialogCommand* findByCommand(int commandId) const;
    const std::vector<DialogCommand>& commands() const { return commands_; }

  private:
    std::vector<DialogCommand> commands_;
};

const DialogCatalog& dialogCatalog();

// Each group of dialogs adds its own commands, in its own file.
void addSetupDialogs(DialogCatalog& catalog);       // setup contest, classes, teams
void addScoreEntryDialogs(DialogCatalog& catalog);  // edit contestants, score entry, lookup
void addReportDialogs(DialogCatalog& catalog);  // custom report, reasons order edit, sheets, rounds

}  // namespace scoralis
