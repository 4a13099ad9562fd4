// Whatever the setup dialogs let the officials build, the contest file holds and opens again:
// what it cannot hold is refused with a message before anything changes, and text it cannot
// carry is made so as it is typed in.
#include <gtest/gtest.h>

#include <climits>

#include "dialog_driver.h"
#include "dialogs/setup_classes_dialog.h"
#include "dialogs/setup_contest_dialog.h"
#include "dialogs/setup_teams_dialog.h"
#include "file/contest_writer.h"
#include "platform/session_file.h"

namespace scoralis {
namespace {

using Lines = std::vector<std::string>;

// Opens the file the dialog saved, as Open Contest would.
void expectOpensAgain(const std::string& path) {
    // A fresh session, so only what is in the file can make the check pass.
    testing::FakeSession reader;
    EXPECT_TRUE(readContest(reader.session, path));
    EXPECT_TRUE(reader.messages.shown.empty());
}

// A session with a contest path, so that Done has a file to save to, and teams of two, so that two
// members fill a team.
struct TeamsDriver : testing::DialogDriver<SetupTeamsDialog> {
    testing::TempDir dir;
    explicit TeamsDriver(int32_t startNum) : DialogDriver(setupTeamsTemplate()) {
        fake.currentPath = dir.file("contest.scl");
        fake.document.settings.startNum = startNum;
        fake.document.settings.numPerTeam = 2;
        fake.document.settings.numToScore = 1;
        fake.document.settings.totalNumPerTeam = 2;
        // Has to follow the settings above, as the numbering is worked out from them.
        recomputeNumbering(fake.document);
    }
};

// A contestant number may lie at most 4000000 above the start. From -3999999 the number 1 is
// exactly 4000000 away and is taken. From INT_MIN the distance is 2147483649, which no longer fits
// 32 bits, so a check done in int32_t would go wrong here.
TEST(DialogsBuildReadableContests, SetupTeamsNumbersOnlyWhatTheFileHolds) {
    const struct {
        int32_t startNum;
        bool secondMemberTaken;
    } cases[] = {
        {-200000, true},   // members -200000 and 1
        {-3999999, true},  // 1 is still within reach
        {INT_MIN, false},  // 1 lies 2^31 above the start
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.startNum);
        TeamsDriver d(c.startNum);
        d.open();
        // The first member takes the start number itself, so it is accepted in each case; the
        // second gets number 1.
        ASSERT_EQ(d.play({"type 1020 Ann", "click 1058"}), "");
        EXPECT_TRUE(d.takeMessages().empty());
        ASSERT_EQ(d.play({"type 1020 Bo", "click 1058"}), "");
        const auto refused = d.takeMessages();
        EXPECT_EQ(refused.empty(), c.secondMemberTaken);
        // Add Team fills the empty slot with the same next number, and is refused the same way.
        ASSERT_EQ(d.play({"type 1017 Alpha", "click 1059"}), "");
        EXPECT_EQ(d.takeMessages().empty(), c.secondMemberTaken);
        // A refused Add Team must leave no team behind, not even one with the first member only.
        EXPECT_EQ(d.doc().teams.size(), c.secondMemberTaken ? 1u : 0u);
        if (!c.secondMemberTaken) {
            ASSERT_EQ(refused.size(), 1u);
            EXPECT_NE(refused[0].find("Error | Contestant number 1 would lie more than 4000000"),
                      std::string::npos)
                << refused[0];
            // Only Ann is stored: the refused member was not entered before the check.
            EXPECT_EQ(d.doc().contestants.size(), 1u);
        }
        // Done saves the contest, and the file must open even after a refusal.
        ASSERT_EQ(d.play({"click 1003"}), "");
        EXPECT_TRUE(d.takeMessages().empty()) << "the save at Done was refused";
        expectOpensAgain(d.fake.currentPath);
    }
}

// Names are stored as the file writes them, so a name that differs only by a tab or a line
// break is the same name, and a team called by a single blank has no name. Typing drops such
// characters; a paste or a script can still bring them into a box, as setText does here.
TEST(DialogsBuildReadableContests, SetupTeamsStoresNamesAsTheFileWritesThem) {
    using namespace setup_teams;
    TeamsDriver d(101);
    d.open();
    auto put = [&](int box, const std::string& text) { d.host->setText(box, text); };
    put(kContestantName, "Ann\rLee");
    ASSERT_EQ(d.play({"click 1058"}), "");
    put(kContestantName, "Bo\tDee");
    ASSERT_EQ(d.play({"click 1058", "type 1017 Adams County 4-H"}), "");
    put(kCoach, "Co\nach");
    ASSERT_EQ(d.play({"click 1059"}), "");
    EXPECT_TRUE(d.takeMessages().empty());
    ASSERT_EQ(d.doc().teams.count("Adams County 4-H"), 1u);
    // A tab, a carriage return or a line feed becomes one blank; it is not dropped, which would
    // join the words.
    EXPECT_EQ(d.doc().teams.at("Adams County 4-H").coach, "Co ach");
    EXPECT_EQ(d.doc().contestants.at(101).name, "Ann Lee");
    EXPECT_EQ(d.doc().contestants.at(102).name, "Bo Dee");

    // The first two turn into "Adams County 4-H" once their break is a blank, and so meet the team
    // already stored. The last two come down to a blank and count as no name.
    const struct {
        const char* typed;
        const char* message;
    } refused[] = {
        {"Adams\rCounty 4-H", "Warning | That team name has already been used!"},
        {"Adams County\t4-H", "Warning | That team name has already been used!"},
        {" ", "Warning | You didn't enter a team name!"},
        {"\n", "Warning | You didn't enter a team name!"},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.typed);
        ASSERT_EQ(d.play({"type 1020 Cy", "click 1058"}), "");
        put(kTeamName, r.typed);
        ASSERT_EQ(d.play({"click 1059"}), "");
        EXPECT_EQ(d.takeMessages(), Lines{r.message});
        EXPECT_EQ(d.doc().teams.size(), 1u);
        ASSERT_EQ(d.play({"click 1008"}), "");  // New Team drops the member again
    }
    ASSERT_EQ(d.play({"click 1003"}), "");
    EXPECT_TRUE(d.takeMessages().empty());
    // The contest in memory and the one read back must both write the very bytes of the file. If
    // the dialog had kept a raw tab in memory, the reread document could still match, but the
    // session would differ from its own file.
    const std::string saved = testing::readFileBytes(d.fake.currentPath);
    testing::FakeSession reader;
    ASSERT_TRUE(readContest(reader.session, d.fake.currentPath));
    EXPECT_EQ(formatContest(reader.document), saved);
    EXPECT_EQ(formatContest(d.doc()), saved);
}

