#pragma once
// The check every save makes before it replaces the old file.

#include <string_view>

namespace scoralis {

// True when the bytes read as a contest that writes exactly these bytes again.
bool readsBackAsWritten(std::string_view bytes);

}  // namespace scoralis
