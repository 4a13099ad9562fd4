/*
 * Runs the dialog that renames and deletes contestants directly in the session's document. The
 * list box holds only text, so listed_ keeps the contestant number of each line at the same index,
 * and whatever adds or removes a line must do the same to listed_. Opening fills both,
 * selectedNumber turns the selected line back into a contestant number, and update and remove
 * change the document first and the list after it. The Done button, Escape and the close box all
 * end in done, which saves before it closes the dialog.
 */
#include "dialogs/edit_contestants_dialog.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/session_file.h"
#include "setup/roster.h"

namespace scoralis {

using namespace edit_contestants;

DialogTemplate editContestantsDialogTemplate() {
    return {145,
            "Edit Contestants",
            {
                {kNumber, ControlKind::Edit, "Number", kStyleReadOnly},
                {kName, ControlKind::Edit, "Contestant Name"},
                {kGroup, ControlKind::Edit, "Group", kStyleReadOnly | kStyleUppercase},
                {kList, ControlKind::ListBox, "", kStyleSorted, 0, 0, "contestant-list"},
                {kUpdate, ControlKind::Button, "Update", kStyleDefault},
                {kDelete, ControlKind::Button, "Delete"},
                {kDone, ControlKind::Button, "Done"},
            }};
}

std::string contestantListLine(const Contestant& contestant) {
    return std::to_string(contestant.number) + " - " + contestant.group + " - " + contestant.name;
}

void EditContestantsDialog::opened(DialogHost& host) {
    // Sorted once here and added in order, so a large contest does not pay for an insertion per
    // line; equal lines keep ascending number order, as adding them one by one would.
    std::vector<std::pair<std::string, int32_t>> lines;
    // Contestants without a name get no line, so they can be neither picked nor changed here.
    for (const auto& [number, contestant] : session_.document.contestants)
        if (!contestant.name.empty())
            lines.emplace_back(contestantListLine(contestant), number);
    std::stable_sort(lines.begin(), lines.end(),
                     [](const auto& a, const auto& b) { return listLess(a.first, b.first); });
    host.listClear(kList);
    listed_.clear();
    // The position listAdd returns is not used here. That works only while listLess orders lines
    // as the sorted list box does; otherwise a line would land at a different index from its
    // number in listed_.
    for (const auto& [line, number] : lines) {
        host.listAdd(kList, line);
        listed_.push_back(number);
    }
}

void EditContestantsDialog::command(DialogHost& host, int id) {
    if (id == kUpdate)
        update(host);
    else if (id == kDelete)
        remove(host);
    else if (id == kDone)
        done(host);
}

std::optional<int32_t> EditContestantsDialog::selectedNumber(const DialogHost& host) const {
    const int selected = host.listSelected(kList);
    // Covers both no selection, which is negative, and a line with no entry in listed_, so callers
    // can use the result without a check of their own.
    if (selected < 0 || static_cast<size_t>(selected) >= listed_.size())
        return std::nullopt;
    return listed_[static_cast<size_t>(selected)];
}

void EditContestantsDialog::selectionChanged(DialogHost& host, int id) {
    if (id != kList)
        return;
    const auto number = selectedNumber(host);
    if (!number)
        return;
    const auto it = session_.document.contestants.find(*number);
    if (it == session_.document.contestants.end())
        return;
    host.setNumber(kNumber, *number);
    host.setText(kName, it->second.name);
    host.setText(kGroup, std::string(1, it->second.group));
    host.focus(kName);
}

void EditContestantsDialog::emptyBoxes(DialogHost& host) {
    host.setText(kNumber, "");
    host.setText(kName, "");
    host.setText(kGroup, "");
}

void EditContestantsDialog::update(DialogHost& host) {
    const int selected = host.listSelected(kList);
    if (selected < 0) {
        host.message("No Contestant Selected to Update.", "Warning");
        return;
    }
    // The line's own number: the Number field shows the same one and cannot be typed into.
    const auto number = selectedNumber(host);
    if (!number)
        return;
    // Noted before the rename. A number that was not in the document leaves the list as it is, and
    // the operator[] lookup further down is not reached, where a missing key would be inserted as
    // an empty contestant.
    const bool exists = session_.document.contestants.contains(*number);
    const auto refusal = renameContestant(session_.document, *number, host.text(kName));
    // A refused name leaves the list lines alone but drops the selection, so a line must be picked
    // again before the next try.
    if (refusal) {
        host.message(refusal->message, refusal->caption);
        emptyBoxes(host);
        host.listSelect(kList, -1);
        return;
    }
    if (!exists)
        return;
    // The old line leaves both the list and listed_ before the new one is added, so that the
    // position listAdd returns fits listed_ as it then stands. With numbers 101, 104, 107 and 104
    // renamed, listed_ shrinks to 101, 107; a returned position of 1 puts 104 back between them.
    host.listDelete(kList, selected);
    listed_.erase(listed_.begin() + selected);
    const int at = host.listAdd(kList, contestantListLine(session_.document.contestants[*number]));
    // The clamp keeps the insert iterator valid even if the returned position is negative or past
    // the end.
    listed_.insert(listed_.begin() + std::clamp<int>(at, 0, static_cast<int>(listed_.size())),
                   *number);
    host.listSelect(kList, -1);
    emptyBoxes(host);
}

void EditContestantsDialog::remove(DialogHost& host) {
    const int selected = host.listSelected(kList);
    if (selected < 0) {
        host.message("No Contestant Selected to Delete.", "Warning");
        return;
    }
    if (const auto number = selectedNumber(host))
        removeContestant(session_.document, *number);
    // Unlike update, this goes on when the line has no number behind it: the line still leaves the
    // list, which is why listed_ is checked for size before the erase.
    host.listDelete(kList, selected);
    if (static_cast<size_t>(selected) < listed_.size())
        listed_.erase(listed_.begin() + selected);
    emptyBoxes(host);
}

void EditContestantsDialog::done(DialogHost& host) {
    saveContestAsNeeded(session_);
    host.endDialog(kIdOk);
}

}  // namespace scoralis
