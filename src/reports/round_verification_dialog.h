#pragma once
// Round Verification Report: picks a round, directly or as the first round in which a group
// judges a class, and writes that round's verification report.

#include <vector>

#include "platform/dialog_host.h"
#include "platform/dialog_runner.h"
#include "platform/dialog_template.h"
#include "platform/session.h"
#include "reports/round_table.h"

namespace scoralis {

namespace round_verification {
inline constexpr int kRoundList = 1089;
inline constexpr int kGroupList = 1093;
inline constexpr int kClassList = 1095;
}  // namespace round_verification

DialogTemplate roundVerificationDialogTemplate();

class RoundVerificationDialog : public Dialog {
  public:
    explicit RoundVerificationDialog(Session& session) : session_(session) {}

    void opened(DialogHost& host) override;
    void command(DialogHost& host, int id) override;
    void selectionChanged(DialogHost& host, int id) override;

  private:
    Session& session_;
    RoundTable rounds_;
    std::vector<int> groupOfLine_;  // the group (0 = 'A') each line of the group list stands for
};

// The whole Round Verification Report command: the welcome text, then the dialog.
void runRoundVerification(Session& session, DialogRunner& runner);

}  // namespace scoralis
