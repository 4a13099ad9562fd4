#pragma once
// Setup Classes: adds, changes and removes the classes. Five lists show the classes as one table;
// Done rescores every stored placing and saves.

#include "model/contest_document.h"
#include "platform/dialog_host.h"
#include "platform/dialog_runner.h"
#include "platform/dialog_template.h"
#include "platform/session.h"

namespace scoralis {

namespace setup_classes {
inline constexpr int kClassName = 1008;
inline constexpr int kReasons = 1009;
inline constexpr int kQuestions = 1055;
inline constexpr int kOfficial = 1010;
inline constexpr int kOrder = 1015;
inline constexpr int kCut1 = 1011;
inline constexpr int kCut2 = 1012;
inline constexpr int kCut3 = 1013;
inline constexpr int kCategory = 1075;
inline constexpr int kNameList = 1016;
inline constexpr int kFlagsList = 1017;
inline constexpr int kOfficialList = 1018;
inline constexpr int kCutsList = 1019;
inline constexpr int kCategoryList = 1071;
inline constexpr int kAdd = 1006;
inline constexpr int kUpdate = 1007;
inline constexpr int kRemove = 1005;
inline constexpr int kNewClass = 1014;
inline constexpr int kClearAll = 1004;
inline constexpr int kDone = 1003;
}  // namespace setup_classes

const DialogTemplate& setupClassesTemplate();

// The line of each of the five lists for the class with this index.
std::string classNameLine(int index, const ContestClass& c);
std::string classFlagsLine(const ContestClass& c);
std::string classCategoryLine(const ContestDocument& doc, const ContestClass& c);

class SetupClassesDialog : public Dialog {
  public:
    explicit SetupClassesDialog(Session& session) : session_(session) {}

    void opened(DialogHost& host) override;
    void command(DialogHost& host, int id) override;
    void selectionChanged(DialogHost& host, int id) override;
    void textChanged(DialogHost& host, int id) override;
    void focusGained(DialogHost& host, int id) override;
    void escape(DialogHost&) override {}
    void closeBox(DialogHost& host) override { done(host); }

  private:
    void done(DialogHost& host);
    void add(DialogHost& host);
    void update(DialogHost& host);
    void remove(DialogHost& host);
    void clearAll(DialogHost& host);
    void clearInputs(DialogHost& host);
    void fillLists(DialogHost& host);
    void appendLines(DialogHost& host, int index);
    void load(DialogHost& host, int index);
    // The class the boxes describe, or nothing after showing why not.
    std::optional<ContestClass> readBoxes(DialogHost& host);

    Session& session_;
};

void runSetupClasses(Session& session, DialogRunner& runner);

}  // namespace scoralis
