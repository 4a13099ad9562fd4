/*
 * Lists the named contestants in number order with a blank line where the team changes, marking
 * the lines past a team's regular places as alternates.
 */
#include "reports/contestant_report.h"

#include "reports/teams_report.h"

namespace scoralis {

void writeContestantReport(const ContestDocument& doc, ReportText& report) {
    report.replacef("     Contestant Report - %d Contestants - %d Teams\n\n",
                    namedTeamMemberCount(doc), static_cast<int>(doc.teams.size()));
    report.append("      ##  Grp          Name                           Team\n");
    report.append("     ---- --- ------------------------------ ------------------------------\n");
    const ContestantTeams teams(doc);
    const std::string* previousTeam = nullptr;
    // The alternate mark is positional: within one run of consecutive numbers of the same team,
    // the lines after the first numPerTeam are alternates.
    int64_t position = 0;
    for (const auto& [number, person] : doc.contestants) {
        // Unnamed entries are passed over before position is counted, so they take up no regular
        // place.
        if (person.name.empty())
            continue;
        const std::string& team = teams.teamNameOf(number);
        if (previousTeam && team != *previousTeam) {
            report.append("\n");
            position = 0;
        }
        previousTeam = &team;
        // With numPerTeam 4, positions 0 to 3 are regular and the fifth line is an alternate.
        if (position < doc.settings.numPerTeam) {
            report.appendf("     %4d  %c   %-30.30s %-30.30s\n", number, person.group,
                           person.name.c_str(), team.c_str());
        } else {
            // The name gives up seven characters to the mark and its blanks, so the team column
            // stays put.
            report.appendf("     %4d  %c   %-23.23s (alt)  %-30.30s\n", number, person.group,
                           person.name.c_str(), team.c_str());
        }
        ++position;
    }
}

}  // namespace scoralis