struct ContestDriver : testing::DialogDriver<SetupContestDialog> {
    testing::TempDir dir;
    ContestDriver() : DialogDriver(setupContestTemplate()) {
        fake.document.settings.contestDate = "May 1, 2026";
        fake.currentPath = dir.file("contest.scl");
    }
};

// The same limit seen from the other side: the contestants exist and the start moves. With start
// 102, contestant 4000102 is exactly 4000000 above; with 101 it is 4000001 above and the change is
// refused.
TEST(DialogsBuildReadableContests, SetupContestKeepsNumbersWithinReachOfTheStart) {
    const struct {
        const char* startNum;
        bool accepted;
    } cases[] = {
        {"4000000", true},
        {"102", true},  // contestant 4000102 lies exactly 4000000 above
        {"101", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.startNum);
        ContestDriver d;
        // The document is filled before open(), because the dialog is opened on it as it then
        // stands.
        d.doc().settings.startNum = 4000000;
        d.doc().contestants[4000101] = Contestant{4000101, "Ann", 'B'};
        d.doc().contestants[4000102] = Contestant{4000102, "Bo", 'C'};
        d.open();
        ASSERT_EQ(d.play({std::string("type 1004 ") + c.startNum, "click 1"}), "");
        const auto messages = d.takeMessages();
        // An accepted start closes the dialog. A refused one leaves it open with the old start
        // still stored and the focus on the box to correct.
        EXPECT_EQ(d.host->isOpen(), !c.accepted);
        EXPECT_EQ(d.doc().settings.startNum, c.accepted ? std::stoi(c.startNum) : 4000000);
        if (c.accepted) {
            EXPECT_TRUE(messages.empty());
            expectOpensAgain(d.fake.currentPath);
        } else {
            ASSERT_EQ(messages.size(), 1u);
            // rfind with position 0 tests only the beginning of the text. The message must name
            // 4000102, since 4000101 is still within reach of 101.
            EXPECT_EQ(messages[0].rfind("Error | Contestant number 4000102 would lie more than", 0),
                      0u)
                << messages[0];
            EXPECT_EQ(d.host->focused(), setup_contest::kStartNum);
        }
    }
}

