/*
 * Writes one table row per contestant, leaving the choice of rows and the look of the cells to the
 * callbacks in list, so that different score lists share one layout.
 */
#include "reports/contestant_score_list.h"

namespace scoralis {

void writeContestantScoreList(const ContestDocument& doc, const ContestantScoreList& list,
                              ReportText& report) {
    report.replace(list.title);
    appendColumnHeading(report, 26, list.columns);
    appendRule(report, list.ruleLength);
    int64_t listed = 0;
    for (const auto& [number, person] : doc.contestants) {
        if (person.name.empty())
            continue;
        const ContestantScores scores(doc, number);
        if (!list.listed(scores))
            continue;
        report.appendf("%5d %-20.20s", number, person.name.c_str());
        for (int32_t c : list.columns)
            list.cell(report, scores.at(c));
        report.append("\n");
        // Only printed lines are counted, so the rules stay five apart whoever is left out.
        if (++listed % 5 == 0)
            appendRule(report, list.ruleLength);
    }
}

}  // namespace scoralis
