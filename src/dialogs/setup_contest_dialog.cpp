/*
 * Edits the contest's settings and its list of scoring categories, which reach the document in
 * different ways. Settings stay in the boxes as text until done has them checked and applied as a
 * whole. Category buttons change the document at once, keeping the list box in step line by line.
 * For that reason opened takes a snapshot of both, and cancel puts it back. The default button
 * follows the category box and list, so that Enter does what the user is in the middle of.
 */
#include "dialogs/setup_contest_dialog.h"

#include "file/contest_limits.h"
#include "file/file_text.h"
#include "platform/dialog_runner.h"
#include "platform/session_file.h"
#include "setup/contest_settings.h"

namespace scoralis {

using namespace setup_contest;

namespace {

constexpr size_t kMaxTextLength = kMostSettingTextLength;

// Ties a box to a settings field by member pointer, so that opened can fill the number boxes in
// one loop. Reading back isn't driven by this table: a new number setting also needs a line in
// done and a case in boxOf.
struct NumberBox {
    int id;
    int32_t ContestSettings::*setting;
};

// The number boxes in the order they are shown.
constexpr NumberBox kNumberBoxes[] = {
    {kStartNum, &ContestSettings::startNum},
    {kNumToReport, &ContestSettings::numToReport},
    {kNumGroups, &ContestSettings::numGroups},
    {kNumReasonsGroups, &ContestSettings::numReasonsGroups},
    {kNumToScore, &ContestSettings::numToScore},
    {kNumPerTeam, &ContestSettings::numPerTeam},
    {kTotalNumPerTeam, &ContestSettings::totalNumPerTeam},
};

}  // namespace

// Built once and shared by later calls. Number boxes accept digits only, but whether a number is
// acceptable is left to checkSettings in done.
const DialogTemplate& setupContestTemplate() {
    static const DialogTemplate t{
        102,
        "Setup Contest",
        {
            {kContestName, ControlKind::Edit, "Contest Name", kStyleNone, 0, kMaxTextLength},
            {kDivisionName, ControlKind::Edit, "Division Name", kStyleNone, 0, kMaxTextLength},
            {kContestDate, ControlKind::Edit, "Contest Date", kStyleNone, 0, kMaxTextLength},
            {kStartNum, ControlKind::Edit, "Contestants Starting Number", kStyleDigitsOnly, 0, 0,
             "start-number"},
            {kNumToReport, ControlKind::Edit, "Number of Contestants to Report", kStyleDigitsOnly,
             0, 0, "number-to-report"},
            {kReportPercent, ControlKind::CheckBox, "%", kStyleNone, 0, 0, "report-percent"},
            {kNumGroups, ControlKind::Edit, "Number of Groups", kStyleDigitsOnly},
            {kNumReasonsGroups, ControlKind::Edit, "Number of Reasons Takers", kStyleDigitsOnly, 0,
             0, "reasons-takers"},
            {kNumToScore, ControlKind::Edit, "Number of Team Members to Score for Team Score",
             kStyleDigitsOnly, 0, 0, "number-to-score"},
            {kNumPerTeam, ControlKind::Edit, "Number of Contestants perTeam", kStyleDigitsOnly, 0,
             0, "number-per-team"},
            {kTotalNumPerTeam, ControlKind::Edit, "Total Number per Team (with alternates)",
             kStyleDigitsOnly, 0, 0, "total-per-team"},
            {kCategoryList, ControlKind::ListBox, "Scoring Categories"},
            {kCategoryBox, ControlKind::Edit, "", kStyleNone, 0, 0, "category"},
            {kAddCategory, ControlKind::Button, "Add Category"},
            {kUpdateCategory, ControlKind::Button, "Update Category"},
            {kDeleteCategory, ControlKind::Button, "Delete Category"},
            {kDone, ControlKind::Button, "Done", kStyleDefault},
            {kCancel, ControlKind::Button, "Cancel"},
        }};
    return t;
}

// Fills the boxes from the document. The snapshots must be taken here, before any category button
// can change the document, or cancel would restore edited values.
void SetupContestDialog::opened(DialogHost& host) {
    const ContestDocument& doc = session_.document;
    snapshotSettings_ = doc.settings;
    snapshotCategories_ = doc.categories;

    host.setText(kContestName, doc.settings.contestName);
    host.setText(kDivisionName, doc.settings.divisionName);
    host.setText(kContestDate, doc.settings.contestDate);
    host.setText(kCategoryBox, "");
    for (const auto& box : kNumberBoxes)
        host.setNumber(box.id, doc.settings.*box.setting);
    host.setChecked(kReportPercent, doc.settings.reportPercent);
    // Once teams exist, the starting number and the total per team are locked. Both boxes still
    // show their values, and done still reads them.
    const bool noTeams = doc.teams.empty();
    host.enable(kStartNum, noTeams);
    host.enable(kTotalNumPerTeam, noTeams);
    host.listClear(kCategoryList);
    for (const auto& category : doc.categories)
        host.listAdd(kCategoryList, category);
    host.focus(kContestName);
    host.setDefaultButton(kDone);
}

void SetupContestDialog::command(DialogHost& host, int id) {
    switch (id) {
        case kDone:
            done(host);
            break;
        case kCancel:
            cancel(host);
            break;
        case kAddCategory:
            addCategory(host);
            break;
        case kUpdateCategory:
            updateCategory(host);
            break;
        case kDeleteCategory:
            deleteCategory(host);
            break;
        default:
            break;
    }
}

// Tells done where to put the focus after a refusal. The return after the switch covers a value
// outside the enumerators.
int SetupContestDialog::boxOf(SettingField field) {
    switch (field) {
        case SettingField::ContestName:
            return kContestName;
        case SettingField::DivisionName:
            return kDivisionName;
        case SettingField::ContestDate:
            return kContestDate;
        case SettingField::StartNum:
            return kStartNum;
        case SettingField::NumToReport:
            return kNumToReport;
        case SettingField::NumGroups:
            return kNumGroups;
        case SettingField::NumReasonsGroups:
            return kNumReasonsGroups;
        case SettingField::NumToScore:
            return kNumToScore;
        case SettingField::NumPerTeam:
            return kNumPerTeam;
        case SettingField::TotalNumPerTeam:
            return kTotalNumPerTeam;
    }
    return kContestName;
}

// Gathers every box as typed and has the set checked together. On a refusal nothing is applied and
// the dialog stays open with the focus on the offending box, so the other entries aren't lost.
void SetupContestDialog::done(DialogHost& host) {
    TypedSettings typed;
    typed.contestName = host.text(kContestName);
    typed.divisionName = host.text(kDivisionName);
    typed.contestDate = host.text(kContestDate);
    typed.startNum = host.text(kStartNum);
    typed.numToReport = host.text(kNumToReport);
    typed.numGroups = host.text(kNumGroups);
    typed.numReasonsGroups = host.text(kNumReasonsGroups);
    typed.numToScore = host.text(kNumToScore);
    typed.numPerTeam = host.text(kNumPerTeam);
    typed.totalNumPerTeam = host.text(kTotalNumPerTeam);
    typed.reportPercent = host.checked(kReportPercent);
    const SettingsCheck check = checkSettings(session_.document, typed);
    if (check.refusal) {
        host.message(check.refusal->message, check.refusal->caption);
        host.focus(boxOf(check.refusal->field));
        return;
    }
    // Applies the settings that the check returned, not the typed text.
    applySettings(session_.document, check.settings);
    session_.report.setWelcome();
    // A cancelled or failed save leaves the settings stored; the dialog closes all the same.
    saveContestAsNeeded(session_);
    host.endDialog(kIdOk);
}

// Undoes the category changes made since opened, which are already in the document. Nothing is
// saved, as this only returns the session to what it held before.
void SetupContestDialog::cancel(DialogHost& host) {
    session_.report.setWelcome();
    session_.document.settings = snapshotSettings_;
    session_.document.categories = snapshotCategories_;
    host.endDialog(kIdCancel);
}

// Loads the selected category into the box for editing and makes Update the default. A deselection
// changes nothing, so text in the box survives it.
void SetupContestDialog::selectionChanged(DialogHost& host, int id) {
    if (id != kCategoryList)
        return;
    const int selected = host.listSelected(kCategoryList);
    if (selected < 0)
        return;
    host.setText(kCategoryBox, host.listText(kCategoryList, selected));
    host.focus(kCategoryBox);
    host.setDefaultButton(kUpdateCategory);
}

// Without a selected category, Enter in the box adds what was typed. With one selected the default
// is left alone, as selectionChanged has made it Update.
void SetupContestDialog::focusGained(DialogHost& host, int id) {
    if (id == kCategoryBox && host.listSelected(kCategoryList) < 0)
        host.setDefaultButton(kAddCategory);
}

// Gives Enter back to Done when the box is left, again only while no category is selected.
void SetupContestDialog::focusLost(DialogHost& host, int id) {
    if (id == kCategoryBox && host.listSelected(kCategoryList) < 0)
        host.setDefaultButton(kDone);
}

// Appends a category to the document and to the list box alike. A selected line blocks this,
// because its text is in the box for editing and adding it would make a second category.
void SetupContestDialog::addCategory(DialogHost& host) {
    if (host.listSelected(kCategoryList) >= 0) {
        host.message("When a category is selected Update and Delete are the only valid buttons.",
                     "Information");
        return;
    }
    // Tested for emptiness after the conversion, since the converted text is what gets stored.
    const std::string text = fileText(host.text(kCategoryBox));
    if (text.empty()) {
        host.message("Category cannot be empty.", "Information");
        return;
    }
    auto& categories = session_.document.categories;
    if (categories.size() >= kMostCategories) {
        host.message(
            "A contest can have at most " + std::to_string(kMostCategories) + " categories.",
            "Information");
        return;
    }
    // A lone "none" is a placeholder and gives way to the first real category: {"none"} plus
    // "Beef" becomes {"Beef"}. The list line goes with it to keep the indexes equal. Classes that
    // already hold category 0 then mean the new name.
    if (categories.size() == 1 && categories[0] == "none") {
        categories.clear();
        host.listDelete(kCategoryList, 0);
    }
    categories.push_back(text);
    host.listAdd(kCategoryList, text);
    host.setText(kCategoryBox, "");
    host.focus(kCategoryBox);
}

// Renames a category in place. Classes refer to categories by index, so those that use it take on
// the new name without being changed.
void SetupContestDialog::updateCategory(DialogHost& host) {
    auto& categories = session_.document.categories;
    const int selected = host.listSelected(kCategoryList);
    if (selected < 0 || static_cast<size_t>(selected) >= categories.size()) {
        host.message("No category selected.", "Information");
        return;
    }
    const std::string text = fileText(host.text(kCategoryBox));
    if (text.empty()) {
        host.message("Category cannot be empty.", "Information");
        // Puts the old name back, so that the box matches the selected line again.
        host.setText(kCategoryBox, categories[static_cast<size_t>(selected)]);
        return;
    }
    categories[static_cast<size_t>(selected)] = text;
    // The line is replaced by deleting and inserting at the same index, which keeps the list in
    // the order of the document.
    host.listDelete(kCategoryList, selected);
    host.listInsert(kCategoryList, selected, text);
    // With the line deselected, addCategory accepts input again, which is why Add becomes the
    // default below.
    host.listSelect(kCategoryList, -1);
    host.setText(kCategoryBox, "");
    host.focus(kCategoryBox);
    host.setDefaultButton(kAddCategory);
}

// Allowed only while there are no classes, because they hold category indexes: erasing category 0
// of three would turn 1 into 0 and 2 into 1, and classes would point at the wrong names. The last
// category may be deleted too; Setup Classes puts "none" into an empty list when it opens.
void SetupContestDialog::deleteCategory(DialogHost& host) {
    auto& categories = session_.document.categories;
    if (!session_.document.classes.empty()) {
        host.message(
            "Once classes have been entered, categories can no longer be deleted.  They can only "
            "be added "
            "and/or updated.",
            "Information");
        return;
    }
    const int selected = host.listSelected(kCategoryList);
    if (selected < 0 || static_cast<size_t>(selected) >= categories.size()) {
        host.message("No category selected.", "Information");
        return;
    }
    categories.erase(categories.begin() + selected);
    host.listDelete(kCategoryList, selected);
    host.setText(kCategoryBox, "");
    host.focus(kCategoryBox);
}

// The snapshots live in this dialog object, so each run starts with fresh ones and can cancel only
// its own changes.
void runSetupContest(Session& session, DialogRunner& runner) {
    session.report.setWelcome();
    SetupContestDialog dialog(session);
    runner.run(setupContestTemplate(), dialog);
}

}  // namespace scoralis
