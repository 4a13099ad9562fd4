#pragma once
// Input Reasons Scores By Group: a reasons score of 0 to 50 per contestant, reasons group by
// reasons group in speaking order.

#include "dialogs/score_by_group_dialog.h"
#include "platform/dialog_runner.h"

namespace scoralis {

DialogTemplate reasonsByGroupDialogTemplate();

// Shown instead of the dialog while the reasons order has no rows at all.
extern const char* const kNoReasonsOrderMessage;
extern const char* const kNoReasonsOrderCaption;  // "Information"

// The whole Input Reasons Scores command: the welcome text, then the dialog, or the message when
// there is no reasons order to walk.
void runInputReasonsScores(Session& session, DialogRunner& runner);

class ReasonsByGroupDialog : public ScoreByGroupDialog {
  public:
    explicit ReasonsByGroupDialog(Session& session)
        : ScoreByGroupDialog(session, GroupScoreKind::Reasons) {}
};

}  // namespace scoralis
