/*
 * Enters, corrects and looks up one contestant's scores in the class selected in the list. The
 * Score button passes the raw box texts to enterScores, which answers with either a refusal naming
 * the box at fault or the scores to show; the Lookup button checks the number and the class itself
 * and then asks shownScore. Both finish in show, which fills the read-only row of last scores. The
 * Done button and the close box go through the save in done, while Escape ends the dialog without
 * it.
 */
#include "dialogs/lookup_scores_dialog.h"

#include <string>

#include "dialogs/score_entry_helpers.h"

namespace scoralis {

using namespace score_controls;
using namespace lookup_scores;

// The reasons and questions boxes start disabled because no class is chosen yet; selectionChanged
// enables them to suit the class.
DialogTemplate lookupScoresDialogTemplate() {
    return {
        149,
        "Lookup/Edit Individual Scores",
        {
            {kNumberBox, ControlKind::Edit, "Contestant Number", kStyleDigitsOnly},
            {kPlacingBox, ControlKind::Edit, "Score (A-X) (Z=zero)", kStyleUppercase, 0, 0,
             "placing"},
            {kReasonsBox, ControlKind::Edit, "Reasons Score", kStyleDigitsOnly | kStyleDisabled},
            {kQuestionsBox, ControlKind::Edit, "Questions Score",
             kStyleDigitsOnly | kStyleDisabled},
            {kClassList, ControlKind::ListBox, "Class"},
            {kScore, ControlKind::Button, "Score", kStyleDefault},
            {kLookup, ControlKind::Button, "Lookup"},
            {kDone, ControlKind::Button, "Done"},
            {kLastFrame, ControlKind::GroupBox, "Last Score Entered or Lookup Score"},
            {kLastNumber, ControlKind::Edit, "#", kStyleReadOnly, 0, 0, "last-number"},
            {kLastInput, ControlKind::Edit, "Input", kStyleReadOnly},
            {kLastOfficial, ControlKind::Edit, "Official", kStyleReadOnly},
            {kLastCuts, ControlKind::Edit, "Cuts", kStyleReadOnly},
            {kLastScore, ControlKind::Edit, "Score", kStyleReadOnly, 0, 0, "last-score"},
            {kLastReasons, ControlKind::Edit, "Reasons", kStyleReadOnly},
            {kLastQuestions, ControlKind::Edit, "Questions", kStyleReadOnly},
        }};
}

void LookupScoresDialog::opened(DialogHost& host) {
    host.listClear(kClassList);
    // Lines are added in document order to a list without the sorted style, so a line's index is
    // also the index of its class. chosenClass depends on this, and sorting the list would make
    // scores go to the wrong class.
    for (size_t i = 0; i < session_.document.classes.size(); ++i)
        host.listAdd(kClassList, classListLine(session_.document, static_cast<int32_t>(i)));
    host.setText(kLastCuts, "(-,-,-)");
    host.focus(kNumberBox);
}

std::optional<int32_t> LookupScoresDialog::chosenClass(const DialogHost& host) const {
    const int selected = host.listSelected(kClassList);
    if (selected < 0 || static_cast<size_t>(selected) >= session_.document.classes.size())
        return std::nullopt;
    return selected;
}

std::optional<int32_t> LookupScoresDialog::contestantInBox(const DialogHost& host) const {
    const auto number = typedContestant(host.text(kNumberBox));
    // Text that gives no number and a number nobody has both come back as nothing, so lookup
    // answers them with the same message.
    if (!number || !session_.document.contestants.contains(*number))
        return std::nullopt;
    return number;
}

void LookupScoresDialog::selectionChanged(DialogHost& host, int id) {
    if (id != kClassList)
        return;
    const auto chosen = chosenClass(host);
    // Stays null when no class is chosen, which makes both flags below false. For a class with
    // reasons but no questions, the reasons box keeps its text and is enabled, while the questions
    // box is emptied and disabled.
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

void LookupScoresDialog::show(DialogHost& host, const ShownScore& shown) const {
    showPlacingRow(host, shown);
    // Dashes mean that the class has no such score, which keeps it apart from a real score of 0,
    // shown as "0".
    host.setText(kLastReasons, shown.classHasReasons ? std::to_string(shown.reasons) : "---");
    host.setText(kLastQuestions, shown.classHasQuestions ? std::to_string(shown.questions) : "---");
}

void LookupScoresDialog::score(DialogHost& host) {
    const std::string placing = host.text(kPlacingBox);
    const std::string reasons = host.text(kReasonsBox);
    const std::string questions = host.text(kQuestionsBox);
    // A missing class is passed on as -1 rather than stopped here, unlike in lookup, which shows
    // its own message for it.
    const ScoresOutcome outcome = enterScores(session_.document, chosenClass(host).value_or(-1),
                                              host.text(kNumberBox), {placing, reasons, questions});
    if (outcome.refusal) {
        showRefusal(host, *outcome.refusal);
        switch (outcome.box) {
            case RefusedBox::Reasons:
                host.setText(kReasonsBox, "");
                break;
            case RefusedBox::Questions:
                host.setText(kQuestionsBox, "");
                break;
            // A refused placing takes the typed reasons score with it, so both must be entered
            // again.
            case RefusedBox::Placing:
                host.setText(kPlacingBox, "");
                host.setText(kReasonsBox, "");
                break;
            case RefusedBox::Number:
                // No number at all leaves the boxes; a number of nobody empties them.
                if (!host.text(kNumberBox).empty()) {
                    for (int box : {kNumberBox, kPlacingBox, kReasonsBox, kQuestionsBox})
                        host.setText(box, "");
                    host.focus(kNumberBox);
                }
                break;
            // Nothing typed is cleared here, so after choosing a class the operator can press
            // Score again with the same texts.
            case RefusedBox::Class:
            case RefusedBox::None:
                break;
        }
        return;
    }
    show(host, outcome.shown);
    // Only the entry boxes are emptied. The class stays selected and the focus returns to the
    // number, so the next contestant of the same class can be typed at once.
    for (int box : {kNumberBox, kPlacingBox, kReasonsBox, kQuestionsBox})
        host.setText(box, "");
    host.focus(kNumberBox);
}

void LookupScoresDialog::lookup(DialogHost& host) {
    // Emptied before the checks, so these two boxes are blank even when the lookup then fails.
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
    // After a successful lookup the number box keeps its text, so a corrected score can be typed
    // and entered for the same contestant without repeating the number.
    show(host, shownScore(session_.document, *number, *classIndex));
    host.focus(kNumberBox);
}

void LookupScoresDialog::done(DialogHost& host) {
    saveIfContestHasFile(session_);
    host.endDialog(kIdOk);
}

}  // namespace scoralis
