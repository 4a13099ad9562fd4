// The report dialog commands: each runs its dialog and leaves in the report buffer what the shell
// then shows.
#include "dialogs/dialog_catalog.h"
#include "platform/menu_commands.h"
#include "reasons/reasons_class_dialog.h"
#include "reasons/reasons_order_edit_dialog.h"
#include "reports/round_verification_dialog.h"
#include "results/custom_report_dialog.h"
#include "scorecards/score_cards_dialog.h"

namespace scoralis {

// Three of the entries name their function directly, because it already takes just a session and a
// runner. The other four wrap theirs in a lambda that supplies one more argument. The lambdas
// capture nothing and get the session at the call, so the catalog can keep them for as long as it
// likes.
void addReportDialogs(DialogCatalog& catalog) {
    catalog.add({"custom-report", command::kCustomCategoryReport, runCustomReportDialog});
    catalog.add({"edit-reasons-order", command::kEditReasonsOrder, runReasonsOrderEdit});
    catalog.add({"reasons-score-sheets", command::kReasonsScoreSheets,
                 [](Session& session, DialogRunner& runner) {
                     // This flag is the only difference between the handlers of the score sheets
                     // and of the verification below, which passes true.
                     runReasonsClassToScore(session, runner, false);
                 }});
    catalog.add({"verify-reasons-scores", command::kVerifyReasonsScores,
                 [](Session& session, DialogRunner& runner) {
                     runReasonsClassToScore(session, runner, true);
                 }});
    catalog.add({"round-verification", command::kRoundVerification, runRoundVerification});
    catalog.add({"contestant-score-cards", command::kContestantScoreCards,
                 [](Session& session, DialogRunner& runner) {
                     // Contestant and team cards share one function; the enum value alone selects
                     // whose cards are made.
                     runScoreCardsDialog(session, runner, ScoreCardsFor::Contestants);
                 }});
    catalog.add(
        {"team-score-cards", command::kTeamScoreCards, [](Session& session, DialogRunner& runner) {
             runScoreCardsDialog(session, runner, ScoreCardsFor::Teams);
         }});
}

}  // namespace scoralis
