#pragma once
// The system's open-file and save-file choosers, as the core asks for them.

#include <optional>
#include <string>
#include <vector>

namespace scoralis {

struct FileFilter {
    std::string label;    // "Scoralis"
    std::string pattern;  // "*.scl"
};

struct FileChooserRequest {
    std::vector<FileFilter> filters;  // the first one is selected
    std::string defaultExtension;     // added when the typed name has none ("scl")
    size_t maxPathLength = 500;       // the name field's size, terminator included
    bool mustExist = false;           // open: path and file must exist
    bool overwritePrompt = false;     // save: the contest chooser never asks
    std::string title;                // the chooser's own title when empty
    std::string folder;               // where it opens; its own choice when empty
};

class FileChooser {
  public:
    virtual ~FileChooser() = default;
    // The chosen path, or nothing when the user cancels.
    virtual std::optional<std::string> chooseOpenFile(const FileChooserRequest& request) = 0;
    virtual std::optional<std::string> chooseSaveFile(const FileChooserRequest& request) = 0;
};

}  // namespace scoralis
