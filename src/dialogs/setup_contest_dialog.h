#pragma once
// Setup Contest: the contest settings and the scoring categories. Done checks and stores them,
// regroups every contestant and saves; Cancel puts everything back as it was at opening.

#include <vector>

#include "platform/dialog_host.h"
#include "platform/dialog_runner.h"
#include "platform/dialog_template.h"
#include "platform/session.h"
#include "setup/contest_settings.h"

namespace scoralis {

namespace setup_contest {
inline constexpr int kContestName = 1001;
inline constexpr int kDivisionName = 1002;
inline constexpr int kContestDate = 1003;
inline constexpr int kStartNum = 1004;
inline constexpr int kNumToReport = 1037;
inline constexpr int kReportPercent = 1044;
inline constexpr int kNumGroups = 1050;
inline constexpr int kNumReasonsGroups = 1032;
inline constexpr int kNumToScore = 1038;
inline constexpr int kNumPerTeam = 1039;
inline constexpr int kTotalNumPerTeam = 1040;
inline constexpr int kCategoryList = 1071;
inline constexpr int kCategoryBox = 1072;
inline constexpr int kAddCategory = 1073;
inline constexpr int kUpdateCategory = 1074;
inline constexpr int kDeleteCategory = 1075;
inline constexpr int kDone = kIdOk;
inline constexpr int kCancel = kIdCancel;
}  // namespace setup_contest

const DialogTemplate& setupContestTemplate();

class SetupContestDialog : public Dialog {
  public:
    explicit SetupContestDialog(Session& session) : session_(session) {}

    void opened(DialogHost& host) override;
    void command(DialogHost& host, int id) override;
    void selectionChanged(DialogHost& host, int id) override;
    void focusGained(DialogHost& host, int id) override;
    void focusLost(DialogHost& host, int id) override;
    void escape(DialogHost& host) override { cancel(host); }
    void closeBox(DialogHost& host) override { done(host); }

  private:
    static int boxOf(SettingField field);
    void done(DialogHost& host);
    void cancel(DialogHost& host);
    void addCategory(DialogHost& host);
    void updateCategory(DialogHost& host);
    void deleteCategory(DialogHost& host);

    Session& session_;
    ContestSettings snapshotSettings_;
    std::vector<Category> snapshotCategories_;
};

// The Setup Contest menu command: welcome text, then the dialog.
void runSetupContest(Session& session, DialogRunner& runner);

}  // namespace scoralis
