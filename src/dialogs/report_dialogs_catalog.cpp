// The report dialog commands: each runs its dialog and leaves in the report buffer what the shell
// then shows.
#include "dialogs/dialog_catalog.h"
#include "reasons/reasons_class_dialog.h"
#include "reasons/reasons_order_edit_dialog.h"
#include "reports/round_verification_dialog.h"
#include "results/custom_report_dialog.h"
#include "scorecards/score_cards_dialog.h"

namespace scoralis {

// Adds each report command as a name, a numeric id and a function taking the session and the
// runner. Functions that need a further argument are wrapped in a lambda that fixes it.
void addReportDialogs(DialogCatalog& catalog) {
    catalog.add({"custom-report", 32800, runCustomReportDialog});
    catalog.add({"edit-reasons-order", 32864, runReasonsOrderEdit});
    // Shares its function with verify-reasons-scores below; the final bool alone tells the two
    // commands apart, so swapping the values would swap the commands.
    catalog.add({"reasons-score-sheets", 32843, [](Session& session, DialogRunner& runner) {
                     runReasonsClassToScore(session, runner, false);
                 }});
    catalog.add({"verify-reasons-scores", 32844, [](Session& session, DialogRunner& runner) {
                     runReasonsClassToScore(session, runner, true);
                 }});
    catalog.add({"round-verification", 32862, runRoundVerification});
    // Contestant and team cards likewise share one function and differ in the ScoreCardsFor value.
    catalog.add({"contestant-score-cards", 32880, [](Session& session, DialogRunner& runner) {
                     runScoreCardsDialog(session, runner, ScoreCardsFor::Contestants);
                 }});
    catalog.add({"team-score-cards", 32881, [](Session& session, DialogRunner& runner) {
                     runScoreCardsDialog(session, runner, ScoreCardsFor::Teams);
                 }});
}

}  // namespace scoralis
