/*
 * Asks whose score cards to write and writes them into the session's report, in a contestant form
 * or a team form. runScoreCardsDialog pairs the template with its dialog object, opened fills the
 * team list, and command turns the controls into arguments for the report writers. A number that
 * cannot be used brings up a message and leaves the dialog open, and Cancel ends it without
 * touching the report.
 */
#include "scorecards/score_cards_dialog.h"

#include <strings.h>
#include <algorithm>
#include <climits>

#include "reports/report_catalog.h"
#include "scorecards/score_cards_report.h"

namespace scoralis {

using namespace score_cards;

const char* const kEveryTeamLine = "(every team)";

DialogTemplate scoreCardsDialogTemplate(ScoreCardsFor kind) {
    const bool contestants = kind == ScoreCardsFor::Contestants;
    DialogTemplate t{
        contestants ? 160 : 161,
        contestants ? "Contestant Score Cards" : "Team Score Cards",
        {
            {kPrompt, ControlKind::Label,
             contestants ? "Every contestant, the members of one team, or one "
                           "contestant by number."
                         : "The cards of every team, or of the one team picked below."},
            {kTeamList, ControlKind::DropDown, "Team"},
        }};
    // The number box goes in ahead of the buttons. The team form lacks it, so command must not
    // read kNumber there.
    if (contestants)
        t.controls.push_back(
            {kNumber, ControlKind::Edit, "Contestant number", kStyleDigitsOnly, 0, 9});
    t.controls.push_back({kIdOk, ControlKind::Button, "OK", kStyleDefault});
    t.controls.push_back({kIdCancel, ControlKind::Button, "Cancel"});
    return t;
}

void ScoreCardsDialog::opened(DialogHost& host) {
    // Teams as the dialogs list them, without regard to case, after the line for all of them.
    std::vector<std::string> names;
    for (const auto& [name, team] : session_.document.teams)
        names.push_back(name);
    // Names that differ just in case compare as equal, and the stable sort keeps those in the
    // order of the teams map.
    std::stable_sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return strcasecmp(a.c_str(), b.c_str()) < 0;
    });
    host.listClear(kTeamList);
    host.listInsert(kTeamList, -1, kEveryTeamLine);
    for (const std::string& name : names)
        host.listInsert(kTeamList, -1, name);
    host.listSelect(kTeamList, 0);
    host.focus(kTeamList);
}

void ScoreCardsDialog::command(DialogHost& host, int id) {
    if (id == kIdCancel) {
        host.endDialog(kIdCancel);
        return;
    }
    if (id != kIdOk)
        return;
    const ContestDocument& doc = session_.document;
    std::optional<std::string> team;
    // A selection of 0 or less leaves team unset, which the report writers take as no limit to one
    // team.
    if (const int line = host.listSelected(kTeamList); line > 0)
        team = host.listText(kTeamList, line);
    // The team form is finished here, before the number box is read.
    if (kind_ == ScoreCardsFor::Teams) {
        writeTeamScoreCards(doc, team, session_.report);
        host.endDialog(kIdOk);
        return;
    }
    ContestantCardChoice choice;
    choice.team = team;
    const std::string number = host.text(kNumber);
    if (!number.empty()) {
        // The range test comes before the cast, so 2147483648 is refused rather than narrowed to
        // some other number. An empty box skips all this and sets no contestant.
        const std::optional<long long> value = parseWholeNumber(number);
        if (!value || *value > INT32_MAX ||
            contestantName(doc, static_cast<int32_t>(*value)).empty()) {
            host.message("There is no contestant with that number.", "Error");
            host.focus(kNumber, true);
            return;
        }
        choice.contestant = static_cast<int32_t>(*value);
    }
    std::vector<int32_t> numbers;
    // The number is known to name a contestant and the team was picked from the list, so what can
    // still fail is membership. The dialog shows its own wording instead of the returned text.
    if (chooseCardContestants(doc, choice, numbers)) {
        host.message("That contestant is not on the team chosen.", "Error");
        host.focus(kNumber, true);
        return;
    }
    writeContestantScoreCards(doc, numbers, session_.report);
    host.endDialog(kIdOk);
}

// The template and the dialog must get the same kind, since the kind decides which controls
// command reads.
void runScoreCardsDialog(Session& session, DialogRunner& runner, ScoreCardsFor kind) {
    ScoreCardsDialog dialog(session, kind);
    runner.run(scoreCardsDialogTemplate(kind), dialog);
}

}  // namespace scoralis
