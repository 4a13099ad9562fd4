/*
 * Lists the contest's reasons classes and writes the sheet for the chosen one into the session's
 * report. The opened call fills both the list box and classOfLine_, and command relies on the two
 * having the same order to turn a selected line back into a class.
 */
#include "reasons/reasons_class_dialog.h"

#include <cstdio>
#include <string>

#include "reasons/reasons_classes.h"
#include "reasons/reasons_score_sheet.h"

namespace scoralis {

using namespace reasons_class;

namespace {

// "%2d.  %s": the class number and its name.
std::string classLine(int32_t number, const std::string& name) {
    // Only the number goes through the fixed buffer; the name is appended afterwards, so its
    // length does not matter. Class 3 gives " 3.  " and then the name.
    char head[32];
    std::snprintf(head, sizeof head, "%2d.  ", number);
    return head + name;
}

}  // namespace

DialogTemplate reasonsClassDialogTemplate() {
    return {152,
            "Reasons Class to Score",
            {
                {kPrompt, ControlKind::Label, "Select the Reasons Class to Create Score Sheet"},
                {kClassList, ControlKind::ListBox, "", kStyleNone, 0, 0, "class-list"},
                {kIdOk, ControlKind::Button, "OK", kStyleDefault},
                {kIdCancel, ControlKind::Button, "Cancel"},
            }};
}

void ReasonsClassDialog::opened(DialogHost& host) {
    const ContestDocument& doc = session_.document;
    classOfLine_ = reasonsClassIndices(doc);
    host.listClear(kClassList);
    for (int32_t index : classOfLine_)
        host.listAdd(kClassList,
                     classLine(index + 1, doc.classes[static_cast<size_t>(index)].name));
}

void ReasonsClassDialog::command(DialogHost& host, int id) {
    if (id == kIdCancel) {
        host.endDialog(kIdCancel);
        return;
    }
    if (id != kIdOk)
        return;
    const int line = host.listSelected(kClassList);
    // Also covers a contest without reasons classes, where no line is valid. The dialog stays open
    // after the message, so the user can select and try again or cancel.
    if (line < 0 || static_cast<size_t>(line) >= classOfLine_.size()) {
        host.message("You must select a reasons class before proceeding.", "Error");
        return;
    }
    writeReasonsScoreSheet(session_.document, classOfLine_[static_cast<size_t>(line)],
                           verification_, session_.report);
    host.endDialog(kIdOk);
}

void runReasonsClassToScore(Session& session, DialogRunner& runner, bool verification) {
    ReasonsClassDialog dialog(session, verification);
    runner.run(reasonsClassDialogTemplate(), dialog);
}

}  // namespace scoralis
