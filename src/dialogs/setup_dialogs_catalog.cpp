// The setup dialog commands.
#include "dialogs/dialog_catalog.h"
#include "dialogs/setup_classes_dialog.h"
#include "dialogs/setup_contest_dialog.h"
#include "dialogs/setup_teams_dialog.h"
#include "platform/menu_commands.h"

namespace scoralis {

// Adds the three setup commands to the catalog, each entry tying a text name and a menu command id
// to the function that runs its dialog.
void addSetupDialogs(DialogCatalog& catalog) {
    catalog.add({"setup-contest", command::kSetupContest, runSetupContest});
    catalog.add({"setup-classes", command::kSetupClasses, runSetupClasses});
    catalog.add({"setup-teams", command::kSetupTeams, runSetupTeams});
}

}  // namespace scoralis
