/*
 * Writes the named contestants group by group, with a rule after each group. One pass puts
 * pointers to them into 26 buckets, keeping the map's order within a group, so the contestants
 * must stay in place until the lines are written.
 */
#include "reports/verify_scores_report.h"

#include <algorithm>
#include <array>
#include <vector>

#include "reports/verification_grid.h"

namespace scoralis {

void writeVerifyScoresReport(const ContestDocument& doc, ReportText& report) {
    const std::vector<int32_t> columns = allClassColumns(doc);
    // 28 is the identification, 5 + 1 + 1 + 1 + 20, and a cell is 6 wide, so 10 classes give 88.
    const int64_t rule = 6 * static_cast<int64_t>(columns.size()) + 28;
    report.replace("Verify Scores Report\n\n");
    appendColumnHeading(report, 28, columns);
    appendRule(report, rule);

    // Sorted into groups in one pass; a letter beyond the groups in use is not listed.
    const int32_t groups = std::clamp(doc.settings.numGroups, 0, 26);
    std::array<std::vector<const Contestant*>, 26> byGroup;
    for (const auto& [number, person] : doc.contestants) {
        // With 3 groups, C gives 2 and is kept while D gives 3 and is dropped; a character below A
        // goes negative and is dropped too.
        const int32_t g = person.group - 'A';
        if (!person.name.empty() && g >= 0 && g < groups)
            byGroup[static_cast<size_t>(g)].push_back(&person);
    }
    for (int32_t g = 0; g < groups; ++g) {
        for (const Contestant* person : byGroup[static_cast<size_t>(g)]) {
            const ContestantScores scores(doc, person->number);
            report.appendf("%5d-%c %-20.20s", person->number, person->group, person->name.c_str());
            for (int32_t c : columns)
                report.appendf(" |  %c ", scores.at(c).placingLetter);
            report.append("\n");
        }
        // Outside the inner loop, so a group in use with nobody in it still gets its rule.
        appendRule(report, rule);
    }
}

}  // namespace scoralis
