#pragma once
// Reasons Order Edit: the speaking order of one reasons group at a time, changed by hand. Every
// change goes into the document's ReasonsOrder at once; closing saves the contest.

#include <cstdint>
#include <optional>
#include <string>

#include "model/contest_document.h"
#include "platform/dialog_host.h"
#include "platform/dialog_runner.h"
#include "platform/dialog_template.h"
#include "platform/session.h"

namespace scoralis {

namespace reasons_order_edit {
inline constexpr int kGroupList = 1076;
inline constexpr int kOrderList = 1077;
inline constexpr int kUnassignedList = 1078;
inline constexpr int kMoveUp = 1079;
inline constexpr int kMoveDown = 1080;
inline constexpr int kRemove = 1081;
inline constexpr int kDone = kIdOk;
}  // namespace reasons_order_edit

DialogTemplate reasonsOrderEditDialogTemplate();

// "     104 - Alpha": five spaces, the number, " - " and the contestant's team.
std::string reasonsOrderEntryText(int32_t number, const std::string& teamName);
// The number at the start of an entry, leading blanks skipped; nothing when there is none.
std::optional<int32_t> reasonsOrderEntryNumber(const std::string& line);

class ReasonsOrderEditDialog : public Dialog {
  public:
    explicit ReasonsOrderEditDialog(Session& session)
        : session_(session), teams_(session.document) {}

    void opened(DialogHost& host) override;
    void command(DialogHost& host, int id) override;
    void selectionChanged(DialogHost& host, int id) override;
    // Every change is already in the order, so there is nothing to cancel: Escape and the close
    // box close the dialog as Done does, saving what was changed.
    void escape(DialogHost& host) override { done(host); }
    void closeBox(DialogHost& host) override { done(host); }

  private:
    void showGroup(DialogHost& host);
    void addUnassigned(DialogHost& host);
    void move(DialogHost& host, int step);
    void remove(DialogHost& host);
    void done(DialogHost& host);
    std::string entryText(int32_t number) const;

    Session& session_;
    // Built as the dialog opens; the dialog never changes teams, so it serves every entry.
    std::optional<ContestantTeams> teams_;
};

// The whole Edit Reasons Order command: the dialog, then the Reasons Order report.
void runReasonsOrderEdit(Session& session, DialogRunner& runner);

}  // namespace scoralis
