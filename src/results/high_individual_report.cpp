/*
 * Ranks the contestants, takes the lines the count allows and prints each with extra figures where
 * neighbours tie. Listed lines point into the ranked list by index, so its order must hold until
 * the last line is written. Tie columns are worked out in one pass before printing and run
 * parallel to the listed lines.
 */
#include "results/high_individual_report.h"

namespace scoralis {

namespace {

// The order follows the fields of TieKeys; IndividualResult has overallTotal before chosenReasons.
TieKeys keysOf(const IndividualResult& r) {
    return {r.score, r.reasonsTotal, r.reasonsPlacings, r.chosenReasons};
}

}  // namespace

std::vector<TieColumns> listedTieColumns(const ContestDocument& doc, TieRule rule,
                                         const std::vector<IndividualResult>& ranked,
                                         const std::vector<ListedIndividual>& listed) {
    const int32_t named = namedContestantCount(doc);
    std::vector<TieColumns> columns;
    columns.reserve(listed.size());
    // Keys of the line listed before, so a nameless record skipped in between is not compared
    // here. The first line meets all-zero keys.
    TieKeys previous;
    for (const ListedIndividual& line : listed) {
        // The next record comes from the full ranking, so the last line can still show a tie with
        // someone the count cut off.
        const size_t i = line.index;
        // The last named place has nobody after it worth comparing with.
        const TieKeys next =
            line.place < named && i + 1 < ranked.size() ? keysOf(ranked[i + 1]) : TieKeys{};
        const TieKeys current = keysOf(ranked[i]);
        columns.push_back(chooseTieColumns(rule, current, ranked[i].overallTotal, previous, next));
        previous = current;
    }
    return columns;
}

void writeHighIndividualReport(const ContestDocument& doc, ReportKind kind, int32_t count,
                               bool percent, const std::string& title,
                               const ChosenClasses& chosenClasses, ReportText& report) {
    const int32_t named = namedContestantCount(doc);
    // A percentage is taken of the named contestants: 25 with 42 named gives 10.5, cut to 10
    // places.
    if (percent)
        count = percentCount(count, named);
    const std::vector<IndividualResult> ranked = rankIndividuals(doc, kind, chosenClasses);
    // Must match the rule rankIndividuals sorts by, or the columns would explain another order.
    // For Overall, 3 chosen classes of 10 give the category rule.
    const TieRule rule = tieRuleFor(kind, chosenClasses.size(), doc.classes.size());
    const ContestantTeams teams(doc);

    report.replacef("High Individual %s %s\n\n", reportKindName(kind), title.c_str());
    report.appendf("%5.5s  %-30.30s  %-30.30s  %5.5s    %12.12s\n", "Place", "Contestant Name",
                   "Team Name", "Score", "Tie Breakers");
    report.append(std::string(93, '-') + "\n");

    const std::vector<ListedIndividual> listed = listIndividuals(doc, ranked, count);
    const std::vector<TieColumns> ties = listedTieColumns(doc, rule, ranked, listed);
    for (size_t line = 0; line < listed.size(); ++line) {
        const int32_t place = listed[line].place;
        const IndividualResult& r = ranked[listed[line].index];
        const std::string& name = contestantName(doc, r.number);
        const TieColumns& tie = ties[line];
        const char* team = teams.teamNameOf(r.number).c_str();
        // Each count has its own layout, so a line without ties ends at the score.
        switch (tie.count) {
            case 0:
                report.appendf("%5d  %-30.30s  %-30.30s  %5d\n", place, name.c_str(), team,
                               r.score);
                break;
            case 1:
                report.appendf("%5d  %-30.30s  %-30.30s  %5d  %6d\n", place, name.c_str(), team,
                               r.score, tie.values[0]);
                break;
            case 2:
                report.appendf("%5d  %-30.30s  %-30.30s  %5d  %6d %6d\n", place, name.c_str(), team,
                               r.score, tie.values[0], tie.values[1]);
                break;
            default:
                report.appendf("%5d  %-30.30s  %-30.30s  %5d  %6d %6d %6d\n", place, name.c_str(),
                               team, r.score, tie.values[0], tie.values[1], tie.values[2]);
                break;
        }
    }
}

}  // namespace scoralis
