/*
 * Lets the user set up a custom report and writes it into the session's report. The document fills
 * the controls when the dialog opens, choosing a category selects its classes and copies its name
 * to the title, and OK reads the choices back from the controls, so the dialog object keeps none
 * of its own. The class list is filled in document order, which is what lets a row number serve as
 * a class index throughout.
 */
#include "results/custom_report_dialog.h"

#include <cstdint>
#include <string>
#include <vector>

#include "results/custom_report_options.h"
#include "results/high_individual_report.h"
#include "results/high_team_report.h"
#include "results/report_kind.h"

namespace scoralis {

using namespace custom_report;

namespace {

// What OK passes on: at most this much title and this many classes.
constexpr size_t kMaxTitleLength = 498;
// Both limits are repeated in custom_report_options.cpp and must match there, or the same choices
// would give different reports in the dialog and in the batch tool.
constexpr size_t kMaxChosenClasses = 50;

constexpr int kKindGroup = 1;

}  // namespace

// The four kind buttons share one group number, and the class list is multi-select because a
// category can mark several rows at once.
DialogTemplate customReportDialogTemplate() {
    return {130,
            "Custom Report",
            {
                {1100, ControlKind::GroupBox, "Title or Category"},
                {kTitle, ControlKind::Edit, "Report Title"},
                {1102, ControlKind::Label, "--- OR ---"},
                {kCategory, ControlKind::DropDown, "Category"},
                {kCount, ControlKind::Edit, "Number To Report"},
                {kPercent, ControlKind::CheckBox, "Percent"},
                {kTeamReport, ControlKind::CheckBox, "Team Report?"},
                {kOverall, ControlKind::Radio, "Overall", kStyleNone, kKindGroup},
                {kPlacings, ControlKind::Radio, "Placings", kStyleNone, kKindGroup},
                {kReasons, ControlKind::Radio, "Reasons", kStyleNone, kKindGroup},
                {kQuestions, ControlKind::Radio, "Questions", kStyleNone, kKindGroup},
                {kClasses, ControlKind::ListBox, "Classes To Score", kStyleMultiSelect},
                {kIdOk, ControlKind::Button, "OK", kStyleDefault},
                {kIdCancel, ControlKind::Button, "Cancel"},
            }};
}

// Count and percent start from the document's settings, the kind from Overall and the report from
// individual. No class is selected here; that is left to the user or to the choice of a category.
void CustomReportDialog::opened(DialogHost& host) {
    ContestDocument& doc = session_.document;
    // Every class belongs to some category; a contest without any gets one, and keeps it.
    if (doc.categories.empty())
        doc.categories.push_back("none");
    host.listClear(kCategory);
    for (const auto& name : doc.categories)
        host.listAdd(kCategory, name);
    host.setText(kTitle, "");
    // The box shows the setting as an unsigned number, as it is read back.
    host.setText(kCount, std::to_string(static_cast<uint32_t>(doc.settings.numToReport)));
    host.setChecked(kPercent, doc.settings.reportPercent);
    host.setChecked(kOverall, true);
    host.setChecked(kPlacings, false);
    host.setChecked(kReasons, false);
    host.setChecked(kQuestions, false);
    host.setChecked(kTeamReport, false);
    host.listClear(kClasses);
    for (const auto& contestClass : doc.classes)
        host.listAdd(kClasses, contestClass.name);
}

void CustomReportDialog::selectionChanged(DialogHost& host, int id) {
    if (id == kCategory)
        chooseCategory(host);
}

void CustomReportDialog::chooseCategory(DialogHost& host) {
    const int category = host.listSelected(kCategory);
    const ContestDocument& doc = session_.document;
    if (category < 0 || static_cast<size_t>(category) >= doc.categories.size())
        return;
    const int count = host.listCount(kClasses);
    // Drop the old selection first, or classes of the category chosen before would stay in the
    // report.
    for (int i = 0; i < count; ++i)
        host.listSetSelected(kClasses, i, false);
    host.setText(kTitle, doc.categories[static_cast<size_t>(category)]);
    // Rows past the end of the document's classes are left alone, so doc.classes is not indexed
    // out of range.
    for (int i = 0; i < count && static_cast<size_t>(i) < doc.classes.size(); ++i)
        if (doc.classes[static_cast<size_t>(i)].category == category)
            host.listSetSelected(kClasses, i, true);
}

void CustomReportDialog::command(DialogHost& host, int id) {
    if (id == kIdOk)
        runReport(host);
    else if (id == kIdCancel)
        host.endDialog(kIdCancel);
}

void CustomReportDialog::runReport(DialogHost& host) {
    std::string title = host.text(kTitle);
    if (title.size() > kMaxTitleLength)
        title.resize(kMaxTitleLength);
    const int32_t count = readCountText(host.text(kCount));
    const bool percent = host.checked(kPercent);
    std::vector<int32_t> chosen;
    // Selections beyond the first 50 are dropped without a message: with 60 rows selected, the
    // last 10 returned are left out.
    for (int index : host.listSelection(kClasses)) {
        if (chosen.size() == kMaxChosenClasses)
            break;
        chosen.push_back(index);
    }
    // Tested in this order; with no button set the report stays Overall.
    ReportKind kind = ReportKind::Overall;
    if (host.checked(kOverall))
        kind = ReportKind::Overall;
    else if (host.checked(kPlacings))
        kind = ReportKind::Placings;
    else if (host.checked(kReasons))
        kind = ReportKind::Reasons;
    else if (host.checked(kQuestions))
        kind = ReportKind::Questions;
    if (host.checked(kTeamReport))
        writeHighTeamReport(session_.document, kind, count, percent, title, chosen,
                            session_.report);
    else
        writeHighIndividualReport(session_.document, kind, count, percent, title, chosen,
                                  session_.report);
    host.endDialog(kIdOk);
}

// The dialog object lives only for this call, so the runner must be finished with it when run
// returns.
void runCustomReportDialog(Session& session, DialogRunner& runner) {
    CustomReportDialog dialog(session);
    runner.run(customReportDialogTemplate(), dialog);
}

}  // namespace scoralis
