/*
 * Edits the contest's classes through one set of input boxes and five lists that act as the
 * columns of a single table. Line i of each list belongs to class i of the document, so additions
 * and removals must keep all five in step. Selecting a line loads that class into the boxes, and
 * readBoxes turns the boxes back into a class for add and update. A selected line means updating
 * and no selection means adding; clearInputs switches back to adding. Changes go straight into the
 * session's document, while rescoring and saving wait for done.
 */
#include "dialogs/setup_classes_dialog.h"

#include <cstdio>

#include "dialogs/box_number.h"
#include "file/contest_limits.h"
#include "file/file_text.h"
#include "platform/dialog_runner.h"
#include "platform/session_file.h"

namespace scoralis {

using namespace setup_classes;

namespace {

// The columns of the class table. Clearing and selecting loop over this array, but appendLines
// names each list itself, so a new column needs a change in both places.
constexpr int kLists[] = {kNameList, kFlagsList, kOfficialList, kCutsList, kCategoryList};

bool isClassList(int id) {
    for (int list : kLists)
        if (list == id)
            return true;
    return false;
}

}  // namespace

// Built on the first call and shared afterwards. Add starts as the default button; the dialog
// moves the default between Add and Update as the selection changes.
const DialogTemplate& setupClassesTemplate() {
    static const DialogTemplate t{
        103,
        "Setup Classes",
        {
            {kClassName, ControlKind::Edit, "Class Name"},
            {kReasons, ControlKind::CheckBox, "Reasons"},
            {kQuestions, ControlKind::CheckBox, "Questions"},
            {kOfficial, ControlKind::Edit, "Official Score (A-X)", kStyleUppercase, 0, 0,
             "official"},
            {kOrder, ControlKind::Label, "", kStyleNone, 0, 0, "official-order"},
            {kCut1, ControlKind::Edit, "Cuts", kStyleDigitsOnly, 0, 0, "cut-1"},
            {kCut2, ControlKind::Edit, "", kStyleDigitsOnly, 0, 0, "cut-2"},
            {kCut3, ControlKind::Edit, "", kStyleDigitsOnly, 0, 0, "cut-3"},
            {kCategory, ControlKind::DropDown, "Category"},
            {kNameList, ControlKind::ListBox, "Class Name", kStyleNone, 0, 0, "class-name-list"},
            {kFlagsList, ControlKind::ListBox, "Reasons? / Questions?"},
            {kOfficialList, ControlKind::ListBox, "Official Score"},
            {kCutsList, ControlKind::ListBox, "Cuts", kStyleNone, 0, 0, "cuts-list"},
            {kCategoryList, ControlKind::ListBox, "Category", kStyleNone, 0, 0, "category-list"},
            {kAdd, ControlKind::Button, "Add", kStyleDefault},
            {kUpdate, ControlKind::Button, "Update"},
            {kRemove, ControlKind::Button, "Remove"},
            {kNewClass, ControlKind::Button, "New Class"},
            {kClearAll, ControlKind::Button, "Clear All"},
            {kDone, ControlKind::Button, "Done"},
        }};
    return t;
}

// Numbers are shown from 1: index 0 gives " 1.  " and index 9 gives "10.  " before the name.
std::string classNameLine(int index, const ContestClass& c) {
    char number[16];
    std::snprintf(number, sizeof number, "%2d.  ", index + 1);
    return number + c.name;
}

// R and Q keep their own positions, with dashes filling the gaps, so the flags line up down the
// column.
std::string classFlagsLine(const ContestClass& c) {
    if (c.hasReasons && c.hasQuestions)
        return "   R-Q";
    if (c.hasReasons)
        return "   R--";
    if (c.hasQuestions)
        return "   --Q";
    return "   ---";
}

// An index outside the categories shows the first one, as load does: with two categories, 5 shows
// category 0. Only the text falls back; the class keeps its stored index. Without categories the
// line is empty.
std::string classCategoryLine(const ContestDocument& doc, const ContestClass& c) {
    if (c.category >= 0 && static_cast<size_t>(c.category) < doc.categories.size())
        return doc.categories[static_cast<size_t>(c.category)];
    return doc.categories.empty() ? std::string() : doc.categories.front();
}

void SetupClassesDialog::opened(DialogHost& host) {
    ContestDocument& doc = session_.document;
    if (doc.categories.empty())
        doc.categories.push_back("none");
    host.listClear(kCategory);
    for (const auto& category : doc.categories)
        host.listAdd(kCategory, category);
    host.listSelect(kCategory, 0);
    fillLists(host);
    clearInputs(host);
}

void SetupClassesDialog::command(DialogHost& host, int id) {
    switch (id) {
        case kAdd:
            add(host);
            break;
        case kUpdate:
            update(host);
            break;
        case kRemove:
            remove(host);
            break;
        // Clearing the inputs also deselects the class, and without that add would refuse.
        case kNewClass:
            clearInputs(host);
            host.setDefaultButton(kAdd);
            break;
        case kClearAll:
            clearAll(host);
            break;
        case kDone:
            done(host);
            break;
        default:
            break;
    }
}

// Moves the focus from the letter through the three cuts to the category, one box for each change
// of text.
void SetupClassesDialog::textChanged(DialogHost& host, int id) {
    // A class goes in as a letter and three one-digit cuts, the focus moving on by itself.
    switch (id) {
        case kOfficial: {
            host.focus(kCut1, true);
            const std::string text = host.text(kOfficial);
            // Only a single letter has an order to show; longer text is passed on as a space.
            // Empty text leaves the order as it was.
            if (!text.empty())
                host.setText(kOrder, itemOrderText(text.size() == 1 ? text[0] : ' '));
            break;
        }
        case kCut1:
            host.focus(kCut2, true);
            break;
        case kCut2:
            host.focus(kCut3, true);
            break;
        case kCut3:
            host.focus(kCategory);
            break;
        default:
            break;
    }
}

void SetupClassesDialog::focusGained(DialogHost& host, int id) {
    if (isClassList(id))
        host.setDefaultButton(kUpdate);
}

// Copies the selected line to the other four lists. This is more than display: add, update and
// remove ask only kNameList, so a click in another column counts because it is mirrored there.
void SetupClassesDialog::selectionChanged(DialogHost& host, int id) {
    if (!isClassList(id))
        return;
    const int selected = host.listSelected(id);
    for (int list : kLists)
        if (list != id)
            host.listSelect(list, selected);
    // With nothing selected the index is -1, and load, which doesn't check its index, must not be
    // called.
    if (selected >= 0 && static_cast<size_t>(selected) < session_.document.classes.size())
        load(host, selected);
    host.setDefaultButton(kUpdate);
}

void SetupClassesDialog::load(DialogHost& host, int index) {
    const ContestDocument& doc = session_.document;
    const ContestClass c = doc.classes[static_cast<size_t>(index)];
    host.setText(kClassName, c.name);
    host.setChecked(kReasons, c.hasReasons);
    host.setChecked(kQuestions, c.hasQuestions);
    host.setText(kOfficial, std::string(1, c.officialPlacing));
    host.setNumber(kCut1, c.cuts.cut1);
    host.setNumber(kCut2, c.cuts.cut2);
    host.setNumber(kCut3, c.cuts.cut3);
    // A category that no longer exists selects the first line. If the class is then updated,
    // readBoxes stores that 0 in place of the old index.
    const bool known = c.category >= 0 && c.category < host.listCount(kCategory);
    host.listSelect(kCategory, known ? c.category : 0);
}

// Puts the dialog back into its adding state: blank name, official placing A, zero cuts and no
// class selected. The deselection matters as much as the boxes, because add refuses while a line
// is selected.
void SetupClassesDialog::clearInputs(DialogHost& host) {
    host.setText(kClassName, "");
    host.setChecked(kReasons, false);
    host.setChecked(kQuestions, false);
    host.setText(kOfficial, "A");
    host.setText(kOrder, itemOrderText('A'));
    host.setNumber(kCut1, 0);
    host.setNumber(kCut2, 0);
    host.setNumber(kCut3, 0);
    for (int list : kLists)
        host.listSelect(list, -1);
    host.focus(kClassName);
    host.listSelect(kCategory, 0);
}

// Adds one line to every column, which keeps the lists equally long and their line numbers equal
// to the class indexes. It must be called for classes in index order.
void SetupClassesDialog::appendLines(DialogHost& host, int index) {
    const ContestDocument& doc = session_.document;
    const ContestClass& c = doc.classes[static_cast<size_t>(index)];
    host.listAdd(kNameList, classNameLine(index, c));
    host.listAdd(kFlagsList, classFlagsLine(c));
    host.listAdd(kOfficialList, officialPlacingListText(c.officialPlacing));
    host.listAdd(kCutsList, "  " + cutsText(c.cuts));
    host.listAdd(kCategoryList, classCategoryLine(doc, c));
}

// Rebuilds the whole table, since each name line carries the class number: after class 2 is
// removed, the former class 3 has to read 2.
void SetupClassesDialog::fillLists(DialogHost& host) {
    for (int list : kLists)
        host.listClear(list);
    const int count = static_cast<int>(session_.document.classes.size());
    for (int i = 0; i < count; ++i)
        appendLines(host, i);
}

// Checks the name, then the official placing, then the cuts, and reports only the first problem.
// The document isn't touched, so the caller can simply return on an empty result.
std::optional<ContestClass> SetupClassesDialog::readBoxes(DialogHost& host) {
    ContestClass c;
    c.name = fileText(host.text(kClassName));
    const std::string official = host.text(kOfficial);
    const char* refusal = nullptr;
    // Declared out here because refusal may point into its text and must stay valid until the
    // message is shown.
    std::string placingRefusal;
    if (c.name.empty()) {
        refusal = "You didn't enter a class name!";
    } else if (official.empty()) {
        refusal = "Error:  no score entered.";
    } else if (official.size() >= 2) {
        refusal = "Error:  too many letters entered for score.";
    } else if (!isPlacingLetter(official[0])) {
        placingRefusal = "Error:  score must be between A and X <" + official + ">.";
        refusal = placingRefusal.c_str();
    }
    if (!refusal) {
        // A cut too large for a setting breaks the total rule anyway.
        const auto cut1 = boxNumber(host, kCut1);
        const auto cut2 = boxNumber(host, kCut2);
        const auto cut3 = boxNumber(host, kCut3);
        // The cuts are filled in only when all three boxes gave a number. The test below stops at
        // a missing one, so validateCuts never judges values that weren't typed.
        if (cut1 && cut2 && cut3)
            c.cuts = Cuts{*cut1, *cut2, *cut3};
        if (!cut1 || !cut2 || !cut3 || !validateCuts(c.cuts))
            refusal = kIllegalCutsMessage;
    }
    if (refusal) {
        host.message(refusal, "Warning");
        return std::nullopt;
    }
    c.hasReasons = host.checked(kReasons);
    c.hasQuestions = host.checked(kQuestions);
    c.officialPlacing = official[0];
    // No selection comes back as a negative number and is stored as category 0.
    c.category = std::max(host.listSelected(kCategory), 0);
    return c;
}

// Adds at the end only, so the indexes of existing classes don't change. The selection and the
// class limit are checked before the boxes, and a refusal leaves the typed input in place.
void SetupClassesDialog::add(DialogHost& host) {
    if (host.listSelected(kNameList) >= 0) {
        host.message("Once a class is selected you can only update it.", "Warning");
        host.setDefaultButton(kUpdate);
        return;
    }
    auto& classes = session_.document.classes;
    if (classes.size() >= kMostClasses) {
        host.message("A contest can have at most " + std::to_string(kMostClasses) + " classes.",
                     "Warning");
        return;
    }
    const auto c = readBoxes(host);
    if (!c)
        return;
    classes.push_back(*c);
    // The class is already in the vector, so its index is the new size less one; appendLines reads
    // it back from the document.
    appendLines(host, static_cast<int>(classes.size()) - 1);
    clearInputs(host);
    host.setDefaultButton(kAdd);
}

// Replaces the whole class at its index. The index stays the same, so scores kept under it still
// belong to this class, and done rescores them against the new official placing and cuts.
void SetupClassesDialog::update(DialogHost& host) {
    auto& classes = session_.document.classes;
    const int selected = host.listSelected(kNameList);
    if (selected < 0 || static_cast<size_t>(selected) >= classes.size()) {
        host.message("No class is selected, so an update is not possible.", "Warning");
        return;
    }
    host.setDefaultButton(kAdd);
    const auto c = readBoxes(host);
    if (!c)
        return;
    classes[static_cast<size_t>(selected)] = *c;
    fillLists(host);
    clearInputs(host);
}

// Erasing a class moves every later one down an index, while scores are kept under class indexes.
// One stored score for any contestant therefore blocks the removal, even if the selected class has
// none.
void SetupClassesDialog::remove(DialogHost& host) {
    ContestDocument& doc = session_.document;
    for (const auto& [number, entries] : doc.scores) {
        // A contestant listed without any entries doesn't block it.
        if (!entries.empty()) {
            host.message("You cannot delete a class once scores have been input.", "Error");
            clearInputs(host);
            return;
        }
    }
    const int selected = host.listSelected(kNameList);
    if (selected < 0 || static_cast<size_t>(selected) >= doc.classes.size()) {
        host.message("No items selected.", "Warning");
    } else {
        doc.classes.erase(doc.classes.begin() + selected);
        fillLists(host);
    }
    clearInputs(host);
    host.setDefaultButton(kAdd);
}

// Cancel is the default answer. Unlike remove, this doesn't look for scores first, and the
// categories are kept.
void SetupClassesDialog::clearAll(DialogHost& host) {
    const auto answer = host.message("This will delete all classes!  Continue?", "Warning",
                                     MessageButtons::OkCancel, MessageAnswer::Cancel);
    if (answer == MessageAnswer::Ok) {
        // Score entries stay under their class indexes, for the classes entered next.
        session_.document.classes.clear();
        for (int list : kLists)
            host.listClear(list);
        host.focus(kClassName);
    }
    host.setDefaultButton(kAdd);
}

// Rescoring comes before saving, so that the file holds placings that match the edited classes.
// The close box takes this path too, and the dialog ends whatever the save did.
void SetupClassesDialog::done(DialogHost& host) {
    session_.report.setWelcome();
    rescoreContest(session_.document);
    saveContestAsNeeded(session_);
    host.endDialog(kIdOk);
}

// The dialog object lives only for this call and holds a reference to the session, which must
// outlive it.
void runSetupClasses(Session& session, DialogRunner& runner) {
    session.report.setWelcome();
    SetupClassesDialog dialog(session);
    runner.run(setupClassesTemplate(), dialog);
}

}  // namespace scoralis
