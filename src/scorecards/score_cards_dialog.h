#pragma once
// Score Cards: asks whose cards to show (everybody, one team, one contestant) and writes them.

#include "platform/dialog_host.h"
#include "platform/dialog_runner.h"
#include "platform/dialog_template.h"
#include "platform/session.h"

namespace scoralis {

namespace score_cards {
inline constexpr int kPrompt = 1201;
inline constexpr int kTeamList = 1202;
inline constexpr int kNumber = 1203;
}  // namespace score_cards

// The first line of the team list, standing for every team.
extern const char* const kEveryTeamLine;  // "(every team)"

enum class ScoreCardsFor { Contestants, Teams };

// The team cards have no contestant number.
DialogTemplate scoreCardsDialogTemplate(ScoreCardsFor kind);

class ScoreCardsDialog : public Dialog {
  public:
    ScoreCardsDialog(Session& session, ScoreCardsFor kind) : session_(session), kind_(kind) {}

    void opened(DialogHost& host) override;
    void command(DialogHost& host, int id) override;

  private:
    Session& session_;
    ScoreCardsFor kind_;
};

// The Contestant Score Cards and Team Score Cards commands.
void runScoreCardsDialog(Session& session, DialogRunner& runner, ScoreCardsFor kind);

}  // namespace scoralis
