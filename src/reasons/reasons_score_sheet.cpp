/*
 * Lays out one class's reasons sheet with the page split and slots that the Reasons Order report
 * also uses, so the two can be read side by side. Each slot takes two printed lines: the numbers
 * with a blank or the entered reasons score, then the placing entered for each speaker. Both
 * checks on the input come before report.replace, because a refused call has to leave the old text
 * in place.
 */
#include "reasons/reasons_score_sheet.h"

#include <array>

#include "reasons/reasons_pages.h"

namespace scoralis {

void writeReasonsScoreSheet(const ContestDocument& doc, int32_t classIndex, bool verification,
                            ReportText& report) {
    const ReasonsOrder& order = doc.reasonsOrder;
    if (order.table.empty())
        return;
    if (classIndex < 0 || static_cast<size_t>(classIndex) >= doc.classes.size())
        return;
    const ContestClass& cls = doc.classes[static_cast<size_t>(classIndex)];

    report.replace(verification ? "Reasons Score Verification Sheet\n\n"
                                : "Reasons Order Score Sheet\n\n");
    // itemOrder turns the placing letter into four item numbers, which are printed side by side as
    // one figure.
    const std::array<int, 4> official = itemOrder(cls.officialPlacing);
    report.appendf("%d. %s, Official Score %c (%d%d%d%d), Cuts (%d,%d,%d)\n\n", classIndex + 1,
                   cls.name.c_str(), cls.officialPlacing, official[0], official[1], official[2],
                   official[3], cls.cuts.cut1, cls.cuts.cut2, cls.cuts.cut3);

    const std::vector<ReasonsPage> pages = reasonsGroupPages(doc.settings.numReasonsGroups);
    for (size_t p = 0; p < pages.size(); ++p) {
        const ReasonsPage& page = pages[p];
        if (p > 0) {
            report.append("\n\n");
            report.insertPageBreak();
        }
        report.append("\n");
        // Headings and cells are all eleven characters wide: a number cell, for example, is 1 + 4
        // + 5 + 1. A change to one format has to be matched in the others.
        for (int32_t g = page.firstGroup; g < page.endGroup; ++g)
            report.appendf("%3d Score  ", g + 1);
        report.append("\n");
        for (int32_t g = page.firstGroup; g < page.endGroup; ++g)
            report.append(" --------- ");
        report.append("\n\n");

        const int64_t rows = reasonsRowsPrinted(order, page);
        for (int64_t slot = 0; slot < rows; ++slot) {
            for (int32_t g = page.firstGroup; g < page.endGroup; ++g) {
                const int32_t number = reasonsCell(order, slot, g);
                if (number == -1)
                    report.appendf(" %-4c      ", ' ');
                else if (verification)
                    report.appendf(" %-4d__%2d_ ", number,
                                   scoreOf(doc, number, classIndex).reasonsScore);
                else
                    report.appendf(" %-4d_____ ", number);
            }
            report.append("\n");
            for (int32_t g = page.firstGroup; g < page.endGroup; ++g) {
                const int32_t number = reasonsCell(order, slot, g);
                // In verification this line stays blank, which keeps both sheets equally spaced.
                // An empty slot has to be skipped in either form, since its -1 is no contestant
                // number to look up.
                if (number == -1 || verification) {
                    report.append("           ");
                    continue;
                }
                const ScoreEntry& entry = scoreOf(doc, number, classIndex);
                const std::array<int, 4> items = itemOrder(entry.placingLetter);
                report.appendf(" %c %d%d%d%d %2d ", entry.placingLetter, items[0], items[1],
                               items[2], items[3], entry.placingScore);
            }
            report.append("\n\n");
        }
    }
}

}  // namespace scoralis
