// The report dialog commands.
#include "dialogs/dialog_catalog.h"

namespace scoralis {

void addReportDialogs(DialogCatalog& catalog) {
    (void)catalog;
}

}  // namespace scoralis
