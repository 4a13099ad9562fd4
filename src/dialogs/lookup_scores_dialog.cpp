/*
 * Looks up or corrects one contestant's scores in one class, working straight on the session's
 * document. Selecting a class decides which score boxes accept input. Score checks the boxes,
 * resolves class and contestant, and only then writes the boxes that were filled in, while Lookup
 * writes nothing to the document. Both finish through show, which reads the stored entry back, so
 * the lower fields display what the document holds. Done and the close box save a contest that has
 * a file; Escape closes without saving.
 */
#include "dialogs/lookup_scores_dialog.h"

#include <limits>
#include <string>

#include "dialogs/score_entry_helpers.h"

namespace scoralis {

using namespace score_controls;
using namespace lookup_scores;

namespace {

// A box read as a score: nothing when it is empty, -1 when it holds no number of 0 to 50.
std::optional<int32_t> scoreInBox(const DialogHost& host, int id) {
    // The empty test comes first because score() takes nothing as "leave the stored score alone"
    // but -1 as an error. A typed 0 comes back as 0 and is stored.
    if (host.text(id).empty())
        return std::nullopt;
    const auto value = host.number(id);
    // The limit is inclusive: 50 passes, 51 gives -1. Testing before the cast keeps a large number
    // from being cut down to a plausible score.
    if (!value || *value > 50)
        return -1;
    return static_cast<int32_t>(*value);
}

}  // namespace

// The reasons and questions boxes start disabled; selectionChanged enables them once a class that
// takes such a score is selected.
DialogTemplate lookupScoresDialogTemplate() {
    return {
        149,
        "Lookup/Edit Individual Scores",
        {
            {kNumberBox, ControlKind::Edit, "Contestant Number", kStyleDigitsOnly},
            {kPlacingBox, ControlKind::Edit, "Score (A-X) (Z=zero)", kStyleUppercase},
            {kReasonsBox, ControlKind::Edit, "Reasons Score", kStyleDigitsOnly | kStyleDisabled},
            {kQuestionsBox, ControlKind::Edit, "Questions Score",
             kStyleDigitsOnly | kStyleDisabled},
            {kClassList, ControlKind::ListBox, "Class"},
            {kScore, ControlKind::Button, "Score", kStyleDefault},
            {kLookup, ControlKind::Button, "Lookup"},
            {kDone, ControlKind::Button, "Done"},
            {kLastFrame, ControlKind::GroupBox, "Last Score Entered or Lookup Score"},
            {kLastNumber, ControlKind::Edit, "#", kStyleReadOnly},
            {kLastInput, ControlKind::Edit, "Input", kStyleReadOnly},
            {kLastOfficial, ControlKind::Edit, "Official", kStyleReadOnly},
            {kLastCuts, ControlKind::Edit, "Cuts", kStyleReadOnly},
            {kLastScore, ControlKind::Edit, "Score", kStyleReadOnly},
            {kLastReasons, ControlKind::Edit, "Reasons", kStyleReadOnly},
            {kLastQuestions, ControlKind::Edit, "Questions", kStyleReadOnly},
        }};
}

void LookupScoresDialog::opened(DialogHost& host) {
    host.listClear(kClassList);
    // Every class gets a line, in document order, so a line's index is also the class index.
    // chosenClass depends on this; leaving a class out here would shift the scores to the wrong
    // class.
    for (size_t i = 0; i < session_.document.classes.size(); ++i)
        host.listAdd(kClassList, classListLine(session_.document, static_cast<int32_t>(i)));
    host.setText(kLastCuts, "(-,-,-)");
    host.focus(kNumberBox);
}

// An index returned from here is valid for the document's classes, so callers use it without a
// range check of their own.
std::optional<int32_t> LookupScoresDialog::chosenClass(const DialogHost& host) const {
    const int selected = host.listSelected(kClassList);
    if (selected < 0 || static_cast<size_t>(selected) >= session_.document.classes.size())
        return std::nullopt;
    return selected;
}

std::optional<int32_t> LookupScoresDialog::contestantInBox(const DialogHost& host) const {
    const auto value = host.number(kNumberBox);
    // Numbers above the int32_t maximum are refused before the cast: 2147483648 would otherwise
    // turn negative and be searched for as a different number.
    if (!value || *value > static_cast<uint32_t>(std::numeric_limits<int32_t>::max()))
        return std::nullopt;
    const auto number = static_cast<int32_t>(*value);
    if (!session_.document.contestants.contains(number))
        return std::nullopt;
    return number;
}

void LookupScoresDialog::selectionChanged(DialogHost& host, int id) {
    if (id != kClassList)
        return;
    // With no class chosen cls stays null, both flags are false, and both boxes end up emptied and
    // disabled.
    const auto chosen = chosenClass(host);
    const ContestClass* cls =
        chosen ? &session_.document.classes[static_cast<size_t>(*chosen)] : nullptr;
    const bool reasons = cls && cls->hasReasons;
    const bool questions = cls && cls->hasQuestions;
    // A disabled box is emptied too: a score typed for the class chosen before must not be stored
    // into a class that takes no such score.
    if (!reasons)
        host.setText(kReasonsBox, "");
    if (!questions)
        host.setText(kQuestionsBox, "");
    host.enable(kReasonsBox, reasons);
    host.enable(kQuestionsBox, questions);
}

void LookupScoresDialog::command(DialogHost& host, int id) {
    if (id == kScore)
        score(host);
    else if (id == kLookup)
        lookup(host);
    else if (id == kDone)
        done(host);
}

// Expects a class index from chosenClass and a number from contestantInBox; neither is checked
// again here.
void LookupScoresDialog::show(DialogHost& host, int32_t number, int32_t classIndex) const {
    const ContestDocument& doc = session_.document;
    const ContestClass& cls = doc.classes[static_cast<size_t>(classIndex)];
    const ScoreEntry& entry = scoreOf(doc, number, classIndex);
    showPlacingRow(host, doc, number, classIndex);
    // Dashes mark a class that takes no such score, which keeps it distinct from a score of 0.
    host.setText(kLastReasons, cls.hasReasons ? std::to_string(entry.reasonsScore) : "---");
    host.setText(kLastQuestions, cls.hasQuestions ? std::to_string(entry.questionsScore) : "---");
}

// Every check comes before the first store, so a refused entry leaves the document unchanged.
void LookupScoresDialog::score(DialogHost& host) {
    const auto reasons = scoreInBox(host, kReasonsBox);
    // An empty optional never equals -1, so an empty box passes this test.
    if (reasons == -1) {
        host.message("Error:  Reasons score must be between 0 and 50.", "Warning");
        host.setText(kReasonsBox, "");
        return;
    }
    const auto questions = scoreInBox(host, kQuestionsBox);
    if (questions == -1) {
        host.message("Error:  Questions score must be between 0 and 50.", "Warning");
        host.setText(kQuestionsBox, "");
        return;
    }
    const std::string letter = host.text(kPlacingBox);
    if (const auto error = placingBoxError(letter)) {
        host.message(*error, "Warning");
        host.setText(kPlacingBox, "");
        host.setText(kReasonsBox, "");
        return;
    }
    const auto classIndex = chosenClass(host);
    if (!classIndex) {
        host.message("Error:  no class selected.", "Warning");
        return;
    }
    // Tested apart from contestantInBox so that an empty box gets its own message. Here, as with a
    // missing class, the typed scores stay in their boxes and Score can be pressed again.
    if (host.text(kNumberBox).empty()) {
        host.message("Error:  no member number entered.", "Warning");
        return;
    }
    const auto number = contestantInBox(host);
    if (!number) {
        host.message("Error:  Contestant Number doesn't exist.", "Warning");
        for (int box : {kNumberBox, kPlacingBox, kReasonsBox, kQuestionsBox})
            host.setText(box, "");
        host.focus(kNumberBox);
        return;
    }

    ContestDocument& doc = session_.document;
    // Empty boxes leave the stored values alone: with B as placing, 45 as reasons and no questions
    // score, only the first two change. The length check above guarantees that letter[0] is the
    // whole entry.
    if (!letter.empty())
        storePlacing(doc, *number, *classIndex, letter[0]);
    if (reasons)
        storeScore(doc, *number, *classIndex).reasonsScore = *reasons;
    if (questions)
        storeScore(doc, *number, *classIndex).questionsScore = *questions;
    show(host, *number, *classIndex);
    // The class selection is kept, so the next contestant of the same class needs just a number
    // and scores.
    for (int box : {kNumberBox, kPlacingBox, kReasonsBox, kQuestionsBox})
        host.setText(box, "");
    host.focus(kNumberBox);
}

// On success the number and the class stay chosen, so a correction can be typed and stored with
// Score right after looking at the old values.
void LookupScoresDialog::lookup(DialogHost& host) {
    host.setText(kPlacingBox, "");
    host.setText(kReasonsBox, "");
    const auto number = contestantInBox(host);
    if (!number) {
        host.message("Error:  Contestant Number doesn't exist.", "Warning");
        host.setText(kNumberBox, "");
        host.focus(kNumberBox);
        return;
    }
    const auto classIndex = chosenClass(host);
    if (!classIndex) {
        host.message("Error:  A class must be selected.", "Warning");
        return;
    }
    show(host, *number, *classIndex);
    host.focus(kNumberBox);
}

// Also reached from the close box. Escape skips the save, but scores already stored remain in the
// session's document.
void LookupScoresDialog::done(DialogHost& host) {
    saveIfContestHasFile(session_);
    host.endDialog(kIdOk);
}

}  // namespace scoralis
