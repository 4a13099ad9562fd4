#include "reports/verify_placings_by_team_report.h"

#include "reports/verification_grid.h"

namespace scoralis {

void writeVerifyPlacingsByTeamReport(const ContestDocument& doc, ReportText& report) {
    const int64_t rule = 9 * static_cast<int64_t>(doc.classes.size()) + 26;
    report.replace("Verify Placings Report\n\n\n");
    for (const auto& [name, team] : doc.teams) {
        report.appendf("\n     Team:  %-30.30s          Coach:  %s\n", name.c_str(),
                       team.coach.c_str());

        report.appendf("%20.20s%6.6s", "", "Class");
        for (size_t c = 0; c < doc.classes.size(); ++c)
            report.appendf(" | %4d  ", static_cast<int>(c + 1));
        report.append("\n");

        report.appendf("%11.11s%15.15s", "", "Official Score ");
        for (const ContestClass& cls : doc.classes)
            report.appendf(" | %c %s", cls.officialPlacing,
                           itemDigits(cls.officialPlacing).c_str());
        report.append("\n");

        report.appendf("%21.21s%5.5s", "", "Cuts ");
        for (const ContestClass& cls : doc.classes)
            report.appendf(" |  %d-%d-%d", cls.cuts.cut1, cls.cuts.cut2, cls.cuts.cut3);
        report.append("\n");
        appendRule(report, rule);

        forEachNamedMember(doc, team, [&](const Contestant& member, size_t slot) {
            appendMemberIdentification(report, doc, member, slot);
            const ContestantScores scores(doc, member.number);
            for (size_t c = 0; c < doc.classes.size(); ++c) {
                const ScoreEntry& entry = scores.at(static_cast<int32_t>(c));
                report.appendf(" |%2d %s", entry.placingScore,
                               itemDigits(entry.placingLetter).c_str());
            }
            report.append("\n");
        });
        appendRule(report, rule);
        report.append("\n");
    }
}

}  // namespace scoralis
