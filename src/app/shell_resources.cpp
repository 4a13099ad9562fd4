/*
 * Registers the shell's compiled-in resources once, from a function outside any namespace, as
 * Q_INIT_RESOURCE requires.
 */
#include "app/shell_resources.h"

#include <QtCore/qresource.h>

static void registerScoralisResources() {
    Q_INIT_RESOURCE(scoralis);
}

namespace scoralis {

void initShellResources() {
    static const bool registered = (registerScoralisResources(), true);
    (void)registered;
}

}  // namespace scoralis
