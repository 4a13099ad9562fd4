#pragma once
// Reasons Class to Score: picks the reasons class of a reasons score sheet or of a reasons score
// verification sheet, and writes that sheet.

#include <cstdint>
#include <vector>

#include "platform/dialog_host.h"
#include "platform/dialog_runner.h"
#include "platform/dialog_template.h"
#include "platform/session.h"

namespace scoralis {

namespace reasons_class {
inline constexpr int kPrompt = 1086;
inline constexpr int kClassList = 1087;
}  // namespace reasons_class

DialogTemplate reasonsClassDialogTemplate();

class ReasonsClassDialog : public Dialog {
  public:
    ReasonsClassDialog(Session& session, bool verification)
        : session_(session), verification_(verification) {}

    void opened(DialogHost& host) override;
    void command(DialogHost& host, int id) override;

  private:
    Session& session_;
    bool verification_;
    std::vector<int32_t> classOfLine_;  // the class index each line stands for
};

// The Reasons Score Sheets (verification false) and Verify Reasons Scores commands.
void runReasonsClassToScore(Session& session, DialogRunner& runner, bool verification);

}  // namespace scoralis
