/*
 * Ranks the teams over the chosen classes and prints a block for each: a team line with the first
 * member, a line for each further named regular member, then the coach. The ranking, the tie
 * columns and the members' own scores are all worked out from the same kind and chosen classes,
 * which keeps the figures of a block consistent. Tie columns are computed before printing and
 * share their index with the ranked list.
 */
#include "results/high_team_report.h"

#include <algorithm>
#include <cstdio>

namespace scoralis {

namespace {

// overallTotal is left out because chooseTieColumns takes it as a separate argument, to print and
// not to compare.
TieKeys keysOf(const TeamResult& r) {
    return {r.score, r.reasonsTotal, r.reasonsPlacings, r.chosenReasons};
}

// Prints the team line with as many tie columns as tie.count says. Values past that count are read
// into a, b and c but not printed.
void appendTeamLine(ReportText& report, TieRule rule, const TieColumns& tie, int32_t place,
                    const char* team, const char* first, const char* firstField, int32_t score) {
    const int32_t a = tie.values[0], b = tie.values[1], c = tie.values[2];
    // The layouts differ between the rules in the blanks before the score; kept as they are.
    switch (rule) {
        case TieRule::CategoryTieRule:
            if (tie.count >= 3)
                report.appendf("  %-3d  %-21.21s  %-25.25s %s %5d  %6d %6d %6d\n", place, team,
                               first, firstField, score, a, b, c);
            else if (tie.count == 2)
                report.appendf("  %-3d  %-21.21s  %-25.25s %s %5d  %6d %6d\n", place, team, first,
                               firstField, score, a, b);
            else if (tie.count == 1)
                report.appendf("  %-3d  %-21.21s  %-25.25s %s %5d  %6d\n", place, team, first,
                               firstField, score, a);
            else
                report.appendf("  %-3d  %-21.21s  %-25.25s %s %5d\n", place, team, first,
                               firstField, score);
            break;
        // At most two columns here. With two, the score is set one blank further left than with
        // one or none.
        case TieRule::OverallTieRule:
            if (tie.count >= 2)
                report.appendf("  %-3d  %-21.21s  %-25.25s %s %5d %6d %6d\n", place, team, first,
                               firstField, score, a, b);
            else if (tie.count == 1)
                report.appendf("  %-3d  %-21.21s  %-25.25s %s  %5d %6d\n", place, team, first,
                               firstField, score, a);
            else
                report.appendf("  %-3d  %-21.21s  %-25.25s %s  %5d\n", place, team, first,
                               firstField, score);
            break;
        // Same layouts as the category rule, but a third value would not be printed.
        case TieRule::ReasonsTieRule:
            if (tie.count >= 2)
                report.appendf("  %-3d  %-21.21s  %-25.25s %s %5d  %6d %6d\n", place, team, first,
                               firstField, score, a, b);
            else if (tie.count == 1)
                report.appendf("  %-3d  %-21.21s  %-25.25s %s %5d  %6d\n", place, team, first,
                               firstField, score, a);
            else
                report.appendf("  %-3d  %-21.21s  %-25.25s %s %5d\n", place, team, first,
                               firstField, score);
            break;
    }
}

}  // namespace

// Looks one record past the listed teams: with count 3, the third team can still show a tie with
// the fourth. Only the very last team of the ranking is compared with all-zero keys instead of a
// follower.
std::vector<TieColumns> teamTieColumns(TieRule rule, const std::vector<TeamResult>& ranked,
                                       size_t count) {
    std::vector<TieColumns> columns;
    TieKeys previous;
    for (size_t i = 0; i < std::min(count, ranked.size()); ++i) {
        const TieKeys next = i + 1 < ranked.size() ? keysOf(ranked[i + 1]) : TieKeys{};
        const TieKeys current = keysOf(ranked[i]);
        columns.push_back(chooseTieColumns(rule, current, ranked[i].overallTotal, previous, next));
        previous = current;
    }
    return columns;
}

void writeHighTeamReport(const ContestDocument& doc, ReportKind kind, int32_t count, bool percent,
                         const std::string& title, const ChosenClasses& chosenClasses,
                         ReportText& report) {
    const auto teamCount = static_cast<int64_t>(doc.teams.size());
    // 25 percent of 10 teams is 2.5, cut to 2.
    if (percent)
        count = percentCount(count, teamCount);
    const std::vector<TeamResult> ranked = rankTeams(doc, kind, chosenClasses);
    const TieRule rule = tieRuleFor(kind, chosenClasses.size(), doc.classes.size());
    // One flag per class, the form in which memberValues takes the selection.
    const std::vector<char> chosen = chosenClassFlags(chosenClasses, doc.classes.size());
    // A negative setting becomes 0 before the cast, which would otherwise turn it into a huge slot
    // limit. Slots from this number on are alternates.
    const auto regular = static_cast<size_t>(std::max<int32_t>(doc.settings.numPerTeam, 0));

    report.replacef("High Team %s %s (scoring the top %d per team)\n\n", reportKindName(kind),
                    title.c_str(), doc.settings.numToScore);
    report.append(
        "Place        Team                 Team Members                  Score   Tie Breaker(s)\n");
    report.append(
        "-----  ---------------------  --------------------------------  -----  "
        "-----------------\n");

    // The report lists at least the first team, however small the count.
    const size_t listed = std::min(ranked.size(), static_cast<size_t>(std::max<int32_t>(count, 1)));
    const std::vector<TieColumns> ties = teamTieColumns(rule, ranked, listed);
    for (size_t i = 0; i < listed; ++i) {
        // Places simply count up, so two teams equal on every key still get different places.
        const auto place = static_cast<int32_t>(i + 1);
        const TeamResult& r = ranked[i];
        const Team& team = doc.teams.at(r.name);
        const TieColumns& tie = ties[i];

        std::string firstName;
        // Six blanks, the width of "(%4d)", keep the score column in line when the first slot has
        // no name. A score of 87 gives "(  87)".
        char firstField[32] = "      ";
        if (!team.members.empty()) {
            firstName = contestantName(doc, team.members[0]);
            if (!firstName.empty())
                std::snprintf(firstField, sizeof firstField, "(%4d)",
                              memberValues(doc, kind, chosen, team.members[0]).score);
        }
        appendTeamLine(report, rule, tie, place, r.name.c_str(), firstName.c_str(), firstField,
                       r.score);

        // Slot 0 already stands on the team line. The figures in brackets are each member's own
        // score, counting or not, so they need not add up to the team's: with numToScore 3,
        // members of 90, 85, 80 and 70 make a team score of 255.
        for (size_t k = 1; k < std::min(regular, team.members.size()); ++k) {
            const int32_t number = team.members[k];
            const std::string& name = contestantName(doc, number);
            if (name.empty())
                continue;
            // The empty strings are padded to the widths of the place and team columns, so the
            // names stand under the first member's.
            report.appendf("  %-3.3s  %-21.21s  %-25.25s (%4d)  %5.5s   %-15.15s\n", "", "",
                           name.c_str(), memberValues(doc, kind, chosen, number).score, "", "");
        }
        // An empty field of precision 0 ("%-0.0s" in the layout, whose 0 flag means nothing here).
        report.appendf("  %-3.3s  %.0s  Coach: %-30.30s  %5.5s   %-15.15s\n\n", "", "",
                       team.coach.c_str(), "", "");
    }
}

}  // namespace scoralis
