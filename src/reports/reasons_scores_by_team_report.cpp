/*
 * Replaces the buffer with one block per team, in the order of the team map: a heading, the column
 * numbers, a line for each named member, and a rule. One ContestantScores serves a whole line,
 * read first for the reasons columns and then from class 0 again for the total.
 */
#include "reports/reasons_scores_by_team_report.h"

#include "reports/verification_grid.h"

namespace scoralis {

void writeReasonsScoresByTeamReport(const ContestDocument& doc, ReportText& report) {
    const std::vector<int32_t> columns = reasonsClassColumns(doc);
    // The width counts all classes, not just the columns shown: 10 classes give 9 * 10 + 26 = 116
    // hyphens.
    const int64_t rule = 9 * static_cast<int64_t>(doc.classes.size()) + 26;
    report.replace("Reasons Scores By Team Report\n\n");
    for (const auto& [name, team] : doc.teams) {
        report.appendf("\n     Team:  %-25.25s      Coach:  %s\n", name.c_str(),
                       team.coach.c_str());
        report.appendf("%20.20s%5.5s ", "", "Class");
        for (int32_t c : columns)
            report.appendf(" | %2d", c + 1);
        report.append(" | Total\n");
        appendRule(report, rule);

        forEachNamedMember(doc, team, [&](const Contestant& member, size_t slot) {
            appendMemberIdentification(report, doc, member, slot);
            const ContestantScores scores(doc, member.number);
            for (int32_t c : columns)
                report.appendf(" | %2d", scores.at(c).reasonsScore);
            // The total runs over every class, and is kept wide so many scores cannot overflow.
            long long total = 0;
            // A reasons score stored for a class outside the columns still counts, so the total
            // can differ from the sum of the printed cells.
            for (size_t c = 0; c < doc.classes.size(); ++c)
                total += scores.at(static_cast<int32_t>(c)).reasonsScore;
            report.appendf(" | %2lld\n", total);
        });
        appendRule(report, rule);
        report.append("\n");
    }
}

}  // namespace scoralis
