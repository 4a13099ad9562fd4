/*
 * Runs the command for entering reasons scores and lays out its dialog. The command opens the
 * dialog only when the reasons order has rows to walk, and otherwise shows a message and returns.
 */
#include "dialogs/reasons_by_group_dialog.h"

#include "dialogs/score_entry_helpers.h"

namespace scoralis {

// A const at namespace scope is private to its source file by default; the extern declaration in
// the included header is what lets other files link to these two.
const char* const kNoReasonsOrderMessage =
    "You must first generate a reasons order before entering reasons scores.\nSelect the Generate "
    "Reasons Order option in the Setup menu to do this.";
const char* const kNoReasonsOrderCaption = "Information";

void runInputReasonsScores(Session& session, DialogRunner& runner) {
    // Set before the check, so the welcome text is in place even when the dialog is not opened.
    session.report.setWelcome();
    if (session.document.reasonsOrder.table.empty()) {
        session.messages.show(kNoReasonsOrderMessage, kNoReasonsOrderCaption);
        return;
    }
    // The dialog lives only until this function returns, so the runner must be finished with it
    // when run comes back.
    ReasonsByGroupDialog dialog(session);
    runner.run(reasonsByGroupDialogTemplate(), dialog);
}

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
                {kLastNumber, ControlKind::Edit, "#", kStyleReadOnly, 0, 0, "last-number"},
                {kLastReasons, ControlKind::Edit, "Reasons", kStyleReadOnly},
            }};
}

}  // namespace scoralis
