/*
 * Lays out the dialog for entering questions scores, whose behaviour comes from
 * ScoreByGroupDialog, run with the Questions kind.
 */
#include "dialogs/questions_by_group_dialog.h"

#include "dialogs/score_entry_helpers.h"

namespace scoralis {

using namespace score_controls;
using namespace score_by_group;

// The digits-only style limits the characters, not the value: 51 can still be typed, so the range
// in the caption has to be enforced where the score is entered.
DialogTemplate questionsByGroupDialogTemplate() {
    return {147,
            "Input Questions Scores By Group",
            {
                {kClassList, ControlKind::ListBox, "Class"},
                {kGroupList, ControlKind::ListBox, "Group"},
                {kNumber, ControlKind::Edit, "Contestant Number", kStyleReadOnly},
                {kQuestionsBox, ControlKind::Edit, "Questions Score (0-50)", kStyleDigitsOnly, 0, 0,
                 "questions-score"},
                {kScore, ControlKind::Button, "Score", kStyleDefault},
                {kDone, ControlKind::Button, "Done"},
                {kLastFrame, ControlKind::GroupBox, "Last Score Entered"},
                {kLastNumber, ControlKind::Edit, "#", kStyleReadOnly, 0, 0, "last-number"},
                {kLastQuestions, ControlKind::Edit, "Questions", kStyleReadOnly},
            }};
}

}  // namespace scoralis
