/*
 * Splits a path into folder and base name, then joins them again around a dot and the suffix.
 */
#include "file/companion_path.h"

#include "file/atomic_file.h"
#include "file/content_hash.h"

namespace scoralis {

std::string companionPathOf(const std::string& path, std::string_view suffix) {
    const std::string folder = folderOf(path);
    std::string base = baseNameOf(path);
    constexpr size_t kLongestName = 255;
    constexpr size_t kHashDigits = 16;
    const size_t room = kLongestName - 1 - suffix.size();
    if (base.size() > room) {
        const std::string hash = sha256Hex(base).substr(0, kHashDigits);
        // With ".journal", room is 246: 229 bytes are kept, and "~" plus 16 digits fill the rest.
        base.resize(room - 1 - kHashDigits);
        base += "~" + hash;
    }
    return (folder == "/" ? "" : folder) + "/." + base + std::string(suffix);
}

std::string journalFileOf(const std::string& contestPath) {
    // Resolved first, so a contest opened through a link shares its target's journal.
    return companionPathOf(resolveSaveTarget(contestPath), ".journal");
}

}  // namespace scoralis
