// The score entry dialog commands.
#include "dialogs/dialog_catalog.h"

namespace scoralis {

void addScoreEntryDialogs(DialogCatalog& catalog) {
    (void)catalog;
}

}  // namespace scoralis
