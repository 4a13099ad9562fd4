/*
 * Writes one block per team: heading rows with each class's number, official placing and cuts,
 * then a line per named member with a score and placing for each class. The heading rows are built
 * once in a separate buffer and appended for each team. Placing letters turn into item digits
 * through a table filled at the start, which the heading and member cells share.
 */
#include "reports/verify_placings_by_team_report.h"

#include <array>
#include <string>

#include "reports/verification_grid.h"

namespace scoralis {

void writeVerifyPlacingsByTeamReport(const ContestDocument& doc, ReportText& report) {
    // 26 characters of identification plus 9 for each class, so 10 classes give 116.
    const int64_t rule = 9 * static_cast<int64_t>(doc.classes.size()) + 26;
    report.replace("Verify Placings Report\n\n\n");
    // Every letter's digits made once, not once per cell.
    std::array<std::string, 256> digits;
    // The index is the letter taken as an unsigned char, so a negative char value still falls
    // within 0 to 255; lookups below need the same cast.
    for (size_t b = 0; b < digits.size(); ++b)
        digits[b] = itemDigits(static_cast<char>(b));
    // The class, official score and cuts rows and their rule are the same for every team: made
    // once.
    ReportText headings;
    headings.replace("");
    headings.appendf("%20.20s%6.6s", "", "Class");
    // Cells are 9 wide in each row so that they stand under one another: 3 + 4 + 2 here, 3 + 1 + 1
    // + 4 for the placing, and 4 + 5 for single-digit cuts.
    for (size_t c = 0; c < doc.classes.size(); ++c)
        headings.appendf(" | %4d  ", static_cast<int>(c + 1));
    headings.append("\n");

    headings.appendf("%11.11s%15.15s", "", "Official Score ");
    for (const ContestClass& cls : doc.classes)
        headings.appendf(" | %c %s", cls.officialPlacing,
                         digits[static_cast<unsigned char>(cls.officialPlacing)].c_str());
    headings.append("\n");

    headings.appendf("%21.21s%5.5s", "", "Cuts ");
    for (const ContestClass& cls : doc.classes)
        headings.appendf(" |  %d-%d-%d", cls.cuts.cut1, cls.cuts.cut2, cls.cuts.cut3);
    headings.append("\n");
    appendRule(headings, rule);

    for (const auto& [name, team] : doc.teams) {
        report.appendf("\n     Team:  %-30.30s          Coach:  %s\n", name.c_str(),
                       team.coach.c_str());
        report.append(headings.text());

        forEachNamedMember(doc, team, [&](const Contestant& member, size_t slot) {
            appendMemberIdentification(report, doc, member, slot);
            const ContestantScores scores(doc, member.number);
            for (size_t c = 0; c < doc.classes.size(); ++c) {
                const ScoreEntry& entry = scores.at(static_cast<int32_t>(c));
                const std::string& items = digits[static_cast<unsigned char>(entry.placingLetter)];
                const int32_t score = entry.placingScore;
                // The usual cell, " |%2d %s" with a score of 0 to 99, put together directly.
                if (score >= 0 && score <= 99 && items.size() == 4) {
                    // Score 7 with items 1243 gives " | 7 1243", the same nine characters the
                    // format below would make. The array has no terminating null, so its length is
                    // passed along.
                    const char cell[9] = {' ',
                                          '|',
                                          score < 10 ? ' ' : static_cast<char>('0' + score / 10),
                                          static_cast<char>('0' + score % 10),
                                          ' ',
                                          items[0],
                                          items[1],
                                          items[2],
                                          items[3]};
                    report.append(std::string_view(cell, sizeof cell));
                } else {
                    // Takes negative scores, scores above 99 and digits that are not four long.
                    // The width is only a minimum: a score of 100 makes the cell ten wide and
                    // shifts the rest of the line.
                    report.appendf(" |%2d %s", score, items.c_str());
                }
            }
            report.append("\n");
        });
        appendRule(report, rule);
        report.append("\n");
    }
}

}  // namespace scoralis
