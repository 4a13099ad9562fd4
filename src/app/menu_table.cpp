/*
 * Holds the menu bar's contents and the mapping from command ids to report names, both as constant
 * data. The window builds one action for each nonzero id and later passes that id to
 * reportNameOfCommand: a name means a report to run, null means another command or a dialog. An id
 * therefore has to be the same number in the menus, in the report list and in the command
 * constants of the header.
 */
#include "app/menu_table.h"

namespace scoralis {

// Built on the first call and kept until the program ends, so the returned reference and the text
// pointers stay valid.
const std::vector<Menu>& menuTable() {
    // Ids other than 0 must be unique, because the window keeps one action per id and a second
    // item would replace the first in its map. A letter may mark several items of one menu, as O
    // does in Results Reports; pressing it again then steps through them. Separators carry a null
    // text, which must not be read.
    static const std::vector<Menu> menus = {
        {"&File",
         {{32771, "&New Contest"},
          {32772, "&Open Contest"},
          {32773, "&Save Contest"},
          {32774, "Save Contest &As"},
          {0, nullptr},
          {32805, "&Print"},
          {32811, "Print S&mall Font"},
          {32832, "Save Report To &File"},
          {33017, "&Export Results..."},
          {0, nullptr},
          {105, "E&xit"},
          {0, nullptr},
          {33101, "Restore &Previous Version..."}}},
        {"&Edit", {{32777, "&Copy"}}},
        {"Setu&p",
         {{32787, "&Setup Contest"},
          {32788, "Setup &Classes"},
          {32789, "Setup &Teams"},
          {0, nullptr},
          {32867, "&Generate Reasons Order"},
          {0, nullptr},
          {32864, "Edit &Reasons Order"},
          {32856, "&Edit Contestants"}}},
        {"&Admin Reports",
         {{32837, "&Classes Report"},
          {32838, "&Group Assignments"},
          {32839, "Roun&d Assignments"},
          {32842, "&Official Placings"},
          {0, nullptr},
          {32840, "&Team Report"},
          {32853, "Contesta&nts Report"},
          {0, nullptr},
          {32841, "&Reasons Order"},
          {32869, "Contesta&nt Reasons Report"},
          {32843, "Reasons &Score Sheets"},
          {0, nullptr},
          {32855, "Tie &Breakers Report"}}},
        {"&Score",
         {{32791, "Lookup/Edit &Individual Scores"},
          {32822, "Input Scores By &Group"},
          {32823, "Input &Reasons Scores"},
          {32826, "Input &Questions Scores By Group"}}},
        {"&Results Reports",
         {{32796, "High Individual &Overall"},
          {32799, "High Individual &Placings"},
          {32798, "High Individual &Reasons"},
          {32827, "High Individual &Questions"},
          {0, nullptr},
          {32801, "High Team &Overall"},
          {32804, "High Team &Placings"},
          {32803, "High Team &Reasons"},
          {32830, "High Team &Questions"},
          {0, nullptr},
          {32800, "&Custom/Category Report"},
          {0, nullptr},
          {32810, "&Total Summary Report"},
          {0, nullptr},
          {32880, "Contestant Score &Cards"},
          {32881, "Team Score C&ards"}}},
        {"&Verification Reports",
         {{32862, "&Round Verification Report"},
          {0, nullptr},
          {32846, "Verify &Letter Scores"},
          {32847, "Verify &Placings By Team"},
          {32848, "Verify &Questions Scores"},
          {0, nullptr},
          {32844, "&Verify Reasons Scores"},
          {32845, "Reasons Scores By Tea&m"},
          {0, nullptr},
          {32849, "&Zero Scores Report"},
          {32850, "Z&ero Reasons Report"},
          {32851, "Zer&o Questions Report"}}},
        {"&Help", {{32857, "&Scoralis Help     F1"}, {0, nullptr}, {104, "&About ..."}}},
    };
    return menus;
}

// Example: 32841 gives "reasons-order", while 32864, the item "Edit Reasons Order", is not listed
// and gives null, so the window goes on to its dialog. Adding an id here takes it away from the
// window's switch, since the report is tried first.
const char* reportNameOfCommand(int id) {
    struct Entry {
        int id;
        const char* name;
    };
    // Each name must be one the report catalogue knows; for an unknown name the menu command
    // silently does nothing.
    static const Entry kReports[] = {
        {32837, "classes"},
        {32838, "group-assignments"},
        {32839, "round-assignments"},
        {32842, "official-placings"},
        {32840, "teams"},
        {32853, "contestants"},
        {32841, "reasons-order"},
        {32869, "reasons-rooms"},
        {32855, "tie-breakers"},
        {32796, "high-individual-overall"},
        {32799, "high-individual-placings"},
        {32798, "high-individual-reasons"},
        {32827, "high-individual-questions"},
        {32801, "high-team-overall"},
        {32804, "high-team-placings"},
        {32803, "high-team-reasons"},
        {32830, "high-team-questions"},
        {32810, "total-summary"},
        {32846, "verify-letter-scores"},
        {32847, "verify-placings-by-team"},
        {32848, "verify-questions-scores"},
        {32845, "reasons-scores-by-team"},
        {32849, "zero-scores"},
        {32850, "zero-reasons"},
        {32851, "zero-questions"},
    };
    for (const auto& entry : kReports)
        if (entry.id == id)
            return entry.name;
    return nullptr;
}

}  // namespace scoralis
