/*
 * Edits the speaking order through list boxes, keeping two views of it in step: the table, whose
 * cell at a slot and group holds a contestant number, and places, which gives the slot and group
 * of a contestant. Every handler that changes one changes the other as well. A line's position in
 * the order list stands for its slot, so the order is compacted before that list is filled or
 * extended. Contestants are identified by parsing the number back out of the line text. Closing
 * the dialog compacts and saves, and the report is written after that.
 */
#include "reasons/reasons_order_edit_dialog.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "model/reasons_order.h"
#include "platform/session_file.h"
#include "reasons/reasons_order_report.h"

namespace scoralis {

using namespace reasons_order_edit;

namespace {

constexpr const char* kWarning = "Warning";
constexpr const char* kError = "Error";
constexpr const char* kNoGroupForUnassigned =
    "A Reasons Group must be selected to move an unassigned contestant.";
constexpr const char* kGroupFull =
    "That reasons group is full, select another group to add this contestant to.";
constexpr const char* kNothingSelected = "A Reasons Group and Contestant must be selected.";
constexpr const char* kTopCannotMoveUp = "The top Contestant cannot be moved up.";
constexpr const char* kBottomCannotMoveDown = "The bottom Contestant cannot be moved down.";

// The table cell of a slot in a group, or nullptr when the table has no such cell.
int32_t* cellAt(ReasonsOrder& order, int slot, int group) {
    // Rows are measured one by one, so a table with rows of unequal length is handled too. The
    // returned pointer reaches into a row and must not be kept across anything that resizes the
    // table.
    if (slot < 0 || group < 0 || static_cast<size_t>(slot) >= order.table.size())
        return nullptr;
    auto& row = order.table[static_cast<size_t>(slot)];
    if (static_cast<size_t>(group) >= row.size())
        return nullptr;
    return &row[static_cast<size_t>(group)];
}

}  // namespace

// Only the unassigned list is given the sorted style. The order list must keep lines where they
// are put, since their position is the slot.
DialogTemplate reasonsOrderEditDialogTemplate() {
    return {151,
            "Reasons Order Edit",
            {
                {kGroupList, ControlKind::ListBox, "Reasons\nGroup"},
                {1083, ControlKind::GroupBox, "", kStyleNone, 0, 0, "order-frame"},
                {kOrderList, ControlKind::ListBox, "Reasons Order"},
                {kMoveUp, ControlKind::Button, "Move Up"},
                {kMoveDown, ControlKind::Button, "Move Down"},
                {kRemove, ControlKind::Button, "Remove"},
                {kUnassignedList, ControlKind::ListBox, "Unassigned Contestants", kStyleSorted},
                {kDone, ControlKind::Button, "Done", kStyleDefault},
            }};
}

// The number has to stay the first thing after the blanks, because reasonsOrderEntryNumber reads
// it back from there.
std::string reasonsOrderEntryText(int32_t number, const std::string& teamName) {
    return "     " + std::to_string(number) + " - " + teamName;
}

// For "     104 - Alpha" the search stops at index 5 and strtol reads 104, ending at the blank
// before the dash, so digits in a team name play no part.
std::optional<int32_t> reasonsOrderEntryNumber(const std::string& line) {
    size_t at = line.find_first_not_of(" \t\n\v\f\r");
    if (at == std::string::npos)
        return std::nullopt;
    const char* start = line.c_str() + at;
    char* end = nullptr;
    const long value = std::strtol(start, &end, 10);
    // No digits leaves end at start. The range test matters where long is wider than 32 bits:
    // 12345678901 would otherwise be changed by the cast.
    if (end == start || value < INT32_MIN || value > INT32_MAX)
        return std::nullopt;
    return static_cast<int32_t>(value);
}

std::string ReasonsOrderEditDialog::entryText(int32_t number) const {
    return reasonsOrderEntryText(number, teams_ ? teams_->teamNameOf(number) : std::string());
}

void ReasonsOrderEditDialog::opened(DialogHost& host) {
    ContestDocument& doc = session_.document;
    teams_.emplace(doc);
    compactReasonsOrder(doc);
    host.listClear(kGroupList);
    // Lines show 1-based numbers, but the line index is the 0-based group used in the table: the
    // line reading 1 is group 0.
    for (int32_t g = 1; g <= doc.settings.numReasonsGroups; ++g)
        host.listAdd(kGroupList, "     " + std::to_string(g));
    // Stays empty until a group is selected and showGroup fills it.
    host.listClear(kOrderList);
    // Sorted once and added in order, so a large contest does not pay for a sorted insertion per
    // line; equal lines keep ascending number order, as adding them one by one would.
    std::vector<std::string> lines;
    // Contestants without a name are left out; they are not offered for assignment.
    for (const auto& [number, contestant] : doc.contestants)
        if (!contestant.name.empty() && !reasonsPlaceOf(doc.reasonsOrder, number).placed())
            lines.push_back(entryText(number));
    std::stable_sort(lines.begin(), lines.end(), listLess);
    host.listClear(kUnassignedList);
    for (const auto& line : lines)
        host.listAdd(kUnassignedList, line);
}

void ReasonsOrderEditDialog::command(DialogHost& host, int id) {
    if (id == kMoveUp)
        move(host, -1);
    else if (id == kMoveDown)
        move(host, +1);
    else if (id == kRemove)
        remove(host);
    else if (id == kDone)
        done(host);
}

// Selecting an unassigned line is itself the command to add that contestant; there is no separate
// button for it.
void ReasonsOrderEditDialog::selectionChanged(DialogHost& host, int id) {
    if (id == kGroupList)
        showGroup(host);
    else if (id == kUnassignedList)
        addUnassigned(host);
}

void ReasonsOrderEditDialog::showGroup(DialogHost& host) {
    const int group = host.listSelected(kGroupList);
    if (group < 0)
        return;
    // Closing gaps first makes line n of the list stand for slot n, which addUnassigned and move
    // depend on.
    compactReasonsOrder(session_.document);
    host.listClear(kOrderList);
    for (int32_t number : reasonsGroupMembers(session_.document.reasonsOrder, group))
        host.listAdd(kOrderList, entryText(number));
}

// Appends the chosen contestant to the end of the selected group, or refuses with a message when
// no group is selected or the group has no slot left.
void ReasonsOrderEditDialog::addUnassigned(DialogHost& host) {
    const int line = host.listSelected(kUnassignedList);
    if (line < 0)
        return;
    ContestDocument& doc = session_.document;
    compactReasonsOrder(doc);
    const int group = host.listSelected(kGroupList);
    if (group < 0) {
        host.listSelect(kUnassignedList, -1);
        host.message(kNoGroupForUnassigned, kWarning);
        return;
    }
    const std::optional<int32_t> number =
        reasonsOrderEntryNumber(host.listText(kUnassignedList, line));
    if (!number)
        return;
    // The line count is the next slot: three contestants fill slots 0 to 2, so the new one gets
    // slot 3. If the table has only three rows, cellAt finds no such cell, which is how a full
    // group is recognised.
    const int slot = host.listCount(kOrderList);
    int32_t* cell = cellAt(doc.reasonsOrder, slot, group);
    if (cell == nullptr) {
        host.listSelect(kUnassignedList, -1);
        host.listSelect(kGroupList, -1);
        host.message(kGroupFull, kWarning);
        return;
    }
    *cell = *number;
    doc.reasonsOrder.places[*number] = ReasonsPlace{group, slot};
    // The text is fetched before the deletion, after which this index no longer refers to the
    // line.
    const std::string text = host.listText(kUnassignedList, line);
    host.listDelete(kUnassignedList, line);
    host.listAdd(kOrderList, text);
}

// Swaps the selected contestant with the neighbour one slot earlier (step -1) or later (step +1),
// first in the table, then in places, then on screen.
void ReasonsOrderEditDialog::move(DialogHost& host, int step) {
    const int group = host.listSelected(kGroupList);
    const int index = host.listSelected(kOrderList);
    if (group < 0 || index < 0) {
        host.message(kNothingSelected, kWarning);
        return;
    }
    if (step < 0 && index == 0) {
        host.message(kTopCannotMoveUp, kError);
        return;
    }
    // With four lines the bottom index is 3; going on would make other 4, past the last
    // contestant.
    if (step > 0 && index == host.listCount(kOrderList) - 1) {
        host.message(kBottomCannotMoveDown, kError);
        return;
    }
    ReasonsOrder& order = session_.document.reasonsOrder;
    const int other = index + step;
    int32_t* mine = cellAt(order, index, group);
    int32_t* theirs = cellAt(order, other, group);
    const std::optional<int32_t> number = reasonsOrderEntryNumber(host.listText(kOrderList, index));
    // The list mirrors the compacted column; refuse to swap anything else.
    if (mine == nullptr || theirs == nullptr || !number || *mine != *number || *theirs < 0)
        return;
    const int32_t neighbour = *theirs;
    *theirs = *number;
    *mine = neighbour;
    // Only the slots change, as both contestants stay in the group. Moving 104 up from slot 2 past
    // 117 in slot 1 leaves 104 in slot 1 and 117 in slot 2.
    order.places[neighbour].reasonsSlot = index;
    order.places[*number].reasonsSlot = other;
    const std::string text = host.listText(kOrderList, index);
    host.listDelete(kOrderList, index);
    host.listInsert(kOrderList, other, text);
    // Reselecting the moved line lets repeated presses carry the same contestant further.
    host.listSelect(kOrderList, other);
}

void ReasonsOrderEditDialog::remove(DialogHost& host) {
    ContestDocument& doc = session_.document;
    const int group = host.listSelected(kGroupList);
    const int index = host.listSelected(kOrderList);
    if (group < 0 || index < 0) {
        host.message(kNothingSelected, kWarning);
        compactReasonsOrder(doc);
        return;
    }
    const std::string text = host.listText(kOrderList, index);
    const std::optional<int32_t> number = reasonsOrderEntryNumber(text);
    if (!number)
        return;
    // The cell is found through places, not the list index, and is emptied only if it really holds
    // this number, so another contestant's entry is not wiped.
    const ReasonsPlace place = reasonsPlaceOf(doc.reasonsOrder, *number);
    if (int32_t* cell = cellAt(doc.reasonsOrder, place.reasonsSlot, place.reasonsGroup);
        cell != nullptr && *cell == *number)
        *cell = -1;
    // A default place is the unassigned state, the same one that generation gives each contestant
    // before dealing.
    doc.reasonsOrder.places[*number] = ReasonsPlace{};
    host.listDelete(kOrderList, index);
    host.listAdd(kUnassignedList, text);
    // Deleting the line moved later lines up by one; the table must follow. Removing slot 1 of
    // slots 0 to 3 brings slots 2 and 3 to 1 and 2.
    compactReasonsOrder(doc);
}

void ReasonsOrderEditDialog::done(DialogHost& host) {
    // Compacting before the save keeps gaps out of the stored order.
    compactReasonsOrder(session_.document);
    saveContestAsNeeded(session_);
    host.endDialog(kDone);
}

void runReasonsOrderEdit(Session& session, DialogRunner& runner) {
    ReasonsOrderEditDialog dialog(session);
    runner.run(reasonsOrderEditDialogTemplate(), dialog);
    // Written after the dialog has run so that the report shows the edited order, in the form
    // without rooms.
    writeReasonsOrderReport(session.document, false, session.report);
}

}  // namespace scoralis
