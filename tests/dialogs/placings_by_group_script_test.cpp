// A whole group keyed through the batch tool's `dialog input-placings`, as a script would.
#include <gtest/gtest.h>

#include <string>

#include "dialogs/score_entry_contest.h"
#include "file/contest_reader.h"
#include "file/contest_writer.h"
#include "support/fake_services.h"
#include "support/run_cli.h"

namespace scoralis {
namespace {

// The single quotes keep a path with spaces together as one argument.
testing::CliRun runDialogScript(const std::string& dialog, const std::string& contest,
                                const std::string& script) {
    return testing::runCli("dialog " + dialog + " '" + contest + "'", script);
}

// Follows one group from a contest file, through the tool's printed output, to the saved file. The
// script picks the first class and group C, keys b for 103, has y refused for 113 and then keys d
// for it.
TEST(PlacingsByGroupScript, KeysAGroupAndSavesTheLettersWithTheirScores) {
    testing::TempDir dir;
    const std::string contest = dir.file("contest.scl");
    {
        // The document lives only in this block, so the tool and the checks below have nothing but
        // the file in common.
        ContestDocument doc;
        // The defaults come first because filling the contest works out each contestant's group
        // letter from the settings.
        resetToDefaults(doc, "May 1, 2026");
        testing::fillScoreEntryContest(doc);
        testing::writeFileBytes(contest, formatContest(doc));
    }
    // Control 1054 shows the proposed number, 1027 is the score box, 1030 shows the last score and
    // 1003 is the Done button. Showing 1054 after each Enter makes the walk visible: 103, 113, 113
    // again after the refusal, then blank.
    const testing::CliRun run = runDialogScript("input-placings", contest,
                                                "select 1016 0\n"
                                                "select 1053 2\n"
                                                "show 1054\n"
                                                "type 1027 b\n"
                                                "enter\n"
                                                "show 1054\n"
                                                "type 1027 y\n"
                                                "enter\n"
                                                "show 1054\n"
                                                "type 1027 d\n"
                                                "enter\n"
                                                "show 1054\n"
                                                "show 1030\n"
                                                "click 1003\n");
    EXPECT_EQ(run.code, 0) << run.out;
    // The text is compared whole, so an extra message or focus change would fail too. The save is
    // reported before the close.
    EXPECT_EQ(run.out,
              "FOCUS 1027\n"
              "FOCUS 1016\n"  // the clicks on the lists take the focus
              "FOCUS 1053\n"
              "FOCUS 1027\n"  // and a chosen group gives it back to the score box
              "SHOW 1054 text=103 enabled=1\n"
              "SHOW 1054 text=113 enabled=1\n"
              "MESSAGE Warning | Error:  score must be between A and X <Y> (Z=zero).\n"
              "SHOW 1054 text=113 enabled=1\n"
              "SHOW 1054 text= enabled=1\n"
              "SHOW 1030 text=44 enabled=1\n"
              "SAVED " +
                  contest +
                  "\n"
                  "CLOSED\n"
                  "REPORT\n"
                  "Welcome to Scoralis!\n");

    ContestDocument saved;
    // An empty optional means the file was read without an error.
    ASSERT_EQ(parseContest(testing::readFileBytes(contest), saved), std::nullopt);
    // Scored against the official B, so no cut is lost.
    EXPECT_EQ(scoreOf(saved, 103, 0), (ScoreEntry{'B', 50, 0, 0}));
    // D places 1,3,4,2 against the official 1,2,4,3: 3-4 costs cut3, 3-2 cut2 and cut3, 4-2 cut2.
    EXPECT_EQ(scoreOf(saved, 113, 0), (ScoreEntry{'D', 44, 0, 0}));
    // The vacant slot reads back as a blank entry.
    EXPECT_EQ(scoreOf(saved, 108, 0), ScoreEntry{});
}

}  // namespace
}  // namespace scoralis
