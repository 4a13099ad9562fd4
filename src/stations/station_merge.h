#pragma once
// Merging the scores keyed at several data-entry stations, each on its own copy of the base
// contest file, value by value.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "model/contest_document.h"
#include "stations/score_change.h"
#include "stations/setup_difference.h"

namespace scoralis {

struct MergeFile {
    std::string name;  // as the user named it, for the messages
    const ContestDocument* document = nullptr;
};

struct MergeConflict {
    int32_t number = 0;
    int32_t classIndex = 0;
    ScoreValue value = ScoreValue::Placing;
    struct Held {
        size_t file = 0;  // index into the files merged
        int32_t value = 0;
    };
    std::vector<Held> held;  // every file that entered the value, in file order
    bool resolved = false;   // the preferred file entered it, so its value is taken
};

struct MergePlan {
    ScoreCounts counts;
    std::vector<MergeConflict> conflicts;
    std::vector<ScoreChange> changes;  // to be made to the base
    size_t unresolved = 0;
    bool accepted() const { return unresolved == 0; }
};

// files[0] is the base, the rest the stations, all with the base's setup (firstSetupDifference).
// A value entered in one file only, or equal wherever entered, is taken; the base's own values
// count as entered. Different values conflict; `preferred` (an index into files) names the file
// whose value wins where it entered one.
MergePlan planMerge(const std::vector<MergeFile>& files, std::optional<size_t> preferred);

// A conflict in two parts: where ("101 Jane Doe, class 3 placing") and what each file holds
// ("base.scl B, station2.scl C"). A name may hold a colon, so the parts are never split again
// out of the joined text.
struct ConflictParts {
    std::string where;
    std::string values;
};
ConflictParts conflictParts(const std::vector<MergeFile>& files, const MergeConflict& conflict);

// "101 Jane Doe, class 3 placing: base.scl B, station2.scl C".
std::string conflictText(const std::vector<MergeFile>& files, const MergeConflict& conflict);

// A station whose setup is not the base's: it cannot be merged.
struct SetupRefusal {
    size_t file = 0;     // index into the files merged
    std::string reason;  // firstSetupDifference's words, in the wording asked for
};
std::vector<SetupRefusal> setupRefusals(const std::vector<MergeFile>& files,
                                        SetupWording wording = SetupWording::FileKeys);

// The merge as both programs run it: every station's setup checked against the base's, then the
// values planned when none differs. Applied all or nothing.
struct StationMerge {
    std::vector<SetupRefusal> refused;
    MergePlan plan;  // planned only when nothing was refused
    bool accepted() const { return refused.empty() && plan.accepted(); }
};
StationMerge planStationMerge(const std::vector<MergeFile>& files, std::optional<size_t> preferred,
                              SetupWording wording = SetupWording::FileKeys);
// Stores the planned values into the base; false, and nothing stored, when not accepted.
bool applyStationMerge(ContestDocument& base, const StationMerge& merge);

// "2 stations merged, 30 scores added, 2 changed, 4 already equal, 1 conflicts".
std::string mergeSummary(size_t stations, const MergePlan& plan);

}  // namespace scoralis
