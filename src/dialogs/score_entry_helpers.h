#pragma once
// Pieces the score-entry dialogs share: the class list line, the row of the last score shown, and
// the save made when such a dialog closes. The rules of a keyed value are model/score_entry.h's.

#include <cstdint>
#include <optional>
#include <string>

#include "model/contest_document.h"
#include "model/score_entry.h"
#include "platform/session.h"

namespace scoralis {

// Control ids the score-entry dialogs have in common.
namespace score_controls {
inline constexpr int kClassList = 1016;
inline constexpr int kPlacingBox = 1027;
inline constexpr int kReasonsBox = 1028;
inline constexpr int kQuestionsBox = 1056;
inline constexpr int kScore = 1004;
inline constexpr int kDone = 1003;
inline constexpr int kLastFrame = 1090;  // the frame around the last score shown
inline constexpr int kLastNumber = 1031;
inline constexpr int kLastInput = 1032;
inline constexpr int kLastOfficial = 1033;
inline constexpr int kLastCuts = 1034;
inline constexpr int kLastScore = 1030;
inline constexpr int kLastReasons = 1035;
inline constexpr int kLastQuestions = 1036;
}  // namespace score_controls

// "%2d.  %s": the class number (index + 1) and its name.
std::string classListLine(const ContestDocument& doc, int32_t classIndex);

class DialogHost;

// Fills "#", "Input", "Official", "Cuts" and "Score" with the placing the core shows.
void showPlacingRow(DialogHost& host, const ShownScore& shown);

// A refusal of the core in the dialog's message box.
void showRefusal(DialogHost& host, const ScoreRefusal& refusal);

// A score-entry dialog saves on closing only when the contest already has a file: keying scores
// must never be held up by a file chooser. Failures are reported by the save itself.
void saveIfContestHasFile(Session& session);

}  // namespace scoralis
