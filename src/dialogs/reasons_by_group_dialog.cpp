#include "dialogs/reasons_by_group_dialog.h"

#include "dialogs/score_entry_helpers.h"

namespace scoralis {

using namespace score_controls;
using namespace score_by_group;

DialogTemplate reasonsByGroupDialogTemplate() {
    return {148,
            "Input Reasons Scores By Group",
            {
                {kClassList, ControlKind::ListBox, "Class"},
                {kGroupList, ControlKind::ListBox, "Reasons\nGroup"},
                {kNumber, ControlKind::Edit, "Contestant Number", kStyleReadOnly},
                {kReasonsBox, ControlKind::Edit, "Reasons Score", kStyleDigitsOnly},
                {kScore, ControlKind::Button, "Score", kStyleDefault},
                {kDone, ControlKind::Button, "Done"},
                {kLastFrame, ControlKind::GroupBox, "Last Score Entered"},
                {kLastNumber, ControlKind::Edit, "#", kStyleReadOnly},
                {kLastReasons, ControlKind::Edit, "Reasons", kStyleReadOnly},
            }};
}

}  // namespace scoralis
