#pragma once
// The menu commands by name: the menus, the dialog and report catalogues, the desktop's own
// commands and the tests all take an id from here, so each number is written once.

namespace scoralis::command {

inline constexpr int kNewContest = 32771;               // New Contest
inline constexpr int kOpenContest = 32772;              // Open Contest
inline constexpr int kSaveContest = 32773;              // Save Contest
inline constexpr int kSaveContestAs = 32774;            // Save Contest As
inline constexpr int kPrint = 32805;                    // Print
inline constexpr int kPrintSmallFont = 32811;           // Print Small Font
inline constexpr int kSaveReportToFile = 32832;         // Save Report To File
inline constexpr int kExportResults = 33017;            // Export Results...
inline constexpr int kExit = 105;                       // Exit
inline constexpr int kRestorePreviousVersion = 33101;   // Restore Previous Version...
inline constexpr int kMergeStations = 32901;            // Merge Station Files...
inline constexpr int kShareNetwork = 33201;             // Share on the Network...
inline constexpr int kCopy = 32777;                     // Copy
inline constexpr int kSetupContest = 32787;             // Setup Contest
inline constexpr int kSetupClasses = 32788;             // Setup Classes
inline constexpr int kSetupTeams = 32789;               // Setup Teams
inline constexpr int kGenerateReasonsOrder = 32867;     // Generate Reasons Order
inline constexpr int kEditReasonsOrder = 32864;         // Edit Reasons Order
inline constexpr int kEditContestants = 32856;          // Edit Contestants
inline constexpr int kClassesReport = 32837;            // Classes Report
inline constexpr int kGroupAssignments = 32838;         // Group Assignments
inline constexpr int kRoundAssignments = 32839;         // Round Assignments
inline constexpr int kOfficialPlacings = 32842;         // Official Placings
inline constexpr int kTeamReport = 32840;               // Team Report
inline constexpr int kContestantsReport = 32853;        // Contestants Report
inline constexpr int kReasonsOrder = 32841;             // Reasons Order
inline constexpr int kContestantReasonsReport = 32869;  // Contestant Reasons Report
inline constexpr int kReasonsScoreSheets = 32843;       // Reasons Score Sheets
inline constexpr int kTieBreakersReport = 32855;        // Tie Breakers Report
inline constexpr int kPrintJudgingCards = 33301;        // Print Judging Cards...
inline constexpr int kLookupScores = 32791;             // Lookup/Edit Individual Scores
inline constexpr int kInputScoresByGroup = 32822;       // Input Scores By Group
inline constexpr int kInputReasonsScores = 32823;       // Input Reasons Scores
inline constexpr int kInputQuestionsScores = 32826;     // Input Questions Scores By Group
inline constexpr int kImportScores = 32900;             // Import Scores From File...
inline constexpr int kReadJudgingCards = 33302;         // Read Scanned Judging Cards...
inline constexpr int kHighIndividualOverall = 32796;    // High Individual Overall
inline constexpr int kHighIndividualPlacings = 32799;   // High Individual Placings
inline constexpr int kHighIndividualReasons = 32798;    // High Individual Reasons
inline constexpr int kHighIndividualQuestions = 32827;  // High Individual Questions
inline constexpr int kHighTeamOverall = 32801;          // High Team Overall
inline constexpr int kHighTeamPlacings = 32804;         // High Team Placings
inline constexpr int kHighTeamReasons = 32803;          // High Team Reasons
inline constexpr int kHighTeamQuestions = 32830;        // High Team Questions
inline constexpr int kCustomCategoryReport = 32800;     // Custom/Category Report
inline constexpr int kTotalSummaryReport = 32810;       // Total Summary Report
inline constexpr int kContestantScoreCards = 32880;     // Contestant Score Cards
inline constexpr int kTeamScoreCards = 32881;           // Team Score Cards
inline constexpr int kRoundVerification = 32862;        // Round Verification Report
inline constexpr int kVerifyLetterScores = 32846;       // Verify Letter Scores
inline constexpr int kVerifyPlacingsByTeam = 32847;     // Verify Placings By Team
inline constexpr int kVerifyQuestionsScores = 32848;    // Verify Questions Scores
inline constexpr int kVerifyReasonsScores = 32844;      // Verify Reasons Scores
inline constexpr int kReasonsScoresByTeam = 32845;      // Reasons Scores By Team
inline constexpr int kZeroScoresReport = 32849;         // Zero Scores Report
inline constexpr int kZeroReasonsReport = 32850;        // Zero Reasons Report
inline constexpr int kZeroQuestionsReport = 32851;      // Zero Questions Report
inline constexpr int kHelp = 32857;                     // Scoralis Help
inline constexpr int kAbout = 104;                      // About ...

}  // namespace scoralis::command
