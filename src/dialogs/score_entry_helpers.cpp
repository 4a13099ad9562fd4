#include "dialogs/score_entry_helpers.h"

#include <cstdio>

#include "file/contest_writer.h"
#include "platform/dialog_host.h"

namespace scoralis {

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

void saveIfContestHasFile(Session& session) {
    if (!session.currentPath.empty())
        saveContest(session, false);
}

}  // namespace scoralis
