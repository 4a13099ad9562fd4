#pragma once
// Input Reasons Scores By Group: a reasons score of 0 to 50 per contestant, reasons group by
// reasons group in speaking order.

#include "dialogs/score_by_group_dialog.h"

namespace scoralis {

DialogTemplate reasonsByGroupDialogTemplate();

class ReasonsByGroupDialog : public ScoreByGroupDialog {
  public:
    explicit ReasonsByGroupDialog(Session& session)
        : ScoreByGroupDialog(session, GroupScoreKind::Reasons) {}
};

}  // namespace scoralis
