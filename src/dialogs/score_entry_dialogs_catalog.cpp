// The score entry dialog commands: each puts the welcome text up first, as the shell does before
// any data-entry dialog, then runs the dialog, which saves as it closes.
#include "dialogs/dialog_catalog.h"
#include "dialogs/edit_contestants_dialog.h"
#include "dialogs/lookup_scores_dialog.h"
#include "dialogs/placings_by_group_dialog.h"
#include "dialogs/questions_by_group_dialog.h"
#include "dialogs/reasons_by_group_dialog.h"
#include "platform/menu_commands.h"

namespace scoralis {

namespace {

template <typename DialogType>
DialogCommand scoreEntryCommand(std::string name, int commandId, DialogTemplate (*makeTemplate)()) {
    return {std::move(name), commandId, [makeTemplate](Session& session, DialogRunner& runner) {
                session.report.setWelcome();
                DialogType dialog(session);
                runner.run(makeTemplate(), dialog);
            }};
}

}  // namespace

void addScoreEntryDialogs(DialogCatalog& catalog) {
    catalog.add(scoreEntryCommand<EditContestantsDialog>(
        "edit-contestants", command::kEditContestants, editContestantsDialogTemplate));
    catalog.add(scoreEntryCommand<PlacingsByGroupDialog>(
        "input-placings", command::kInputScoresByGroup, placingsByGroupDialogTemplate));
    catalog.add(scoreEntryCommand<QuestionsByGroupDialog>(
        "input-questions", command::kInputQuestionsScores, questionsByGroupDialogTemplate));
    catalog.add({"input-reasons", command::kInputReasonsScores, runInputReasonsScores});
    catalog.add(scoreEntryCommand<LookupScoresDialog>("lookup-scores", command::kLookupScores,
                                                      lookupScoresDialogTemplate));
}

}  // namespace scoralis
