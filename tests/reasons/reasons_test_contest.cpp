/*
 * Builds the contests shared by the reasons tests and sets single placements in them. Settings
 * come first because group letters depend on them, and the reasons order is reset last, once teams
 * and contestants exist.
 */
#include "reasons_test_contest.h"

namespace scoralis::testing {

ContestDocument reasonsContest(int32_t teams, int32_t perTeam, int32_t groups,
                               const std::vector<bool>& reasonsFlags,
                               const std::set<int32_t>& vacant) {
    ContestDocument doc;
    resetToDefaults(doc, "June 1, 2026");
    doc.settings.numPerTeam = perTeam;
    doc.settings.totalNumPerTeam = perTeam;
    doc.settings.numReasonsGroups = groups;
    doc.categories = {"Beef"};
    for (size_t c = 0; c < reasonsFlags.size(); ++c) {
        ContestClass cls;
        cls.name = "Class " + std::to_string(c + 1);
        cls.hasReasons = reasonsFlags[c];
        cls.officialPlacing = 'A';
        cls.cuts = {2, 3, 1};
        doc.classes.push_back(cls);
    }
    // Numbers run on from team to team: with three per team, the second team starts at startNum +
    // 3.
    int32_t number = doc.settings.startNum;
    for (int32_t t = 0; t < teams; ++t) {
        Team team;
        // The name is also the map key, so after 26 teams the index is appended: team 26 is "Team
        // A26" and does not overwrite "Team A".
        team.name = "Team " + std::string(1, static_cast<char>('A' + t % 26)) +
                    (t >= 26 ? std::to_string(t) : "");
        for (int32_t m = 0; m < perTeam; ++m, ++number) {
            team.members.push_back(number);
            const std::string name = vacant.count(number) ? "" : "P" + std::to_string(number);
            doc.contestants[number] = {number, name, groupLetterOf(doc.settings, number)};
        }
        doc.teams[team.name] = team;
    }
    doc.nextContestantNumber = number;
    resetReasonsOrder(doc);
    return doc;
}

void placeContestant(ContestDocument& doc, int32_t number, int32_t group, int32_t slot) {
    // The access is unchecked, so slot and group must lie inside the reset table. A number placed
    // before keeps its old cell.
    doc.reasonsOrder.table[static_cast<size_t>(slot)][static_cast<size_t>(group)] = number;
    doc.reasonsOrder.places[number] = {group, slot};
}

}  // namespace scoralis::testing
