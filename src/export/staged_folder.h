#pragma once
// A folder of files that appears whole or not at all: the files go into a fresh folder beside the
// target, which then takes the target's place in one rename.

#include <string>
#include <string_view>

#include "export/scratch_folder.h"

namespace scoralis {

class StagedFolder {
  public:
    // `replaceable` tells whether a file name of an existing target is one an earlier export of
    // the same kind wrote: with force, only a folder holding nothing else is replaced.
    StagedFolder(std::string target, bool force, bool (*replaceable)(std::string_view name));
    // Removes the staging folder when the folder was not committed.
    ~StagedFolder();
    StagedFolder(const StagedFolder&) = delete;
    StagedFolder& operator=(const StagedFolder&) = delete;

    // False, with error() set, when the target is refused or the staging folder can not be made.
    bool open();
    // Writes one file (name without a slash) into the staging folder, flushed to disk.
    bool write(const std::string& name, std::string_view bytes);
    // Puts the staged folder in the target's place; the old folder, if any, goes only after.
    bool commit();

    const std::string& error() const { return error_; }

  private:
    bool fail(const std::string& message);

    std::string target_;
    bool force_;
    bool (*replaceable_)(std::string_view name);
    ScratchFolder scratch_;
    std::string staging_;
    bool committed_ = false;
    std::string error_;
};

}  // namespace scoralis
