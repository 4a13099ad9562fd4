#pragma once
// Text for a terminal: what a message quotes from a file (a CSV cell, a name) may hold control
// bytes, and an escape sequence would act on the terminal (retitle it, move the cursor, hide
// what follows). They are shown as visible escapes instead: "\x1B", "\r".

#include <string>
#include <string_view>

namespace scoralis {

// Every C0 control but the line feed and the tab, DEL, and the C1 controls written in UTF-8, as escapes.
std::string visibleControls(std::string_view text);

}  // namespace scoralis
