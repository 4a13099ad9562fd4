#pragma once
// The private working folder an export writes into beside its target, "PARENT/PREFIXxxxxxx",
// held under a lock for as long as the export runs. An export that was killed leaves its folder
// behind (with half a site, or half a workbook of tens of megabytes on a large contest); the lock
// goes with the process, and the next export into the same folder removes such folders before it
// makes its own.

#include <string>

namespace scoralis {

class ScratchFolder {
  public:
    ScratchFolder() = default;
    // Lets go of the lock; the folder itself is the export's to remove or to put in place.
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // Removes the abandoned folders of the pattern, then makes a fresh one and locks it; false,
    // with errno set, when the folder cannot be made.
    bool make(const std::string& parent, const std::string& prefix);
    const std::string& path() const { return path_; }

  private:
    std::string path_;
    int lock_ = -1;
};

// Removes a folder and everything in it; false when something stayed.
bool removeFolderTree(const std::string& path);

}  // namespace scoralis
