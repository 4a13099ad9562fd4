#pragma once
// The shell's pictures (icons, About and start-up pictures) are compiled into the static shell
// library, whose resources must be registered before the first use.

namespace scoralis {

// Registers them once; later calls do nothing.
void initShellResources();

}  // namespace scoralis