TEST(DialogsBuildReadableContests, SetupContestTextAndCategoriesAsTheFileHoldsThem) {
    ContestDriver d;
    d.doc().categories.clear();
    // One below the limit of 1000, so the next category is the last that fits and the one after it
    // is refused.
    for (int i = 0; i < 999; ++i)
        d.doc().categories.push_back("c" + std::to_string(i));
    d.open();
    d.host->setText(setup_contest::kCategoryBox, "Sheep\tand Goats");
    ASSERT_EQ(d.play({"click 1073"}), "");
    EXPECT_TRUE(d.takeMessages().empty());
    EXPECT_EQ(d.doc().categories.back(), "Sheep and Goats");
    ASSERT_EQ(d.play({"type 1072 One too many", "click 1073"}), "");
    EXPECT_EQ(d.takeMessages(), Lines{"Information | A contest can have at most 1000 categories."});
    // The refused category was not added before the message.
    EXPECT_EQ(d.doc().categories.size(), 1000u);
    d.host->setText(setup_contest::kContestName, "County\rFair");
    ASSERT_EQ(d.play({"click 1"}), "");
    EXPECT_TRUE(d.takeMessages().empty());
    EXPECT_EQ(d.doc().settings.contestName, "County Fair");
    expectOpensAgain(d.fake.currentPath);
}

TEST(DialogsBuildReadableContests, SetupClassesStopsAtTheMostClassesAFileOpensWith) {
    testing::DialogDriver<SetupClassesDialog> d(setupClassesTemplate());
    testing::TempDir dir;
    d.fake.currentPath = dir.file("contest.scl");
    // One class below the limit of 2000.
    for (int i = 0; i < 1999; ++i)
        d.doc().classes.push_back({"Class " + std::to_string(i), false, false, 'A', {3, 2, 1}, 0});
    d.open();
    // Played twice with only the class name changed, so the second refusal can come only from the
    // number of classes.
    const std::vector<std::string> enterClass = {"type 1010 B", "type 1011 3", "type 1012 2",
                                                 "type 1013 1", "click 1006"};
    d.host->setText(setup_classes::kClassName, "Last\tone");
    ASSERT_EQ(d.play(enterClass), "");
    EXPECT_TRUE(d.takeMessages().empty());
    EXPECT_EQ(d.doc().classes.back().name, "Last one");
    d.host->setText(setup_classes::kClassName, "One too many");
    ASSERT_EQ(d.play(enterClass), "");
    EXPECT_EQ(d.takeMessages(), Lines{"Warning | A contest can have at most 2000 classes."});
    EXPECT_EQ(d.doc().classes.size(), 2000u);
    ASSERT_EQ(d.play({"click 1003"}), "");
    EXPECT_TRUE(d.takeMessages().empty());
    // Opening a file with the full 2000 classes shows that the reader's limit is no lower than the
    // dialog's.
    expectOpensAgain(d.fake.currentPath);
}

}  // namespace
}  // namespace scoralis
