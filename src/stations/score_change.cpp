/*
 * Gives the three kinds of score value one int32_t form, so that callers can compare, count, print
 * and store them alike. A placing letter travels as its character code and a score as itself,
 * which is why a bare number means nothing without its ScoreValue.
 */
#include "stations/score_change.h"

#include "dialogs/score_entry_helpers.h"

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
        case ScoreValue::Placing:
            // Going through unsigned char keeps bytes from 0x80 up positive where char is signed;
            // a blank gives 32.
            return static_cast<unsigned char>(entry.placingLetter);
        case ScoreValue::Reasons:
            return entry.reasonsScore;
        case ScoreValue::Questions:
            return entry.questionsScore;
    }
    return 0;
}

bool isEntered(ScoreValue kind, int32_t value) {
    return kind == ScoreValue::Placing ? value != ' ' : value != 0;
}

std::string valueText(ScoreValue kind, int32_t value) {
    if (kind != ScoreValue::Placing)
        return std::to_string(value);
    return value == ' ' ? std::string("blank") : std::string(1, static_cast<char>(value));
}

// Changes are stored in order, so the last one wins if a value comes twice. Nothing is checked
// here; numbers and class indexes must already be valid.
void applyScoreChanges(ContestDocument& doc, const std::vector<ScoreChange>& changes) {
    for (const ScoreChange& change : changes) {
        switch (change.value) {
            case ScoreValue::Placing:
                storePlacing(doc, change.number, change.classIndex,
                             static_cast<char>(change.newValue));
                break;
            case ScoreValue::Reasons:
                storeScore(doc, change.number, change.classIndex).reasonsScore = change.newValue;
                break;
            case ScoreValue::Questions:
                storeScore(doc, change.number, change.classIndex).questionsScore = change.newValue;
                break;
        }
    }
}

}  // namespace scoralis
