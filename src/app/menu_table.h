#pragma once
// The menu bar as data: eight menus, each item with its text (mnemonic marked by "&") and its
// command id; id 0 is a separator.

#include <vector>

namespace scoralis {

struct MenuItem {
    int id;  // 0: separator
    const char* text;
    const char* shortcut = nullptr;  // as QKeySequence reads it, "Ctrl+S"; none when null
};

struct Menu {
    const char* title;
    std::vector<MenuItem> items;
};

const std::vector<Menu>& menuTable();

// Command ids the shell handles itself.
namespace command {
constexpr int kNewContest = 32771;
constexpr int kOpenContest = 32772;
constexpr int kSaveContest = 32773;
constexpr int kSaveContestAs = 32774;
constexpr int kPrint = 32805;
constexpr int kPrintSmallFont = 32811;
constexpr int kSaveReportToFile = 32832;
constexpr int kExit = 105;
constexpr int kCopy = 32777;
constexpr int kSetupContest = 32787;
constexpr int kSetupClasses = 32788;
constexpr int kSetupTeams = 32789;
constexpr int kGenerateReasonsOrder = 32867;
constexpr int kEditReasonsOrder = 32864;
constexpr int kEditContestants = 32856;
constexpr int kInputReasonsScores = 32823;
constexpr int kLookupScores = 32791;
constexpr int kInputScoresByGroup = 32822;
constexpr int kInputQuestionsScores = 32826;
constexpr int kRoundVerification = 32862;
constexpr int kHelp = 32857;
constexpr int kAbout = 104;
constexpr int kRestorePreviousVersion = 33101;
constexpr int kExportResults = 33017;
}  // namespace command

// The report a menu command shows, by its catalogue name; nullptr for other commands.
const char* reportNameOfCommand(int id);

}  // namespace scoralis
