/*
 * Handles one value of a score entry by its kind: names it, reads it, tests whether it was
 * entered, prints it, and stores a list of changes. A placing travels as its letter's character
 * code in an int32_t, so letters and scores share the same functions.
 */
#include "stations/score_change.h"

#include "model/score_entry.h"

namespace scoralis {

const char* scoreValueName(ScoreValue value) {
    switch (value) {
        case ScoreValue::Placing:
            return "placing";
        case ScoreValue::Reasons:
            return "reasons";
        case ScoreValue::Questions:
            return "questions";
    }
    return "";
}

int32_t storedValue(const ScoreEntry& entry, ScoreValue value) {
    switch (value) {
        // Going through unsigned char keeps a byte above 0x7F from turning into a negative number.
        case ScoreValue::Placing:
            return static_cast<unsigned char>(entry.placingLetter);
        case ScoreValue::Reasons:
            return entry.reasonsScore;
        case ScoreValue::Questions:
            return entry.questionsScore;
    }
    return 0;
}

bool isEntered(ScoreValue kind, int32_t value) {
    // A blank placing is the space character, so 0 means "not entered" only for the two scores.
    return kind == ScoreValue::Placing ? value != ' ' : value != 0;
}

std::string valueText(ScoreValue kind, int32_t value) {
    if (kind != ScoreValue::Placing)
        return std::to_string(value);
    return value == ' ' ? std::string("blank") : std::string(1, static_cast<char>(value));
}

void applyScoreChanges(ContestDocument& doc, const std::vector<ScoreChange>& changes) {
    for (const ScoreChange& change : changes)
        storeValue(doc, change.value, change.number, change.classIndex, change.newValue);
}

}  // namespace scoralis
