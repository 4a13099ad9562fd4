#pragma once
// Input Questions Scores By Group: a questions score of 0 to 50 per contestant, group by group, for
// the classes with questions.

#include "dialogs/score_by_group_dialog.h"

namespace scoralis {

DialogTemplate questionsByGroupDialogTemplate();

class QuestionsByGroupDialog : public ScoreByGroupDialog {
  public:
    explicit QuestionsByGroupDialog(Session& session)
        : ScoreByGroupDialog(session, GroupScoreKind::Questions) {}
};

}  // namespace scoralis
