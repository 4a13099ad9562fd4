/*
 * Lists each team with its members' numbers, groups and names, then its coach. Members are looked
 * up in the contestant map by number; one with no record or an empty name is left out of both the
 * title's count and the member lines.
 */
#include "reports/teams_report.h"

#include <string>

namespace scoralis {

namespace {

const Contestant* namedContestant(const ContestDocument& doc, int32_t number) {
    const auto it = doc.contestants.find(number);
    if (it == doc.contestants.end() || it->second.name.empty())
        return nullptr;
    return &it->second;
}

}  // namespace

// Counts slots, not people: a named contestant who appears in two slots counts twice.
int32_t namedTeamMemberCount(const ContestDocument& doc) {
    int32_t count = 0;
    for (const auto& [name, team] : doc.teams)
        for (int32_t member : team.members)
            if (namedContestant(doc, member))
                ++count;
    return count;
}

void writeTeamsReport(const ContestDocument& doc, ReportText& report) {
    report.replacef("     Teams and Contestants - %d Contestants - %d Teams\n\n",
                    namedTeamMemberCount(doc), static_cast<int>(doc.teams.size()));
    report.append("           Team              Num            Team Members\n");
    report.append(
        "     ---------------------  -----  ------------------------------------------\n");
    const auto numPerTeam = static_cast<int64_t>(doc.settings.numPerTeam);
    std::string name;
    for (const auto& [teamName, team] : doc.teams) {
        for (size_t m = 0; m < team.members.size(); ++m) {
            const Contestant* person = namedContestant(doc, team.members[m]);
            // The team name normally shares the line of slot 0, so when nobody named is there it
            // gets a line of its own and later members still print below it.
            if (m == 0 && !person)
                report.appendf("     %-21.21s\n", teamName.c_str());
            if (!person)
                continue;
            // With numPerTeam 4, slots 0 to 3 stay plain and slot 4 onwards is marked; slot 0 is
            // unmarked even when numPerTeam is 0.
            name = person->name;
            // The mark goes on before the cut, so a long name may hide part of it.
            if (m > 0 && static_cast<int64_t>(m) >= numPerTeam)
                name += " (alternate)";
            report.appendf("     %-21.21s   %3d%c  %-30.30s\n", m == 0 ? teamName.c_str() : "",
                           person->number, person->group, name.c_str());
        }
        // With no slots the loop above printed nothing, so the name is written here.
        if (team.members.empty())
            report.appendf("     %-21.21s\n", teamName.c_str());
        report.appendf("     %5.5sCoach: %-20.20s\n\n", "", team.coach.c_str());
    }
}

}  // namespace scoralis
