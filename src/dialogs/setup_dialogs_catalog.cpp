// The setup dialog commands.
#include "dialogs/dialog_catalog.h"
#include "dialogs/setup_classes_dialog.h"
#include "dialogs/setup_contest_dialog.h"
#include "dialogs/setup_teams_dialog.h"

namespace scoralis {

void addSetupDialogs(DialogCatalog& catalog) {
    // Each entry binds a text name and a number to the function that runs that dialog, so all
    // three change together.
    catalog.add({"setup-contest", 32787, runSetupContest});
    catalog.add({"setup-classes", 32788, runSetupClasses});
    catalog.add({"setup-teams", 32789, runSetupTeams});
}

}  // namespace scoralis
