#pragma once
// Custom Report: a High Individual or High Team report over a chosen set of classes, usually the
// classes of one category, with its own title, count and kind.

#include "platform/dialog_host.h"
#include "platform/dialog_runner.h"
#include "platform/dialog_template.h"
#include "platform/session.h"

namespace scoralis {

namespace custom_report {
inline constexpr int kTitle = 1045;
inline constexpr int kCategory = 1075;
inline constexpr int kCount = 1037;
inline constexpr int kPercent = 1041;
inline constexpr int kTeamReport = 1057;
inline constexpr int kOverall = 1038;
inline constexpr int kPlacings = 1039;
inline constexpr int kReasons = 1040;
inline constexpr int kQuestions = 1042;
inline constexpr int kClasses = 1036;
}  // namespace custom_report

DialogTemplate customReportDialogTemplate();

class CustomReportDialog : public Dialog {
  public:
    explicit CustomReportDialog(Session& session) : session_(session) {}

    void opened(DialogHost& host) override;
    void command(DialogHost& host, int id) override;
    void selectionChanged(DialogHost& host, int id) override;

  private:
    void chooseCategory(DialogHost& host);
    void runReport(DialogHost& host);

    Session& session_;
};

// The Custom/Category Report command: the dialog, which writes the report on OK.
void runCustomReportDialog(Session& session, DialogRunner& runner);

}  // namespace scoralis
