#pragma once
// Merging the scores keyed at several data-entry stations, each on its own copy of the base
// contest file, value by value.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "model/contest_document.h"
#include "stations/score_change.h"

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

// "101 Jane Doe, class 3 placing: base.scl B, station2.scl C".
std::string conflictText(const std::vector<MergeFile>& files, const MergeConflict& conflict);

// "2 stations merged, 30 scores added, 2 changed, 4 already equal, 1 conflicts".
std::string mergeSummary(size_t stations, const MergePlan& plan);

}  // namespace scoralis
