/*
 * Selects contestant numbers and prints a fixed-width text card for each. chooseCardContestants
 * turns a choice into numbers or an error message, and writeContestantScoreCards then ranks the
 * contest once and builds the cards from those shared rankings. Callers check the message before
 * printing, since a refused choice leaves the number list empty.
 */
#include <string>

#include "scorecards/card_rankings.h"
#include "scorecards/score_card.h"
#include "scorecards/score_cards_report.h"

namespace scoralis {

namespace {

std::string optionalNumber(const std::optional<int32_t>& value) {
    return value ? std::to_string(*value) : "";
}

void appendCard(ReportText& report, const ContestantCard& card) {
    report.appendf("Contestant %d  %s\n", card.number, card.name.c_str());
    report.appendf("Team:      %s\n", card.onTeam ? card.team.c_str() : "Individual");
    report.appendf("Group:     %c\n\n", card.group);
    report.appendf("%3.3s  %-20.20s  %-12.12s  %-11.11s  %-11.11s  %5.5s  %5.5s  %5.5s  %5.5s\n",
                   "No.", "Class", "Category", "Official", "Placing", "Plc", "Rsn", "Que", "Total");
    report.append(
        "---  --------------------  ------------  -----------  -----------  -----  -----  -----  "
        "-----\n");
    // The precisions cut long names so that the columns stay aligned. Reasons and questions go in
    // as strings because a numeric conversion could not leave the column blank.
    for (const CardClassLine& line : card.classes)
        report.appendf("%3d  %-20.20s  %-12.12s  %-11.11s  %-11.11s  %5d  %5s  %5s  %5d\n",
                       line.classNumber, line.className.c_str(), line.category.c_str(),
                       placingText(line.official).c_str(), placingText(line.placing).c_str(),
                       line.placingScore, optionalNumber(line.reasons).c_str(),
                       optionalNumber(line.questions).c_str(), line.total);
    report.appendf("\n%-20.20s  %9.9s  %9.9s  %9.9s  %9.9s\n", "Totals", "Placings", "Reasons",
                   "Questions", "Overall");
    // Overall has kind index 0 but is printed last, hence the order 1, 2, 3, 0.
    report.appendf("%-20.20s  %9d  %9d  %9d  %9d\n\n", "", card.totals[1], card.totals[2],
                   card.totals[3], card.totals[0]);
    report.appendf("%-40.40s  %5.5s\n", "Ranking", "Place");
    report.appendf("%-40.40s  %5.5s\n", std::string(40, '-').c_str(), "-----");
    for (const CardPlace& place : card.places)
        report.appendf("%-40.40s  %5s\n", place.ranking.c_str(), placeText(place.place).c_str());
}

}  // namespace

std::optional<std::string> chooseCardContestants(const ContestDocument& doc,
                                                 const ContestantCardChoice& choice,
                                                 std::vector<int32_t>& numbers) {
    // Clearing first means that an error return never leaves numbers from an earlier call.
    numbers.clear();
    const Team* team = nullptr;
    if (choice.team) {
        const auto it = doc.teams.find(*choice.team);
        if (it == doc.teams.end())
            return "no team \"" + *choice.team + "\"";
        team = &it->second;
    }
    if (choice.contestant) {
        const int32_t number = *choice.contestant;
        // A contestant with an empty name counts as absent, the same rule the loop below applies.
        if (contestantName(doc, number).empty())
            return "no contestant " + std::to_string(number);
        // With both a team and a contestant given, the contestant must be in one of that team's
        // slots.
        if (team && !teamHasMember(*team, number))
            return "contestant " + std::to_string(number) + " is not on team \"" + team->name +
                   "\"";
        numbers.push_back(number);
        return std::nullopt;
    }
    // A team without named members gives an empty list and no error, and the report is then just
    // its heading.
    for (const auto& [number, contestant] : doc.contestants)
        if (!contestant.name.empty() && (!team || teamHasMember(*team, number)))
            numbers.push_back(number);
    return std::nullopt;
}

void writeContestantScoreCards(const ContestDocument& doc, const std::vector<int32_t>& numbers,
                               ReportText& report) {
    const ContestSettings& s = doc.settings;
    // The first four lines head every printed page, so they carry the contest and no card.
    report.replacef("Contestant Score Cards\n\n%s - %s - %s\n\n", s.contestName.c_str(),
                    s.divisionName.c_str(), s.contestDate.c_str());
    // Returns before the rankings are worked out, as no card would use them.
    if (numbers.empty())
        return;
    const IndividualRankings rankings = rankIndividualsForCards(doc);
    const ContestantTeams teams(doc);
    for (size_t i = 0; i < numbers.size(); ++i) {
        // The break goes before each card except the first, so the report does not end on an empty
        // page.
        if (i > 0)
            report.insertPageBreak();
        appendCard(report, buildContestantCard(doc, rankings, teams, numbers[i]));
    }
}

}  // namespace scoralis
