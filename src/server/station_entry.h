#pragma once
// One score keyed at a station: the by-group dialogs' own check and store (model/score_entry),
// and what a station is told back. A value different from one already entered is stored only
// when the station says to replace it, as the dialogs' re-entry question lets the official
// decide; the same value again (a station retrying after a lost answer) is answered as stored.

#include <cstdint>
#include <optional>
#include <string>

#include "model/score_entry.h"
#include "server/change_journal.h"

namespace scoralis {

struct StationEntry {
    ScoreValue kind = ScoreValue::Placing;
    int32_t classIndex = 0;  // -1: no such class
    int32_t number = 0;
    std::string value;  // as typed; a placing letter is taken in capitals, as its box does
    bool replace = false;
};

enum class StationVerdict { Stored, Refused, Conflict, Empty };

struct StationOutcome {
    StationVerdict verdict = StationVerdict::Refused;
    std::string message;  // the dialog's refusal, or the conflict's
    ShownScore shown;     // Stored: the score now; Conflict: the score already entered
    std::optional<JournalChange> change;  // set when the document changed
    ScoreEntry before;                    // the entry as it was, to undo a change not journalled
};

// Keys the entry into the document. Only a Stored outcome with a change has changed it.
StationOutcome keyStationEntry(ContestDocument& doc, const StationEntry& entry,
                               const std::string& station);
// Undoes a keyed change whose journal commit failed.
void undoStationEntry(ContestDocument& doc, const StationOutcome& outcome);

// "placing", "reasons", "questions"
std::optional<ScoreValue> scoreValueNamed(const std::string& name);

}  // namespace scoralis
