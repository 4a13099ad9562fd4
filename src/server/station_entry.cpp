/*
 * Turns one score sent by a station into a change of the contest document, and can take that
 * change back. Keying first compares the entry with the score already there, which settles a
 * repeat or a conflict without touching the document; the rest goes to enterScore, which refuses
 * or stores it. A stored change leaves in the outcome both its journal record and the earlier
 * entry, and undoStationEntry needs the two together.
 */
#include "server/station_entry.h"

#include "stations/score_change.h"

namespace scoralis {

namespace {

// The index is checked before it is used, so -1 is a valid way to say "no such class". Placings
// are taken in every class, the other two kinds only where the class has them.
bool classTakes(const ContestDocument& doc, ScoreValue kind, int32_t classIndex) {
    if (classIndex < 0 || static_cast<size_t>(classIndex) >= doc.classes.size())
        return false;
    const ContestClass& cls = doc.classes[static_cast<size_t>(classIndex)];
    return kind == ScoreValue::Placing || (kind == ScoreValue::Reasons && cls.hasReasons) ||
           (kind == ScoreValue::Questions && cls.hasQuestions);
}

// Changes only a to z; bytes of accented Windows-1252 letters stay as they are, whatever the
// locale.
std::string capitals(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return text;
}

}  // namespace

StationOutcome keyStationEntry(ContestDocument& doc, const StationEntry& entry,
                               const std::string& station) {
    StationOutcome outcome;
    const std::string typed =
        entry.kind == ScoreValue::Placing ? capitals(entry.value) : entry.value;
    // Failing here is not yet a refusal: the entry falls through to enterScore, which words the
    // message. These tests make the lookup of the present score possible, and typed[0] needs the
    // text not to be empty.
    const bool checked = classTakes(doc, entry.kind, entry.classIndex) &&
                         !checkTypedValue(entry.kind, typed, EntryFlow::ByGroup) &&
                         doc.contestants.contains(entry.number) && !typed.empty();
    if (checked) {
        const ScoreEntry& now = scoreOf(doc, entry.number, entry.classIndex);
        const int32_t value = entry.kind == ScoreValue::Placing
                                  ? static_cast<unsigned char>(typed[0])
                                  : *scoreBoxValue(typed);
        outcome.before = now;
        // Must come before the conflict test, or a repeated send would be reported as a conflict
        // with itself. No change is set, so there is nothing to journal or undo.
        if (storedValue(now, entry.kind) == value) {
            outcome.verdict = StationVerdict::Stored;
            outcome.shown = shownScore(doc, entry.number, entry.classIndex);
            return outcome;
        }
        if (isEntered(entry.kind, storedValue(now, entry.kind)) && !entry.replace) {
            outcome.verdict = StationVerdict::Conflict;
            outcome.shown = shownScore(doc, entry.number, entry.classIndex);
            outcome.message = "Contestant " + std::to_string(entry.number) + " already has the " +
                              scoreValueName(entry.kind) + " " +
                              valueText(entry.kind, storedValue(now, entry.kind)) +
                              " in this class.";
            return outcome;
        }
    }
    const EntryOutcome keyed =
        enterScore(doc, entry.kind, entry.classIndex, entry.number, typed, EntryFlow::ByGroup);
    if (keyed.refusal) {
        outcome.verdict = StationVerdict::Refused;
        outcome.message = keyed.refusal->message;
        return outcome;
    }
    if (!keyed.stored) {
        outcome.verdict = StationVerdict::Empty;
        return outcome;
    }
    outcome.verdict = StationVerdict::Stored;
    outcome.shown = keyed.shown;
    // The value is read back from the document after the store, so the journal records what was
    // really stored.
    outcome.change = JournalChange{
        entry.kind, entry.classIndex, entry.number,
        storedValue(scoreOf(doc, entry.number, entry.classIndex), entry.kind), station};
    return outcome;
}

void undoStationEntry(ContestDocument& doc, const StationOutcome& outcome) {
    // Without a change, before may be a blank default entry, and writing it back would wipe a
    // score.
    if (!outcome.change)
        return;
    storeScore(doc, outcome.change->number, outcome.change->classIndex) = outcome.before;
}

std::optional<ScoreValue> scoreValueNamed(const std::string& name) {
    if (name == "placing")
        return ScoreValue::Placing;
    if (name == "reasons")
        return ScoreValue::Reasons;
    if (name == "questions")
        return ScoreValue::Questions;
    return std::nullopt;
}

}  // namespace scoralis
