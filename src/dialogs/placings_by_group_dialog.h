#pragma once
// Input Placings Scores By Group: a placing letter per contestant, group by group, scored at once
// against the class's official placing and cuts.

#include "dialogs/score_by_group_dialog.h"

namespace scoralis {

DialogTemplate placingsByGroupDialogTemplate();

class PlacingsByGroupDialog : public ScoreByGroupDialog {
  public:
    explicit PlacingsByGroupDialog(Session& session)
        : ScoreByGroupDialog(session, GroupScoreKind::Placings) {}
};

}  // namespace scoralis
