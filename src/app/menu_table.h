#pragma once
// The menu bar as data: eight menus, each item with its text (mnemonic marked by "&") and its
// command id; id 0 is a separator.

#include <vector>

#include "platform/menu_commands.h"

namespace scoralis {

struct MenuItem {
    int id;  // 0: separator
    const char* text;
    const char* shortcut = nullptr;  // as QKeySequence reads it, "Ctrl+S"; none when null
};

struct Menu {
    const char* title;
    std::vector<MenuItem> items;
};

const std::vector<Menu>& menuTable();

// The report a menu command shows, by its catalogue name; nullptr for other commands.
const char* reportNameOfCommand(int id);

}  // namespace scoralis
