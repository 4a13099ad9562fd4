/*
 * Checks typed scores, stores the accepted ones in the contest document and reads back what a
 * dialog then shows. enterScore takes one value and enterScores a whole form; both go through
 * checkTypedValue and checkClass, then look for the contestant, and call storeValue only when
 * nothing was refused. shownScore then builds the result from the document, not from the typed
 * text. storePlacing and shownScore index the class list directly, so the class index must have
 * been checked before either is called.
 */
#include "model/score_entry.h"

#include <limits>
#include <utility>

#include "model/placing.h"

namespace scoralis {

// An empty box passes, since a passed-over box is no error. Length is tested first, so "AB" is
// told it has too many letters and the range message only ever quotes a single character.
std::optional<std::string> placingBoxError(std::string_view box) {
    if (box.size() >= 2)
        return std::string("Error:  too many letters entered for score.");
    if (box.size() == 1 && !isPlacingLetter(box[0]) && box[0] != 'Z')
        return "Error:  score must be between A and X <" + std::string(box) + "> (Z=zero).";
    return std::nullopt;
}

bool isScoreInRange(int64_t value) {
    return value >= 0 && value <= 50;
}

// An empty box runs no loop and reads 0, so a caller that must tell "empty" from "0" has to test
// the text itself.
std::optional<int32_t> scoreBoxValue(std::string_view box) {
    int32_t value = 0;
    for (char c : box) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
        // Testing after each digit also rules out overflow: value is at most 50 before the next
        // step, so it never exceeds 509. "51" goes 5, then 51, and is refused; "050" goes 0, 5, 50
        // and passes.
        if (!isScoreInRange(value))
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

// Also the answer for a class that exists but does not take the kind of score.
ScoreRefusal noClass(EntryFlow flow) {
    if (flow == EntryFlow::Lookup)
        return {"Error:  no class selected.", "Warning"};
    return {"You must select a class before entering a score.", "Error"};
}

ScoreRefusal noContestant() {
    return {"Error:  Contestant Number doesn't exist.", "Warning"};
}

RefusedBox refusedBoxOf(ScoreValue kind) {
    switch (kind) {
        case ScoreValue::Placing:
            return RefusedBox::Placing;
        case ScoreValue::Reasons:
            return RefusedBox::Reasons;
        case ScoreValue::Questions:
            return RefusedBox::Questions;
    }
    return RefusedBox::None;
}

// A typed value that passed its check, as stored: the letter's byte or the score.
int32_t typedValue(ScoreValue kind, std::string_view typed) {
    // Needs a non-empty text that checkTypedValue accepted: typed[0] and the dereferenced optional
    // are read without another test. The letter C becomes 67, which storeValue turns back into a
    // char.
    return kind == ScoreValue::Placing ? static_cast<unsigned char>(typed[0])
                                       : *scoreBoxValue(typed);
}

// A zero byte and a blank both count as no letter and give an empty string.
std::string letterText(char letter) {
    return letter && letter != ' ' ? std::string(1, letter) : std::string();
}

}  // namespace

std::optional<ScoreRefusal> checkClass(const ContestDocument& doc, ScoreValue kind,
                                       int32_t classIndex, EntryFlow flow) {
    // The order matters: classTakes reads the class only after both bounds hold, so -1 stops at
    // the first test.
    const bool classOk = classIndex >= 0 && static_cast<size_t>(classIndex) < doc.classes.size() &&
                         classTakes(doc.classes[static_cast<size_t>(classIndex)], kind);
    if (classOk)
        return std::nullopt;
    return noClass(flow);
}

std::optional<ScoreRefusal> checkTypedValue(ScoreValue kind, std::string_view typed,
                                            EntryFlow flow) {
    if (kind == ScoreValue::Placing) {
        if (auto error = placingBoxError(typed))
            return ScoreRefusal{std::move(*error), "Warning"};
        return std::nullopt;
    }
    // An empty box passes here because it reads as 0; the callers skip storing it.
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

// The placing score is worked out once, here, from the official placing and cuts the class has at
// this moment. cls refers into doc.classes across the storeScore call, so that call must leave the
// class list in place.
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

// Returns all the scores held for the contestant in the class, not just the one last keyed.
ShownScore shownScore(const ContestDocument& doc, int32_t number, int32_t classIndex) {
    const ContestClass& cls = doc.classes[static_cast<size_t>(classIndex)];
    const ScoreEntry& entry = scoreOf(doc, number, classIndex);
    ShownScore shown;
    shown.number = number;
    shown.classIndex = classIndex;
    shown.input = letterText(entry.placingLetter);
    shown.official = letterText(cls.officialPlacing);
    shown.cuts = cutsText(cls.cuts);
    shown.inputLetter = entry.placingLetter;
    shown.officialLetter = cls.officialPlacing;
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
    // Both checks run up front and change nothing, so the flow only decides which refusal wins.
    // With class -1 and a reasons score of "60", ByGroup reports the class and Lookup reports the
    // score.
    const auto classRefusal = checkClass(doc, kind, classIndex, flow);
    const auto valueRefusal = checkTypedValue(kind, typed, flow);
    // By group the class is asked for before the box is read; Lookup reads its boxes first.
    if (flow == EntryFlow::ByGroup && classRefusal) {
        outcome.refusal = classRefusal;
        return outcome;
    }
    if (valueRefusal) {
        outcome.refusal = valueRefusal;
        return outcome;
    }
    if (classRefusal) {
        outcome.refusal = classRefusal;
        return outcome;
    }
    if (!doc.contestants.contains(number)) {
        outcome.refusal = noContestant();
        return outcome;
    }
    // Tested after the contestant, so an unknown number is refused even with an empty box. Without
    // this return an empty reasons box would overwrite the stored score with 0, and an empty
    // placing has no typed[0] to read.
    if (typed.empty())
        return outcome;
    storeValue(doc, kind, number, classIndex, typedValue(kind, typed));
    outcome.stored = true;
    outcome.shown = shownScore(doc, number, classIndex);
    return outcome;
}

std::optional<int32_t> typedContestant(std::string_view number) {
    int64_t value = 0;
    for (char c : number) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
        // The sum is held in 64 bits and tested after each digit, so it cannot overflow:
        // "2147483647" passes and "2147483648" gives nothing.
        if (value > std::numeric_limits<int32_t>::max())
            return std::nullopt;
    }
    return static_cast<int32_t>(value);
}

ScoresOutcome enterScores(ContestDocument& doc, int32_t classIndex, std::string_view number,
                          const TypedScores& typed) {
    ScoresOutcome outcome;
    // Used only before the first store, so a refused form leaves the document as it was.
    const auto refuse = [&](ScoreRefusal refusal, RefusedBox box) {
        outcome.refusal = std::move(refusal);
        outcome.box = box;
        return outcome;
    };
    // The order of this array decides which refusal is reported when several boxes are wrong.
    const std::pair<ScoreValue, std::string_view> boxes[] = {
        {ScoreValue::Reasons, typed.reasons},
        {ScoreValue::Questions, typed.questions},
        {ScoreValue::Placing, typed.placing},
    };
    for (const auto& [kind, text] : boxes)
        if (auto refusal = checkTypedValue(kind, text, EntryFlow::Lookup))
            return refuse(std::move(*refusal), refusedBoxOf(kind));
    // classTakes accepts a placing for every class, so this tests only that the class exists.
    if (auto refusal = checkClass(doc, ScoreValue::Placing, classIndex, EntryFlow::Lookup))
        return refuse(std::move(*refusal), RefusedBox::Class);
    // A filled box for a score the class does not take is blamed on that box, not on the class.
    // Even "0" counts as filled.
    for (const auto& [kind, text] : boxes)
        if (!text.empty())
            if (auto refusal = checkClass(doc, kind, classIndex, EntryFlow::Lookup))
                return refuse(std::move(*refusal), refusedBoxOf(kind));
    if (number.empty())
        return refuse({"Error:  no member number entered.", "Warning"}, RefusedBox::Number);
    const auto contestant = typedContestant(number);
    if (!contestant || !doc.contestants.contains(*contestant))
        return refuse(noContestant(), RefusedBox::Number);
    // The placing first, as the form stores it.
    for (ScoreValue kind : {ScoreValue::Placing, ScoreValue::Reasons, ScoreValue::Questions}) {
        const std::string_view text = kind == ScoreValue::Placing   ? typed.placing
                                      : kind == ScoreValue::Reasons ? typed.reasons
                                                                    : typed.questions;
        if (!text.empty())
            storeValue(doc, kind, *contestant, classIndex, typedValue(kind, text));
    }
    // Reached with all boxes empty too, so a form holding only a class and a number shows what is
    // stored.
    outcome.shown = shownScore(doc, *contestant, classIndex);
    return outcome;
}

GroupEntered enteredInGroup(const ContestDocument& doc, ScoreValue kind, int32_t classIndex,
                            int32_t group, const std::vector<int32_t>& walk) {
    // Entered means not 0, so a stored score of 0 counts as still missing. For placings the earned
    // score is tested, not the letter: a Z, which scores 0, is not counted.
    const auto entered = [&](int32_t number) {
        const ScoreEntry& entry = scoreOf(doc, number, classIndex);
        switch (kind) {
            case ScoreValue::Placing:
                return entry.placingScore != 0;
            case ScoreValue::Questions:
                return entry.questionsScore != 0;
            case ScoreValue::Reasons:
                return entry.reasonsScore != 0;
        }
        return false;
    };
    GroupEntered count;
    if (kind == ScoreValue::Reasons) {
        const auto g = static_cast<size_t>(group);
        for (const auto& row : doc.reasonsOrder.table) {
            // Rows may be shorter than the column asked for, so the length is tested before row[g]
            // is read, and -1 before the name is looked up. A gap is skipped, not taken as the
            // end: a column of 12, -1, 15 with both contestants named has size 2.
            if (g >= row.size() || row[g] == -1 || contestantName(doc, row[g]).empty())
                continue;
            ++count.size;
            count.entered += entered(row[g]) ? 1 : 0;
        }
    } else {
        // The walk is counted as given, with no test of names, and group plays no part.
        for (int32_t number : walk) {
            ++count.size;
            count.entered += entered(number) ? 1 : 0;
        }
    }
    return count;
}

}  // namespace scoralis
