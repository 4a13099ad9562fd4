#pragma once
// Runs a dialog modally to its end: the Qt shell shows a real window, the batch tool plays a
// script, the tests drive it by hand.

#include "platform/dialog_host.h"
#include "platform/dialog_template.h"

namespace scoralis {

class DialogRunner {
  public:
    virtual ~DialogRunner() = default;
    // Builds the dialog from its template, opens it and returns its result once it has closed.
    virtual int run(const DialogTemplate& dialogTemplate, Dialog& dialog) = 0;
};

}  // namespace scoralis
