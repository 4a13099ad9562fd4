#pragma once
// The ring of previous versions of a contest file: each save keeps the file it replaces in a
// folder beside the contest (".CONTEST.scl.versions/"), the newest 20 of them, so an unwanted
// change can be undone.

#include <optional>
#include <string>
#include <vector>

namespace scoralis {

inline constexpr size_t kPreviousVersionsKept = 20;

// The versions folder of a contest file (of the file itself, links already followed).
std::string versionsFolderOf(const std::string& contestPath);

struct KeptVersion {
    bool ok = true;    // false: the version could not be kept
    std::string path;  // the version written; empty when there was nothing to keep
};

// Keeps the file now at `contestPath` as its newest previous version, then drops the oldest
// beyond kPreviousVersionsKept. Nothing to keep (no file yet) is success.
KeptVersion keepPreviousVersion(const std::string& contestPath);

// Takes back a version kept for a save that then failed.
void dropKeptVersion(const KeptVersion& kept);

struct PreviousVersion {
    std::string path;
    std::string savedAt;  // local time of the save that replaced it: "2026-12-18 20:30:05"
};

// The contest's previous versions, the most recent first.
std::vector<PreviousVersion> listPreviousVersions(const std::string& contestPath);

// What a version holds, for choosing one.
struct VersionSummary {
    bool readable = false;
    size_t teams = 0;
    size_t contestants = 0;    // with a name: vacant slots are no one
    size_t scoresEntered = 0;  // entries with a placing letter or a reasons or questions score
};
VersionSummary summariseVersion(const std::string& versionPath);

// The list of versions as the batch tool and the desktop show it: a heading, then one line per
// version, numbered from 1:
//   "  #  Saved                Teams  Contestants  Scores entered"
//   "  1  2026-12-18 20:30:05     12           48             310"
std::string versionListHeading();
std::string versionListLine(size_t number, const PreviousVersion& version,
                            const VersionSummary& summary);

}  // namespace scoralis
