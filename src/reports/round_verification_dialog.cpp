/*
 * Lets the user pick a round directly or find it from a group and a class, then writes the
 * verification report for it. The round list holds the one selection that counts: picking a group
 * and class merely selects the matching round line there, and OK reads that list alone. The
 * rotation and the line-to-group mapping are set up when the dialog opens, before any selection is
 * handled.
 */
#include "reports/round_verification_dialog.h"

#include <cstdio>
#include <string>

#include "reports/groups_and_rounds.h"

namespace scoralis {

using namespace round_verification;

DialogTemplate roundVerificationDialogTemplate() {
    return {153,
            "Round Verification Report",
            {
                {1088, ControlKind::GroupBox, "Select the Round to Verify"},
                {kRoundList, ControlKind::ListBox, "", kStyleNone, 0, 0, "round-list"},
                {1090, ControlKind::Label, "- OR -"},
                {1091, ControlKind::GroupBox, "Select a Group and Class to Identify the Round"},
                {kGroupList, ControlKind::ListBox, "Group"},
                {kClassList, ControlKind::ListBox, "Class"},
                {kIdOk, ControlKind::Button, "OK", kStyleDefault},
                {kIdCancel, ControlKind::Button, "Cancel"},
            }};
}

void RoundVerificationDialog::opened(DialogHost& host) {
    const ContestDocument& doc = session_.document;
    rounds_ = buildRoundTable(doc);
    char line[64];
    host.listClear(kClassList);
    for (size_t i = 0; i < doc.classes.size(); ++i) {
        std::snprintf(line, sizeof line, "%2d.  ", static_cast<int>(i + 1));
        host.listAdd(kClassList, line + doc.classes[i].name);
    }
    host.listClear(kRoundList);
    // The line shows r, while its index r - 1 is the 0-based round that roundOf returns and the
    // report takes.
    for (int32_t r = 1; r <= rounds_.classCount; ++r) {
        std::snprintf(line, sizeof line, "%10d", r);
        host.listAdd(kRoundList, line);
    }
    host.listClear(kGroupList);
    groupOfLine_.clear();
    for (char letter : doc.groupLetters) {
        std::snprintf(line, sizeof line, "%8c", letter);
        host.listAdd(kGroupList, line);
        // Remembers the group behind each line, since a line's position need not match its letter:
        // a line showing C stands for group 2 wherever it is.
        groupOfLine_.push_back(letter - 'A');
    }
}

void RoundVerificationDialog::selectionChanged(DialogHost& host, int id) {
    if (id == kRoundList) {
        if (host.listSelected(kRoundList) >= 0) {
            // A directly chosen round replaces the group and class choice, so both are cleared.
            host.listSelect(kGroupList, -1);
            host.listSelect(kClassList, -1);
        }
        return;
    }
    if (id != kGroupList && id != kClassList)
        return;
    // Cleared before the lookup, so an incomplete pair, or a group that never judges the class,
    // leaves no earlier round selected for OK to use.
    host.listSelect(kRoundList, -1);
    const int groupLine = host.listSelected(kGroupList);
    const int classIndex = host.listSelected(kClassList);
    if (groupLine < 0 || classIndex < 0 || static_cast<size_t>(groupLine) >= groupOfLine_.size())
        return;
    // With five classes, group C (2) and the first class (0) give (0 - 2) mod 5 = 3, the line that
    // reads 4.
    const int32_t round = rounds_.roundOf(groupOfLine_[static_cast<size_t>(groupLine)], classIndex);
    if (round >= 0)
        host.listSelect(kRoundList, round);
}

void RoundVerificationDialog::command(DialogHost& host, int id) {
    if (id == kIdCancel) {
        host.endDialog(kIdCancel);
        return;
    }
    if (id != kIdOk)
        return;
    const int round = host.listSelected(kRoundList);
    if (round < 0) {
        // The dialog stays open after this message so that a choice can still be made.
        host.message("You must select either a round number or a group and class to report on.",
                     "Information");
        return;
    }
    writeGroupAssignmentsReport(session_.document, round, session_.report);
    host.endDialog(kIdOk);
}

void runRoundVerification(Session& session, DialogRunner& runner) {
    // Done before the dialog runs, so after Cancel the previous report is no longer there.
    session.report.setWelcome();
    RoundVerificationDialog dialog(session);
    runner.run(roundVerificationDialogTemplate(), dialog);
}

}  // namespace scoralis
