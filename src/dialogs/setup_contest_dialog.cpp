#include "dialogs/setup_contest_dialog.h"

#include "dialogs/box_number.h"
#include "file/contest_limits.h"
#include "file/contest_writer.h"
#include "file/file_text.h"
#include "model/reasons_order.h"
#include "platform/dialog_runner.h"
#include "platform/session_file.h"

namespace scoralis {

using namespace setup_contest;

namespace {

constexpr size_t kMaxTextLength = 498;

struct NumberBox {
    int id;
    const char* label;
    int32_t ContestSettings::*setting;
};

// The number boxes in the order they are read and shown.
constexpr NumberBox kNumberBoxes[] = {
    {kStartNum, "Contestants Starting Number", &ContestSettings::startNum},
    {kNumToReport, "Number of Contestants to Report", &ContestSettings::numToReport},
    {kNumGroups, "Number of Groups", &ContestSettings::numGroups},
    {kNumReasonsGroups, "Number of Reasons Takers", &ContestSettings::numReasonsGroups},
    {kNumToScore, "Number of Team Members to Score for Team Score", &ContestSettings::numToScore},
    {kNumPerTeam, "Number of Contestants perTeam", &ContestSettings::numPerTeam},
    {kTotalNumPerTeam, "Total Number per Team (with alternates)",
     &ContestSettings::totalNumPerTeam},
};

struct Refusal {
    const char* text;
    const char* caption;
    int focus;
};

}  // namespace

const DialogTemplate& setupContestTemplate() {
    static const DialogTemplate t{
        102,
        "Setup Contest",
        {
            {kContestName, ControlKind::Edit, "Contest Name", kStyleNone, 0, kMaxTextLength},
            {kDivisionName, ControlKind::Edit, "Division Name", kStyleNone, 0, kMaxTextLength},
            {kContestDate, ControlKind::Edit, "Contest Date", kStyleNone, 0, kMaxTextLength},
            {kStartNum, ControlKind::Edit, "Contestants Starting Number", kStyleDigitsOnly},
            {kNumToReport, ControlKind::Edit, "Number of Contestants to Report", kStyleDigitsOnly},
            {kReportPercent, ControlKind::CheckBox, "%"},
            {kNumGroups, ControlKind::Edit, "Number of Groups", kStyleDigitsOnly},
            {kNumReasonsGroups, ControlKind::Edit, "Number of Reasons Takers", kStyleDigitsOnly},
            {kNumToScore, ControlKind::Edit, "Number of Team Members to Score for Team Score",
             kStyleDigitsOnly},
            {kNumPerTeam, ControlKind::Edit, "Number of Contestants perTeam", kStyleDigitsOnly},
            {kTotalNumPerTeam, ControlKind::Edit, "Total Number per Team (with alternates)",
             kStyleDigitsOnly},
            {kCategoryList, ControlKind::ListBox, "Scoring Categories"},
            {kCategoryBox, ControlKind::Edit, ""},
            {kAddCategory, ControlKind::Button, "Add Category"},
            {kUpdateCategory, ControlKind::Button, "Update Category"},
            {kDeleteCategory, ControlKind::Button, "Delete Category"},
            {kDone, ControlKind::Button, "Done", kStyleDefault},
            {kCancel, ControlKind::Button, "Cancel"},
        }};
    return t;
}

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

void SetupContestDialog::done(DialogHost& host) {
    // Every number must fit a setting before any rule is looked at.
    ContestSettings typed = session_.document.settings;
    for (const auto& box : kNumberBoxes) {
        const auto value = boxNumber(host, box.id);
        if (!value) {
            host.message(
                std::string("The value of \"") + box.label +
                    "\" is too large.  It must be a whole number no greater than 2147483647.",
                "Error");
            host.focus(box.id);
            return;
        }
        typed.*box.setting = *value;
    }
    // Beyond these the contest would not fit in memory, nor its file open again.
    const struct {
        int id;
        const char* label;
        int32_t value;
        int32_t most;
    } kBounded[] = {
        {kNumReasonsGroups, "Number of Reasons Takers", typed.numReasonsGroups, kMostReasonsGroups},
        {kTotalNumPerTeam, "Total Number per Team (with alternates)", typed.totalNumPerTeam,
         kMostTeamSlots},
    };
    for (const auto& box : kBounded) {
        if (box.value > box.most) {
            host.message(std::string("The value of \"") + box.label +
                             "\" is too large.  It must be a whole number no greater than " +
                             std::to_string(box.most) + ".",
                         "Error");
            host.focus(box.id);
            return;
        }
    }
    // The boxes yield at most 498 characters, whatever a file brought in.
    typed.contestName = fileText(host.text(kContestName).substr(0, kMaxTextLength));
    typed.divisionName = fileText(host.text(kDivisionName).substr(0, kMaxTextLength));
    typed.contestDate = fileText(host.text(kContestDate).substr(0, kMaxTextLength));
    typed.reportPercent = host.checked(kReportPercent);

    const Refusal* refusal = nullptr;
    static const Refusal kRefusals[] = {
        {"The contest name cannot be empty.", "Error", kContestName},
        {"The division name cannot be empty.", "Error", kDivisionName},
        {"The contest date cannot be empty.", "Error", kContestDate},
        {"The number of groups must be between 1 and 26.", "Error", kNumGroups},
        {"There must be at least one (1) reasons taker.\nIf you do not have any reasons classes, "
         "this value "
         "will be ignored.",
         "Error", kNumReasonsGroups},
        {"The number to score must be one (1) or greater.", "Information", kNumToScore},
        {"The number of contestants per team must be one (1) or greater.", "Information",
         kNumPerTeam},
        {"The total number per team must be one (1) or greater.", "Information", kTotalNumPerTeam},
        {"The number of contestants per team must be greater (or equal to) than the number of "
         "contestants to "
         "score.",
         "Error", kNumPerTeam},
        {"The total number of contestants per team must be greater than (or equal to) the number "
         "of "
         "contestants per team.",
         "Error", kTotalNumPerTeam},
    };
    const bool failed[] = {
        typed.contestName.empty(),
        typed.divisionName.empty(),
        typed.contestDate.empty(),
        typed.numGroups < 1 || typed.numGroups > 26,
        typed.numReasonsGroups < 1,
        typed.numToScore < 1,
        typed.numPerTeam < 1,
        typed.totalNumPerTeam < 1,
        typed.numPerTeam < typed.numToScore,
        typed.totalNumPerTeam < typed.numPerTeam,
    };
    for (size_t i = 0; i < std::size(kRefusals) && !refusal; ++i)
        if (failed[i])
            refusal = &kRefusals[i];
    if (refusal) {
        host.message(refusal->text, refusal->caption);
        host.focus(refusal->focus);
        return;
    }
    // The numbers already handed out must stay within reach of the start number, or the
    // contest file would not open again.
    const auto& contestants = session_.document.contestants;
    if (!contestants.empty()) {
        if (!numberWithinSpan(typed, contestants.rbegin()->first)) {
            host.message(numberTooFarMessage(contestants.rbegin()->first, typed.startNum), "Error");
            host.focus(kStartNum);
            return;
        }
    }

    ContestDocument& doc = session_.document;
    ContestSettings& s = doc.settings;
    s.contestName = typed.contestName;
    s.divisionName = typed.divisionName;
    s.contestDate = typed.contestDate;
    s.startNum = typed.startNum;
    doc.nextContestantNumber = s.startNum;
    s.numToReport = typed.numToReport;
    s.reportPercent = typed.reportPercent;
    s.numGroups = typed.numGroups;
    s.numReasonsGroups = typed.numReasonsGroups;
    if (s.numReasonsGroups != snapshotSettings_.numReasonsGroups)
        resetReasonsOrder(doc);
    s.numToScore = typed.numToScore;
    s.numPerTeam = typed.numPerTeam;
    s.totalNumPerTeam = typed.totalNumPerTeam;
    rebuildGroupLetters(doc);
    regroupContestants(doc);
    if (doc.categories.empty())
        doc.categories.push_back("none");
    session_.report.setWelcome();
    // A cancelled or failed save leaves the settings stored; the dialog closes all the same.
    saveContestAsNeeded(session_);
    host.endDialog(kIdOk);
}

void SetupContestDialog::cancel(DialogHost& host) {
    session_.report.setWelcome();
    session_.document.settings = snapshotSettings_;
    session_.document.categories = snapshotCategories_;
    host.endDialog(kIdCancel);
}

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

void SetupContestDialog::focusGained(DialogHost& host, int id) {
    if (id == kCategoryBox && host.listSelected(kCategoryList) < 0)
        host.setDefaultButton(kAddCategory);
}

void SetupContestDialog::focusLost(DialogHost& host, int id) {
    if (id == kCategoryBox && host.listSelected(kCategoryList) < 0)
        host.setDefaultButton(kDone);
}

void SetupContestDialog::addCategory(DialogHost& host) {
    if (host.listSelected(kCategoryList) >= 0) {
        host.message("When a category is selected Update and Delete are the only valid buttons.",
                     "Information");
        return;
    }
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
    if (categories.size() == 1 && categories[0] == "none") {
        categories.clear();
        host.listDelete(kCategoryList, 0);
    }
    categories.push_back(text);
    host.listAdd(kCategoryList, text);
    host.setText(kCategoryBox, "");
    host.focus(kCategoryBox);
}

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
        host.setText(kCategoryBox, categories[static_cast<size_t>(selected)]);
        return;
    }
    categories[static_cast<size_t>(selected)] = text;
    host.listDelete(kCategoryList, selected);
    host.listInsert(kCategoryList, selected, text);
    host.listSelect(kCategoryList, -1);
    host.setText(kCategoryBox, "");
    host.focus(kCategoryBox);
    host.setDefaultButton(kAddCategory);
}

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

void runSetupContest(Session& session, DialogRunner& runner) {
    session.report.setWelcome();
    SetupContestDialog dialog(session);
    runner.run(setupContestTemplate(), dialog);
}

}  // namespace scoralis
