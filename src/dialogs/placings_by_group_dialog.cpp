/*
 * Lays out the dialog for entering placings; the template holds only controls, and the behaviour
 * comes from ScoreByGroupDialog, run with the Placings kind.
 */
#include "dialogs/placings_by_group_dialog.h"

#include "dialogs/score_entry_helpers.h"

namespace scoralis {

using namespace score_controls;
using namespace score_by_group;

// The contestant number is read-only, so the placing is the only box to type into, and the whole
// last-score row is output. "Score" captions both the button and a box in that row, so those two
// are told apart by their ids and by the name "last-score".
DialogTemplate placingsByGroupDialogTemplate() {
    return {146,
            "Input Placings Scores By Group",
            {
                {kClassList, ControlKind::ListBox, "Class"},
                {kGroupList, ControlKind::ListBox, "Group"},
                {kNumber, ControlKind::Edit, "Contestant Number", kStyleReadOnly},
                {kPlacingBox, ControlKind::Edit, "Score (A-X) (Z=zero)", kStyleUppercase, 0, 0,
                 "placing"},
                {kScore, ControlKind::Button, "Score", kStyleDefault},
                {kDone, ControlKind::Button, "Done"},
                {kLastFrame, ControlKind::GroupBox, "Last Score Entered"},
                {kLastNumber, ControlKind::Edit, "#", kStyleReadOnly, 0, 0, "last-number"},
                {kLastInput, ControlKind::Edit, "Input", kStyleReadOnly},
                {kLastOfficial, ControlKind::Edit, "Official", kStyleReadOnly},
                {kLastCuts, ControlKind::Edit, "Cuts", kStyleReadOnly},
                {kLastScore, ControlKind::Edit, "Score", kStyleReadOnly, 0, 0, "last-score"},
            }};
}

}  // namespace scoralis
