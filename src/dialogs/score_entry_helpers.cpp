/*
 * Formats and shows what the score-entry dialogs have in common, and saves on their behalf; it
 * keeps no state of its own.
 */
#include "dialogs/score_entry_helpers.h"

#include <cstdio>

#include "platform/dialog_host.h"
#include "platform/session_file.h"

namespace scoralis {

// The index must be valid, as it is not checked. Index 4 gives " 5.  " before the name, padded so
// that one- and two-digit numbers line up.
std::string classListLine(const ContestDocument& doc, int32_t classIndex) {
    const std::string& name = doc.classes[static_cast<size_t>(classIndex)].name;
    char number[16];
    std::snprintf(number, sizeof number, "%2d.  ", classIndex + 1);
    return number + name;
}

namespace {

// "%c" of a letter; a NUL would end the text there.
std::string letterText(char letter) {
    return letter ? std::string(1, letter) : std::string();
}

}  // namespace

void showPlacingRow(DialogHost& host, const ShownScore& shown) {
    using namespace score_controls;
    host.setNumber(kLastNumber, shown.number);
    host.setText(kLastInput, letterText(shown.inputLetter));
    host.setText(kLastOfficial, letterText(shown.officialLetter));
    host.setText(kLastCuts, shown.cuts);
    host.setNumber(kLastScore, shown.placingScore);
}

void showRefusal(DialogHost& host, const ScoreRefusal& refusal) {
    host.message(refusal.message, refusal.caption);
}

// A contest without a path is left unsaved, its scores remaining in the session.
void saveIfContestHasFile(Session& session) {
    if (!session.currentPath.empty())
        saveContest(session, false);
}

}  // namespace scoralis
