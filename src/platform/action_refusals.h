#pragma once
// Why a user action of a script cannot be done, worded once for every host: the in-memory host
// and the Qt host refuse the same actions with the same words, and then each plays the rest its
// own way.

#include <string>

#include "platform/dialog_template.h"

namespace scoralis {

enum class UserAction { Type, Click, Select, Toggle, ArrowKey, Focus, Blur };

// The control an action is aimed at, as the host sees it.
struct ActionTarget {
    int id = 0;
    const ControlTemplate* control = nullptr;  // nullptr: no such control
    bool enabled = true;
    int lines = 0;         // a list's or drop-down's line count
    bool focused = false;  // the control has the focus
    bool closed = false;   // the dialog has closed
};

// Empty when the action may be played. `index` is the line of Select and Toggle. Select -1
// clears a list's selection, as a click with Ctrl held on its selected line does; a drop-down
// has no such click, so it is refused there.
std::string actionRefusal(UserAction action, const ActionTarget& target, int index = 0);

}  // namespace scoralis
