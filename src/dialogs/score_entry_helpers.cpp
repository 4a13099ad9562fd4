/*
 * Shared steps of the score entry dialogs: formatting class lines, checking and storing a placing
 * letter, showing the stored result and saving. Class indexes are used unchecked, so callers must
 * pass valid ones.
 */
#include "dialogs/score_entry_helpers.h"

#include <cstdio>

#include "file/contest_writer.h"
#include "model/placing.h"
#include "platform/dialog_host.h"

namespace scoralis {

std::string classListLine(const ContestDocument& doc, int32_t classIndex) {
    const std::string& name = doc.classes[static_cast<size_t>(classIndex)].name;
    char number[16];
    // Turns the zero-based index into a number from 1, padded to two places so that names line up:
    // index 0 gives " 1.  ".
    std::snprintf(number, sizeof number, "%2d.  ", classIndex + 1);
    return number + name;
}

std::optional<std::string> placingBoxError(const std::string& box) {
    if (box.size() >= 2)
        return std::string("Error:  too many letters entered for score.");
    // An empty box is no error; callers treat it as nothing to store.
    if (box.size() == 1 && !isPlacingLetter(box[0]) && box[0] != 'Z')
        return "Error:  score must be between A and X <" + box + "> (Z=zero).";
    return std::nullopt;
}

void storePlacing(ContestDocument& doc, int32_t number, int32_t classIndex, char letter) {
    const ContestClass& cls = doc.classes[static_cast<size_t>(classIndex)];
    ScoreEntry& entry = storeScore(doc, number, classIndex);
    entry.placingLetter = letter;
    // The score is worked out from the class's official placing and cuts as they stand at this
    // moment, and kept beside the letter.
    entry.placingScore = placingScore(letter, cls.officialPlacing, cls.cuts);
}

namespace {

// "%c" of a letter; a NUL would end the text there.
std::string letterText(char letter) {
    return letter ? std::string(1, letter) : std::string();
}

}  // namespace

void showPlacingRow(DialogHost& host, const ContestDocument& doc, int32_t number,
                    int32_t classIndex) {
    using namespace score_controls;
    const ContestClass& cls = doc.classes[static_cast<size_t>(classIndex)];
    const ScoreEntry& entry = scoreOf(doc, number, classIndex);
    host.setNumber(kLastNumber, number);
    host.setText(kLastInput, letterText(entry.placingLetter));
    host.setText(kLastOfficial, letterText(cls.officialPlacing));
    host.setText(kLastCuts, cutsText(cls.cuts));
    host.setNumber(kLastScore, entry.placingScore);
}

// A contest without a path is not written; its scores stay in the session.
void saveIfContestHasFile(Session& session) {
    if (!session.currentPath.empty())
        saveContest(session, false);
}

}  // namespace scoralis
