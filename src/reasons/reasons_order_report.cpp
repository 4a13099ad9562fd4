/*
 * Prints the reasons groups page by page, in a narrow form or, with rooms, a wide one.
 * writeReasonsOrderReport replaces the old text, takes its pages from reasonsGroupPages, and for
 * each page writes the speaking slots and then the order of the reasons classes. The helpers
 * append one block each, so the order of the calls is the order on paper. In the wide form the
 * group columns, room boxes and class grid share a width of fifteen characters, so a width changed
 * in one has to change in the others.
 */
#include "reasons/reasons_order_report.h"

#include <vector>

#include "reasons/reasons_classes.h"
#include "reasons/reasons_pages.h"

namespace scoralis {

namespace {

// Room columns are six characters wider so that a room number fits above each group.
constexpr const char* kRoomCellSuffix = "      ";

// Named contestants without a place are gathered first, so neither the heading nor the
// ContestantTeams lookup is made when everyone is placed.
void appendUnassigned(const ContestDocument& doc, ReportText& report) {
    std::vector<int32_t> unassigned;
    for (const auto& [number, contestant] : doc.contestants)
        if (!contestant.name.empty() && !reasonsPlaceOf(doc.reasonsOrder, number).placed())
            unassigned.push_back(number);
    if (unassigned.empty())
        return;
    const ContestantTeams teams(doc);
    report.append("\n\t\tContestants Not Assigned in Reasons Order\n");
    for (const int32_t number : unassigned)
        report.appendf("     %d - %s\n", number, teams.teamNameOf(number).c_str());
}

// Each cell is fifteen characters, which puts a box under every group column of the wide form; the
// extra dash or bar at the end of a line closes the last box.
void appendRoomBoxes(const ReasonsPage& page, ReportText& report) {
    const auto edge = [&] {
        for (int32_t g = page.firstGroup; g < page.endGroup; ++g)
            report.appendf("%s", "---------------");
        report.append("-\n");
    };
    report.append("\n\n");
    report.appendf("%s\n", "Room Number");
    edge();
    for (int line = 0; line < 3; ++line) {
        for (int32_t g = page.firstGroup; g < page.endGroup; ++g)
            report.appendf("%s", "|              ");
        report.append("|\n");
    }
    edge();
}

// The turn is worked out from j, the group's position on the page, not from g. With nine groups
// the pages hold 1-5 and 6-9, so group 6 has j = 0 and prints the same class order as group 1.
void appendClassOrder(const ContestDocument& doc, const std::vector<int32_t>& reasonsClasses,
                      const ReasonsPage& page, ReportText& report) {
    const auto count = static_cast<int32_t>(reasonsClasses.size());
    for (int32_t g = page.firstGroup; g < page.endGroup; ++g) {
        const int32_t j = g - page.firstGroup;
        for (int32_t c = 0; c < count; ++c) {
            const int32_t index =
                reasonsClasses[static_cast<size_t>(reasonsClassForTurn(j, c, count))];
            const char* name = doc.classes[static_cast<size_t>(index)].name.c_str();
            if (c == 0)
                report.appendf("%15.15s %2d    %2d.  %s\n", "Reasons Group", g + 1, index + 1,
                               name);
            else
                report.appendf("%15.15s       %2d.  %s\n", " ", index + 1, name);
        }
        report.append("\n");
    }
}

// Here a row is a turn and a column a group. The cell is 2 + 1 + 11 + 1 = 15 characters, so longer
// class names are cut at eleven.
void appendClassGrid(const ContestDocument& doc, const std::vector<int32_t>& reasonsClasses,
                     const ReasonsPage& page, ReportText& report) {
    const auto count = static_cast<int32_t>(reasonsClasses.size());
    for (int32_t c = 0; c < count; ++c) {
        for (int32_t g = page.firstGroup; g < page.endGroup; ++g) {
            const int32_t j = g - page.firstGroup;
            const int32_t index =
                reasonsClasses[static_cast<size_t>(reasonsClassForTurn(j, c, count))];
            report.appendf("%2d-%-11.11s ", index + 1,
                           doc.classes[static_cast<size_t>(index)].name.c_str());
        }
        report.append("\n");
    }
}

}  // namespace

void writeReasonsOrderReport(const ContestDocument& doc, bool withRooms, ReportText& report) {
    const ReasonsOrder& order = doc.reasonsOrder;
    const char* suffix = withRooms ? kRoomCellSuffix : "";
    const std::vector<int32_t> reasonsClasses = reasonsClassIndices(doc);
    if (withRooms)
        report.replacef("\n\n%50.50s\n\n", "Reasons Order and Room Assignments");
    else
        report.replacef("\n\n%30.30s\n\n", "Reasons Order");

    const std::vector<ReasonsPage> pages = reasonsGroupPages(doc.settings.numReasonsGroups);
    for (size_t p = 0; p < pages.size(); ++p) {
        const ReasonsPage& page = pages[p];
        if (p > 0)
            report.insertPageBreak();
        for (int32_t g = page.firstGroup; g < page.endGroup; ++g)
            report.appendf("     %-3d %s", g + 1, suffix);
        report.append("\n");
        for (int32_t g = page.firstGroup; g < page.endGroup; ++g)
            report.appendf("   %5.5s %s", "-----", suffix);
        report.append("\n");
        const int64_t rows = reasonsRowsPrinted(order, page);
        for (int64_t slot = 0; slot < rows; ++slot) {
            for (int32_t g = page.firstGroup; g < page.endGroup; ++g) {
                // -1 marks an empty slot; it is printed as blanks of the same width, or the groups
                // to its right would shift left.
                const int32_t number = reasonsCell(order, slot, g);
                if (number != -1)
                    report.appendf("    %-5d%s", number, suffix);
                else
                    report.appendf("    %-5s%s", "     ", suffix);
            }
            report.append("\n");
        }
        // The list covers the whole contest, so it goes on the first page alone. reasonsGroupPages
        // returns a page even for zero groups, so the list still appears then.
        if (p == 0)
            appendUnassigned(doc, report);
        if (withRooms)
            appendRoomBoxes(page, report);
        report.append("\n\n");
        report.appendf("%s\n", "Reasons Class Order");
        report.appendf("%s\n\n", "-------------------");
        if (withRooms)
            appendClassGrid(doc, reasonsClasses, page, report);
        else
            appendClassOrder(doc, reasonsClasses, page, report);
        report.append("\n");
    }
}

}  // namespace scoralis
