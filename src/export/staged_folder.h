#pragma once
// A folder of files that appears whole or not at all: the files go into a fresh working folder
// beside the target (held under a lock while the export runs, removed by the next export when a
// killed one left it), which then takes the target's place in one rename (an atomic exchange
// where the file system has one). The results site and the CSV files are both written so.
//
// An export folder carries a manifest of its own (".scoralis-export": each file written, with a
// fingerprint of its bytes). With force, an earlier export is replaced, but only the files the
// manifest names and whose bytes are still the ones written: when the folder holds nothing
// else, the new folder takes its place whole; otherwise the files are put in place one by one
// and every other file stays where it is. A folder without a manifest is never replaced, however
// much its files look like an export's.

#include <string>
#include <string_view>
#include <vector>

#include "export/scratch_folder.h"

namespace scoralis {

enum class StagedKind {
    Site,  // messages name "the results site"; works in ".NAME.writing-xxxxxx"
    Csv,   // messages name the files; works in ".NAME.exporting-xxxxxx"
};

// The manifest's name, in the export folder.
inline constexpr const char* kExportManifestName = ".scoralis-export";

class StagedFolder {
  public:
    StagedFolder(std::string target, bool force, StagedKind kind);
    // Removes the working folder when the folder was not committed.
    ~StagedFolder();
    StagedFolder(const StagedFolder&) = delete;
    StagedFolder& operator=(const StagedFolder&) = delete;

    // False, with error() set, when the target is refused or the working folder can not be made.
    bool open();
    // Writes one file (name without a slash) into the working folder. Not flushed one by one:
    // commit flushes them all at once, which keeps a site of thousands of pages quick.
    bool write(const std::string& name, std::string_view bytes);
    // Puts the files in place; the earlier export's files go only after.
    bool commit();

    const std::string& error() const { return error_; }

  private:
    bool fail(const std::string& message);
    // The message for the current errno.
    std::string failure(const std::string& csvWording);
    bool replaceWhole();
    bool replaceFileByFile();

    std::string target_;
    bool force_;
    StagedKind kind_;
    ScratchFolder scratch_;
    std::string staging_;
    bool committed_ = false;
    bool targetExists_ = false;
    bool othersInTarget_ = false;          // files of the target the manifest does not own
    std::vector<std::string> othersNamed_;  // their names
    std::vector<std::string> ours_;        // files of the target from the earlier export
    std::vector<std::string> written_;     // names written, in order
    std::vector<std::string> hashes_;      // their fingerprints
    std::string error_;
};

// Whether `target` is a folder an export with force may write into: missing, empty, or holding
// an earlier export's manifest. The desktop asks its replace question only then.
bool exportFolderReplaceable(const std::string& target);

}  // namespace scoralis
