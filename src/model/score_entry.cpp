#include "model/score_entry.h"

#include "model/placing.h"

namespace scoralis {

std::optional<std::string> placingBoxError(std::string_view box) {
    if (box.size() >= 2)
        return std::string("Error:  too many letters entered for score.");
    if (box.size() == 1 && !isPlacingLetter(box[0]) && box[0] != 'Z')
        return "Error:  score must be between A and X <" + std::string(box) + "> (Z=zero).";
    return std::nullopt;
}

std::optional<int32_t> scoreBoxValue(std::string_view box) {
    int32_t value = 0;
    for (char c : box) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
        if (value > 50)
            return std::nullopt;
    }
    return value;
}

namespace {

bool classTakes(const ContestClass& cls, ScoreValue kind) {
    switch (kind) {
        case ScoreValue::Placing:
            return true;
        case ScoreValue::Reasons:
            return cls.hasReasons;
        case ScoreValue::Questions:
            return cls.hasQuestions;
    }
    return false;
}

ScoreRefusal noClass(EntryFlow flow) {
    if (flow == EntryFlow::Lookup)
        return {"Error:  no class selected.", "Warning"};
    return {"You must select a class before entering a score.", "Error"};
}

std::string letterText(char letter) {
    return letter && letter != ' ' ? std::string(1, letter) : std::string();
}

}  // namespace

std::optional<ScoreRefusal> checkTypedValue(ScoreValue kind, std::string_view typed,
                                            EntryFlow flow) {
    if (kind == ScoreValue::Placing) {
        if (auto error = placingBoxError(typed))
            return ScoreRefusal{std::move(*error), "Warning"};
        return std::nullopt;
    }
    if (scoreBoxValue(typed))
        return std::nullopt;
    const bool reasons = kind == ScoreValue::Reasons;
    if (flow == EntryFlow::Lookup)
        return ScoreRefusal{reasons ? "Error:  Reasons score must be between 0 and 50."
                                    : "Error:  Questions score must be between 0 and 50.",
                            "Warning"};
    return ScoreRefusal{reasons ? "Reasons Score must be between 0 and 50."
                                : "Questions Score must be between 0 and 50.",
                        "Error"};
}

void storePlacing(ContestDocument& doc, int32_t number, int32_t classIndex, char letter) {
    const ContestClass& cls = doc.classes[static_cast<size_t>(classIndex)];
    ScoreEntry& entry = storeScore(doc, number, classIndex);
    entry.placingLetter = letter;
    entry.placingScore = placingScore(letter, cls.officialPlacing, cls.cuts);
}

void storeValue(ContestDocument& doc, ScoreValue kind, int32_t number, int32_t classIndex,
                int32_t value) {
    switch (kind) {
        case ScoreValue::Placing:
            storePlacing(doc, number, classIndex, static_cast<char>(value));
            break;
        case ScoreValue::Reasons:
            storeScore(doc, number, classIndex).reasonsScore = value;
            break;
        case ScoreValue::Questions:
            storeScore(doc, number, classIndex).questionsScore = value;
            break;
    }
}

ShownScore shownScore(const ContestDocument& doc, int32_t number, int32_t classIndex) {
    const ContestClass& cls = doc.classes[static_cast<size_t>(classIndex)];
    const ScoreEntry& entry = scoreOf(doc, number, classIndex);
    ShownScore shown;
    shown.number = number;
    shown.classIndex = classIndex;
    shown.input = letterText(entry.placingLetter);
    shown.official = letterText(cls.officialPlacing);
    shown.cuts = cutsText(cls.cuts);
    shown.placingScore = entry.placingScore;
    shown.reasons = entry.reasonsScore;
    shown.questions = entry.questionsScore;
    shown.classHasReasons = cls.hasReasons;
    shown.classHasQuestions = cls.hasQuestions;
    return shown;
}

EntryOutcome enterScore(ContestDocument& doc, ScoreValue kind, int32_t classIndex, int32_t number,
                        std::string_view typed, EntryFlow flow) {
    EntryOutcome outcome;
    const bool classOk = classIndex >= 0 &&
                         static_cast<size_t>(classIndex) < doc.classes.size() &&
                         classTakes(doc.classes[static_cast<size_t>(classIndex)], kind);
    const auto valueRefusal = checkTypedValue(kind, typed, flow);
    // By group the class is asked for before the box is read; Lookup reads its boxes first.
    if (flow == EntryFlow::ByGroup && !classOk) {
        outcome.refusal = noClass(flow);
        return outcome;
    }
    if (valueRefusal) {
        outcome.refusal = valueRefusal;
        return outcome;
    }
    if (!classOk) {
        outcome.refusal = noClass(flow);
        return outcome;
    }
    if (!doc.contestants.contains(number)) {
        outcome.refusal = ScoreRefusal{"Error:  Contestant Number doesn't exist.", "Warning"};
        return outcome;
    }
    if (typed.empty())
        return outcome;
    const int32_t value = kind == ScoreValue::Placing ? static_cast<unsigned char>(typed[0])
                                                      : *scoreBoxValue(typed);
    storeValue(doc, kind, number, classIndex, value);
    outcome.stored = true;
    outcome.shown = shownScore(doc, number, classIndex);
    return outcome;
}

}  // namespace scoralis
