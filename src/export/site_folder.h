#pragma once
// A folder of files written as one: into a fresh temporary folder beside the target, then renamed
// into its place, so a failure on the way leaves the target as it was and nothing else behind.

#include <optional>
#include <string>
#include <string_view>

#include "export/scratch_folder.h"

namespace scoralis {

class SiteFolder {
  public:
    SiteFolder() = default;
    SiteFolder(const SiteFolder&) = delete;
    SiteFolder& operator=(const SiteFolder&) = delete;
    // Removes the temporary folder unless it was put in place.
    ~SiteFolder();

    // Checks the target (a missing or empty folder; with `replace`, also a folder holding an
    // earlier site, recognised by `marker` in its index.html) and makes the temporary folder.
    // The message to show when it cannot.
    std::optional<std::string> open(const std::string& target, bool replace,
                                    std::string_view marker);

    // Writes one file into the temporary folder; false (errno telling why) when it fails.
    bool write(const std::string& name, std::string_view bytes);

    // Puts the temporary folder in place of the target (the earlier site goes); the message to
    // show when it cannot, the target then being as it was.
    std::optional<std::string> commit();

    // "The results site could not be written to "X": <why>." for the current errno.
    std::string failure() const;

  private:
    std::string target_;
    std::string parent_;
    std::string base_;
    ScratchFolder scratch_;
    std::string temp_;
    bool targetExists_ = false;
};

}  // namespace scoralis
