#pragma once
// The About box.

class QWidget;

namespace scoralis {

// Modal over owner; "OK" or the close box ends it. Changes nothing.
void runAboutBox(QWidget* owner);

}  // namespace scoralis
