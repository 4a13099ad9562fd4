#pragma once
// Items of one menu that share a mnemonic ("High Individual &Overall", "High Team &Overall"):
// the first press of the letter highlights the first such item, each further press the next
// one, and Enter runs the highlighted item, as a native menu does. Qt starts from the item that
// is highlighted, which is the first item of a menu opened from the keyboard, so its first press
// went to the second item. A letter left to one enabled item runs it at once, disabled items
// sharing it or not.

class QMenu;

namespace scoralis {

// Takes over the letter keys of the menu.
void cycleRepeatedMnemonics(QMenu* menu);

}  // namespace scoralis
