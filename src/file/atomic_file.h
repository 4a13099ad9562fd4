#pragma once
// Crash-safe replacement of a file: the old file stays whole until the new one is complete.

#include <string>
#include <string_view>

namespace scoralis {

// Writes bytes to a temporary file in the target's folder, flushes it to disk, closes it and
// renames it over the target. On any failure the temporary file is removed, the target is left
// as it was, and false is returned.
bool writeFileAtomically(const std::string& path, std::string_view bytes);

}  // namespace scoralis
