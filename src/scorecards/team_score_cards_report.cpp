/*
 * Prints a fixed-width text card for one team or for all of them. writeTeamScoreCards ranks the
 * teams once, then buildTeamCard collects each team's figures and appendCard lays them out as
 * members, a grid of class totals, team totals and places. The grid has a column per listed
 * member, so its lines are pieced together in a string before they go to the report.
 */
#include <cstdarg>
#include <string>

#include "scorecards/card_rankings.h"
#include "scorecards/score_card.h"
#include "scorecards/score_cards_report.h"

namespace scoralis {

namespace {

// The attribute has the compiler check the arguments against the format: fmt is parameter 2 and
// the variable arguments start at 3.
__attribute__((format(printf, 2, 3))) void appendFormat(std::string& out, const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    vappendFormat(out, fmt, args);
    va_end(args);
}

// Joins the names of the kinds the member counted in. Flags set at 0 and 2 give the Overall and
// Reasons names with a comma between them, and no flags give "-".
std::string countedKinds(const TeamCardMember& member) {
    std::string kinds;
    for (size_t k = 0; k < kCardKinds.size(); ++k)
        if (member.counts[k])
            kinds += (kinds.empty() ? "" : ", ") + std::string(reportKindName(kCardKinds[k]));
    return kinds.empty() ? "-" : kinds;
}

void appendCard(ReportText& report, const ContestDocument& doc, const TeamCard& card) {
    report.appendf("Team:  %s\n", card.name.c_str());
    report.appendf("Coach: %s\n\n", card.coach.c_str());
    report.appendf("%6.6s  %-30.30s  %-9.9s  %7.7s  %s\n", "Number", "Member", "Slot", "Overall",
                   "Counted for the team in");
    report.append(
        "------  ------------------------------  ---------  -------  -----------------------\n");
    for (const TeamCardMember& m : card.members)
        report.appendf("%6d  %-30.30s  %-9.9s  %7d  %s\n", m.number,
                       m.name.empty() ? "(vacant)" : m.name.c_str(),
                       m.alternate ? "alternate" : "member", m.overallTotal,
                       countedKinds(m).c_str());

    std::string line;
    appendFormat(line, "\n%3.3s  %-20.20s", "No.", "Class");
    // Each column is a space and six characters, the same width as the dashes below. Heading and
    // rows both walk card.members, which keeps numbers over their own scores.
    for (const TeamCardMember& m : card.members)
        appendFormat(line, " %6d", m.number);
    line += "\n---  --------------------";
    for (size_t k = 0; k < card.members.size(); ++k)
        line += " ------";
    line += "\n";
    report.append(line);
    // classTotals is indexed by class, so the card must have been built from this same document.
    for (size_t c = 0; c < doc.classes.size(); ++c) {
        line.clear();
        appendFormat(line, "%3d  %-20.20s", static_cast<int>(c + 1), doc.classes[c].name.c_str());
        for (const TeamCardMember& m : card.members)
            appendFormat(line, " %6d", m.classTotals[c]);
        line += "\n";
        report.append(line);
    }

    report.appendf("\n%-20.20s  %9.9s  %9.9s  %9.9s  %9.9s\n", "Team totals", "Placings", "Reasons",
                   "Questions", "Overall");
    report.appendf("%-20.20s  %9d  %9d  %9d  %9d\n\n", "", card.totals[1], card.totals[2],
                   card.totals[3], card.totals[0]);
    report.appendf("%-40.40s  %5.5s\n", "Ranking", "Place");
    report.appendf("%-40.40s  %5.5s\n", std::string(40, '-').c_str(), "-----");
    for (size_t k = 0; k < kCardKinds.size(); ++k)
        report.appendf("%-40.40s  %5d\n",
                       (std::string("High Team ") + reportKindName(kCardKinds[k])).c_str(),
                       card.places[k]);
}

}  // namespace

void writeTeamScoreCards(const ContestDocument& doc, const std::optional<std::string>& team,
                         ReportText& report) {
    const ContestSettings& s = doc.settings;
    report.replacef("Team Score Cards\n\n%s - %s - %s\n\n", s.contestName.c_str(),
                    s.divisionName.c_str(), s.contestDate.c_str());
    // All teams are ranked even when one card is wanted, because a place depends on the other
    // teams.
    const TeamRankings rankings = rankTeamsForCards(doc);
    bool first = true;
    for (const auto& [name, t] : doc.teams) {
        if (team && name != *team)
            continue;
        // A flag is used rather than a loop index because skipped teams must not cause a break: if
        // the third team is the one chosen, its card still follows the heading directly.
        if (!first)
            report.insertPageBreak();
        first = false;
        appendCard(report, doc, buildTeamCard(doc, rankings, t));
    }
}

}  // namespace scoralis
