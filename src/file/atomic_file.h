#pragma once
// Crash-safe replacement of a file: the old file stays whole until the new one is complete.

#include <string>
#include <string_view>

namespace scoralis {

// Writes bytes to a temporary file in the target's folder, flushes it to disk, closes it and
// renames it over the target. On any failure the temporary file is removed, the target is left
// as it was, and false is returned.
bool writeFileAtomically(const std::string& path, std::string_view bytes);

// The steps of a save that the system can refuse.
enum class SaveStep { CreateTemporary, Write, Flush, Rename };

// Test seam: with a hook set, each step first asks it, and a true answer makes the step fail as
// the system would (a refused write still writes half the bytes, like a disk filling up). The
// program never sets it; nullptr removes it.
using SaveFaultHook = bool (*)(SaveStep step);
void setSaveFaultHookForTesting(SaveFaultHook hook);

// Whether the seam makes this step fail now, with errno set as the system would; always false in
// the program. For other writers that must fail the same way under test (the results site).
bool saveStepRefused(SaveStep step);

}  // namespace scoralis
