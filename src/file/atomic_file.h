#pragma once
// Crash-safe replacement of a file: the old file stays whole until the new one is complete.

#include <functional>
#include <string>
#include <string_view>

namespace scoralis {

enum class ReplaceOutcome {
    Replaced,
    Failed,             // nothing was replaced
    FolderNotWritable,  // the target's folder refuses new files: nothing was replaced
};

struct ReplaceResult {
    ReplaceOutcome outcome = ReplaceOutcome::Failed;
    std::string target;  // the file actually written: a symbolic link's final target
    std::string folder;  // the target's folder
};

// Writes bytes to a temporary file (".scl-XXXXXX") in the target's folder, flushes it to disk,
// closes it and renames it over the target. A symbolic link is followed, so the file it names is
// replaced and the link stays. A target the user may not write is not replaced; a file replaced
// keeps its group and mode where the user may set them. Each save holds its temporary file under
// a lock while it works; temporaries of the pattern that nobody holds (a killed save's) are
// removed first, those of saves still at work never. `beforeReplace` runs once the new bytes are on disk, just before the rename,
// with the target path (it keeps the previous version). On any failure the temporary file is
// removed and the target is left as it was.
ReplaceResult replaceFileSafely(
    const std::string& path, std::string_view bytes,
    const std::function<void(const std::string& target)>& beforeReplace = {});

// replaceFileSafely without the hook; true when the file was replaced.
bool writeFileAtomically(const std::string& path, std::string_view bytes);

// The file a save of `path` writes: the path itself, or where its chain of symbolic links ends
// (which need not exist yet). The path itself when the chain loops or is too long.
std::string resolveSaveTarget(const std::string& path);

// The folder of a path, "." for a bare name.
std::string folderOf(const std::string& path);
// What follows the last slash of a path; the path itself when it has none.
std::string baseNameOf(const std::string& path);
// The path without the slashes it ends in; "/" stays as it is.
std::string withoutTrailingSlashes(std::string path);

// Flushes a folder's entries to disk (a rename or a new file in it), when it can be opened.
void syncFolder(const std::string& path);

// Whether a name is `prefix` followed by exactly six ASCII letters or digits, as mkstemp and
// mkdtemp put in place of XXXXXX.
bool isTemporaryName(std::string_view name, std::string_view prefix);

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
