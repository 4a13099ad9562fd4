// The setup dialog commands.
#include "dialogs/dialog_catalog.h"

namespace scoralis {

void addSetupDialogs(DialogCatalog& catalog) { (void)catalog; }

}  // namespace scoralis
