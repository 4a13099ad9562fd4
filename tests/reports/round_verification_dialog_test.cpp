/*
 * Tests the dialog that picks a judging round for the verification report, either directly or
 * through a group and a class. The three lists act on each other: a group together with a class
 * selects the round where they meet, and a round clears the other two. OK needs a selected round
 * and otherwise leaves the dialog open with a message. The fixture's contest has a rotation simple
 * enough to work out by hand, and reports are compared with ones written directly for the same
 * 0-based round.
 */
#include "reports/round_verification_dialog.h"

#include <gtest/gtest.h>

#include "dialogs/dialog_catalog.h"
#include "dialogs/score_entry_contest.h"
#include "platform/menu_commands.h"
#include "reports/groups_and_rounds.h"
#include "support/playing_runner.h"

namespace scoralis {
namespace {

using namespace round_verification;
using testing::FakeSession;
using testing::takeMessages;

// Five classes and three groups: in round r group x judges class (r + x) mod 5.
struct RoundVerificationDialogTest : ::testing::Test {
    FakeSession fake;
    MemoryDialogHost host{roundVerificationDialogTemplate(), fake.messages};
    RoundVerificationDialog dialog{fake.session};

    RoundVerificationDialogTest() {
        ContestDocument& doc = fake.document;
        doc.settings.numGroups = 3;
        rebuildGroupLetters(doc);
        for (int32_t c = 1; c <= 5; ++c)
            doc.classes.push_back({"Class " + std::to_string(c), false, false, 'A', {1, 1, 1}, 0});
        for (int32_t n = 101; n <= 109; ++n)
            testing::addContestant(doc, n, "C" + std::to_string(n));
        // The letters step up with the class and cycle over three contestants, so 103 in the class
        // at index 4 gets A + 4 + 2 = G. This variety is meant to show up as different reports for
        // different rounds.
        for (int32_t n = 101; n <= 109; ++n)
            for (int32_t c = 0; c < 5; ++c)
                storeScore(doc, n, c).placingLetter = static_cast<char>('A' + c + (n - 101) % 3);
        fake.report.replace("previous report\n");
    }
    void open() { ASSERT_EQ(host.open(dialog), ""); }
    void select(int id, int index) { ASSERT_EQ(host.select(id, index), ""); }
    // Takes a 0-based round, while the report's heading counts from 1.
    std::string roundReport(int32_t round) const {
        ReportText report;
        writeGroupAssignmentsReport(fake.document, round, report);
        return report.text();
    }
};

// Five classes give five rounds although there are three groups. Nothing is preselected, so OK
// can't go through without a choice.
TEST_F(RoundVerificationDialogTest, ListsTheClassesRoundsAndGroups) {
    open();
    EXPECT_EQ(host.state(kClassList)->items,
              (std::vector<std::string>{" 1.  Class 1", " 2.  Class 2", " 3.  Class 3",
                                        " 4.  Class 4", " 5.  Class 5"}));
    EXPECT_EQ(host.state(kRoundList)->items,
              (std::vector<std::string>{"         1", "         2", "         3", "         4",
                                        "         5"}));
    EXPECT_EQ(host.state(kGroupList)->items,
              (std::vector<std::string>{"       A", "       B", "       C"}));
    for (int id : {kClassList, kRoundList, kGroupList})
        EXPECT_EQ(host.listSelected(id), -1) << id;
}

// With the rotation of the fixture, group index 2 and class index 4 meet where r + 2 = 4, in round
// index 2. Group index 1 and class index 0 need the wrap: (4 + 1) mod 5 = 0, so round index 4.
TEST_F(RoundVerificationDialogTest, AGroupAndAClassSelectTheRoundInWhichTheyMeet) {
    struct Case {
        int group;
        int classIndex;
        int round;  // 0-based line of the round list
    };
    // C judges class 5 in round 3; A judges class 1 in round 1 and class 3 in round 3; B judges
    // class 1 in round 5.
    open();
    for (const Case c : {Case{2, 4, 2}, Case{0, 0, 0}, Case{0, 2, 2}, Case{1, 0, 4}}) {
        // Both orders of selecting must end in the same round, as the second choice completes the
        // pair whichever list it comes from.
        for (const bool groupFirst : {true, false}) {
            // Round index 1 is the expected answer of none of the cases, so a selection left over
            // from here can't pass for a result.
            select(kRoundList, 1);
            if (groupFirst) {
                select(kGroupList, c.group);
                EXPECT_EQ(host.listSelected(kRoundList), -1);  // a group alone clears the round
                select(kClassList, c.classIndex);
            } else {
                select(kClassList, c.classIndex);
                EXPECT_EQ(host.listSelected(kRoundList), -1);
                select(kGroupList, c.group);
            }
            EXPECT_EQ(host.listSelected(kRoundList), c.round)
                << c.group << " " << c.classIndex << " " << groupFirst;
        }
    }
}

// Group index 1 and class index 3 first meet in round index 2, which is then overridden. The round
// must survive the clearing of the other two lists, although changing those by hand clears it.
TEST_F(RoundVerificationDialogTest, ARoundClearsTheGroupAndTheClass) {
    open();
    select(kGroupList, 1);
    select(kClassList, 3);
    select(kRoundList, 4);
    EXPECT_EQ(host.listSelected(kGroupList), -1);
    EXPECT_EQ(host.listSelected(kClassList), -1);
    EXPECT_EQ(host.listSelected(kRoundList), 4);
}

// With two classes, r + 2 and r + 0 leave the same remainder, so group C falls on the class that A
// has. The pair is complete here, yet the round stays unselected and OK gives the same message as
// for a missing choice.
TEST_F(RoundVerificationDialogTest, AGroupThatJudgesNoClassSelectsNoRound) {
    // More groups than classes: the class list holds two classes, and group C loses its class
    // to group A in every round.
    fake.document.classes.resize(2);
    open();
    select(kGroupList, 2);
    select(kClassList, 0);
    EXPECT_EQ(host.listSelected(kRoundList), -1);
    ASSERT_EQ(host.click(kIdOk), "");
    EXPECT_EQ(takeMessages(fake.messages),
              (std::vector<std::string>{"Information: You must select either a round number or a "
                                        "group and class to report on."}));
    EXPECT_TRUE(host.isOpen());
    EXPECT_EQ(fake.report.text(), "previous report\n");
}

// The earlier report has to survive a refused OK, since nothing has been written yet.
TEST_F(RoundVerificationDialogTest, OkWithoutARoundShowsTheMessageAndStaysOpen) {
    open();
    select(kGroupList, 0);  // a group without a class picks no round
    ASSERT_EQ(host.click(kIdOk), "");
    EXPECT_EQ(takeMessages(fake.messages),
              (std::vector<std::string>{"Information: You must select either a round number or a "
                                        "group and class to report on."}));
    EXPECT_TRUE(host.isOpen());
    EXPECT_EQ(fake.report.text(), "previous report\n");
}

// Group C and class 5 lead to round index 2, headed as Round 3.
TEST_F(RoundVerificationDialogTest, TheCommandWritesTheRoundFoundFromAGroupAndAClass) {
    const DialogCommand* command = dialogCatalog().findByName("round-verification");
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(dialogCatalog().findByCommand(command::kRoundVerification), command);
    testing::PlayingRunner runner(fake.messages, [](MemoryDialogHost& h) {
        ASSERT_EQ(h.select(kGroupList, 2), "");
        ASSERT_EQ(h.select(kClassList, 4), "");
        ASSERT_EQ(h.click(kIdOk), "");
    });
    command->run(fake.session, runner);
    EXPECT_TRUE(runner.closed);
    EXPECT_EQ(fake.report.text(), roundReport(2));
    // rfind with position 0 can match at the very start alone, which makes this a test for the
    // heading as a prefix.
    EXPECT_EQ(fake.report.text().rfind("Round 3 Verification Report\n\n", 0), 0u);
    // Guards the comparison above: if the reports of two rounds were equal, matching round index 2
    // would prove nothing.
    EXPECT_NE(roundReport(2), roundReport(1));
}

// Backing out of the command does not bring the earlier report back; the welcome text takes its
// place, for Cancel and the close box alike. A round is selected first, so it is the way of
// leaving and not a missing choice that keeps the report from being written.
TEST_F(RoundVerificationDialogTest, CancelLeavesTheWelcomeText) {
    for (const bool closeBox : {false, true}) {
        testing::PlayingRunner runner(fake.messages, [closeBox](MemoryDialogHost& h) {
            ASSERT_EQ(h.select(kRoundList, 0), "");
            ASSERT_EQ(closeBox ? h.close() : h.click(kIdCancel), "");
        });
        // Put back for each pass, or the welcome text left by the first pass would satisfy the
        // second.
        fake.report.replace("previous report\n");
        dialogCatalog().findByName("round-verification")->run(fake.session, runner);
        EXPECT_TRUE(runner.closed);
        EXPECT_TRUE(fake.report.isWelcome());
    }
}

}  // namespace
}  // namespace scoralis
