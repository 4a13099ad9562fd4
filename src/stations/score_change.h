#pragma once
// One value of a contestant's score in a class, as an import or a merge changes it.

#include <cstdint>
#include <string>
#include <vector>

#include "model/contest_document.h"
#include "model/score_entry.h"

namespace scoralis {

// "placing", "reasons", "questions".
const char* scoreValueName(ScoreValue value);

// The value as stored: the placing letter (as a number) or the score.
int32_t storedValue(const ScoreEntry& entry, ScoreValue value);

// Entered as the zero reports count it: a letter that is not blank, a score that is not 0.
bool isEntered(ScoreValue kind, int32_t value);

// "B" for a placing letter, "37" for a score.
std::string valueText(ScoreValue kind, int32_t value);

struct ScoreChange {
    int32_t number = 0;
    int32_t classIndex = 0;
    ScoreValue value = ScoreValue::Placing;
    int32_t newValue = 0;  // the letter for a placing
};

// Stores each value as the score-entry dialogs store it: a placing letter with the placing score
// it earns against the class's official placing and cuts.
void applyScoreChanges(ContestDocument& doc, const std::vector<ScoreChange>& changes);

// What an import or a merge did, value by value.
struct ScoreCounts {
    size_t added = 0;    // values entered where nothing was
    size_t changed = 0;  // entered values replaced
    size_t equal = 0;    // values that were already there
};

}  // namespace scoralis
