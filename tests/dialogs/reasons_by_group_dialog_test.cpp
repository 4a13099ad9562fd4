/*
 * Exercises the entry of reasons scores one group at a time. The fixture builds a reasons table
 * with gaps; choosing a class and then a group makes the dialog offer the first speaker, and each
 * accepted score moves it down that column of the table. A separate test checks the column walk
 * itself, without a dialog. Other tests cover refused scores, the question asked before scores are
 * entered again, an empty table, and leaving with Escape.
 */
#include "dialogs/reasons_by_group_dialog.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "dialogs/score_entry_contest.h"
#include "dialogs/score_entry_helpers.h"
#include "model/group_walk.h"

namespace scoralis {
namespace {

using namespace score_controls;
using namespace score_by_group;
using testing::FakeSession;
using testing::takeMessages;

struct ReasonsByGroup : ::testing::Test {
    FakeSession fake;
    MemoryDialogHost host{reasonsByGroupDialogTemplate(), fake.messages};
    ReasonsByGroupDialog dialog{fake.session};

    ReasonsByGroup() {
        ContestDocument& doc = fake.document;
        testing::fillScoreEntryContest(doc);
        testing::addContestant(doc, 117, "B117");
        // Group 0 speaks 104, 117, then an empty slot, then 111 (a stale file can leave that);
        // group 1 starts at slot 1; group 2 is empty.
        testing::emptyReasonsTable(doc, 4, 3);
        // Arguments are number, group and slot, so 111 lands in slot 3 of group 0 and slot 2 above
        // it stays at -1.
        testing::placeForReasons(doc, 104, 0, 0);
        testing::placeForReasons(doc, 117, 0, 1);
        testing::placeForReasons(doc, 111, 0, 3);
        testing::placeForReasons(doc, 102, 1, 1);
        testing::placeForReasons(doc, 103, 1, 2);
    }
    void open() { ASSERT_EQ(host.open(dialog), ""); }
    // Plays one round of score entry: the text goes into the reasons box and Enter submits it.
    // Scores are passed as text so that refused values can be tried as well.
    void key(const std::string& text) {
        ASSERT_EQ(host.type(kReasonsBox, text), "");
        ASSERT_EQ(host.enter(), "");
    }
};

TEST_F(ReasonsByGroup, ListsTheReasonsClassesAndTheReasonsGroups) {
    open();
    // Only the class with reasons is listed, so row 0 of the list is the class at index 1 of the
    // document; the score checks below use that index.
    EXPECT_EQ(host.state(kClassList)->items, std::vector<std::string>{" 2.  Market Lambs"});
    // The groups are the three columns of the table, shown counting from 1, and the empty third
    // one is listed too.
    EXPECT_EQ(host.state(kGroupList)->items,
              (std::vector<std::string>{"   1   ", "   2   ", "   3   "}));
    EXPECT_EQ(host.focused(), kReasonsBox);
}

TEST(ReasonsColumnWalk, FollowsTheColumnToTheFirstEmptySlot) {
    // Rows are slots and columns are groups. The places are left empty, so the walk has to work
    // from the table alone.
    const ReasonsOrder order{{{104, -1, -1}, {117, 102, -1}, {-1, 103, 9}, {111, -1, -1}}, {}};
    EXPECT_EQ(reasonsColumnWalk(order, 0), (std::vector<int32_t>{104, 117}));
    EXPECT_EQ(reasonsColumnWalk(order, 1), (std::vector<int32_t>{102, 103}));  // from slot 1
    // A column may start at slot 0 or slot 1 but no later, so the 9 in slot 2 is never reached.
    EXPECT_EQ(reasonsColumnWalk(order, 2), std::vector<int32_t>{});  // slots 0 and 1 empty
    // Column 3 lies past the last group and -1 before the first; both give an empty walk instead
    // of an access outside the table.
    EXPECT_EQ(reasonsColumnWalk(order, 3), std::vector<int32_t>{});
    EXPECT_EQ(reasonsColumnWalk(order, -1), std::vector<int32_t>{});
    // With a single row there is no slot 1 to fall back on, so an empty slot 0 must end the
    // search.
    const ReasonsOrder oneRow{{{-1, 5}}, {}};
    EXPECT_EQ(reasonsColumnWalk(oneRow, 0), std::vector<int32_t>{});
    EXPECT_EQ(reasonsColumnWalk(oneRow, 1), std::vector<int32_t>{5});
    EXPECT_EQ(reasonsColumnWalk(ReasonsOrder{}, 0), std::vector<int32_t>{});
}

TEST_F(ReasonsByGroup, KeysTheGroupInSpeakingOrderAndEndsAtAnEmptySlot) {
    open();
    ASSERT_EQ(host.select(kClassList, 0), "");
    ASSERT_EQ(host.select(kGroupList, 0), "");
    EXPECT_EQ(host.text(kNumber), "104");
    // 51 is one above the limit. The refusal clears the box but keeps 104 as the current speaker,
    // so the score can be keyed again.
    key("51");
    EXPECT_EQ(takeMessages(fake.messages),
              std::vector<std::string>{"Error: Reasons Score must be between 0 and 50."});
    EXPECT_EQ(host.text(kReasonsBox), "");
    EXPECT_EQ(host.text(kNumber), "104");
    key("44");
    EXPECT_EQ(host.text(kLastNumber), "104");
    EXPECT_EQ(host.text(kLastReasons), "44");
    EXPECT_EQ(host.text(kNumber), "117");
    key("38");
    EXPECT_EQ(host.text(kNumber), "");  // the empty slot ends the group
    // Finishing a group drops the class as well as the group, so both must be chosen again before
    // the next score.
    EXPECT_EQ(dialog.currentClass(), std::nullopt);
    EXPECT_EQ(host.listSelected(kGroupList), -1);
    EXPECT_EQ(host.focused(), kReasonsBox);
    EXPECT_EQ(scoreOf(fake.document, 104, 1).reasonsScore, 44);
    EXPECT_EQ(scoreOf(fake.document, 117, 1).reasonsScore, 38);
    // 111 sits behind the empty slot, so the walk never offered it and no score entry may have
    // been created for it.
    EXPECT_FALSE(fake.document.scores.contains(111));
}

TEST_F(ReasonsByGroup, AGroupWithoutAContestantRefusesTheScore) {
    open();
    ASSERT_EQ(host.select(kClassList, 0), "");
    key("40");
    EXPECT_EQ(takeMessages(fake.messages),
              std::vector<std::string>{
                  "Error: You must select a reasons group before entering a score."});
    // Group 2 has no speakers: it can be selected, but there is no number to attach a score to.
    ASSERT_EQ(host.select(kGroupList, 2), "");
    EXPECT_EQ(host.text(kNumber), "");
    key("40");
    EXPECT_EQ(takeMessages(fake.messages),
              std::vector<std::string>{"Warning: Error:  no member number entered."});
    EXPECT_EQ(host.text(kReasonsBox), "");
    EXPECT_EQ(host.focused(), kReasonsBox);
    EXPECT_TRUE(fake.document.scores.empty());
}

TEST_F(ReasonsByGroup, ReentryCountsOverTheWholeColumn) {
    // The count looks at the whole column, unlike the entry walk: 104, 117 and 111 make 3, and 104
    // and 111 already have scores.
    storeScore(fake.document, 104, 1).reasonsScore = 40;
    storeScore(fake.document, 111, 1).reasonsScore = 35;  // past the empty slot
    // The answer is queued before the dialog opens, because the question appears as soon as the
    // group is selected.
    fake.messages.answers.push_back(MessageAnswer::No);
    open();
    ASSERT_EQ(host.select(kClassList, 0), "");
    ASSERT_EQ(host.select(kGroupList, 0), "");
    EXPECT_EQ(takeMessages(fake.messages),
              std::vector<std::string>{
                  "Information: This group has 2 (out of 3) reasons scores that have already "
                  "been entered.\n\n\nWould you like to re-enter scores for this group?"});
    // Answering No withdraws the selection, so no number is offered and the stored scores cannot
    // be overwritten by the next key.
    EXPECT_EQ(host.text(kNumber), "");
    EXPECT_EQ(dialog.currentGroup(), std::nullopt);
    EXPECT_EQ(host.listSelected(kClassList), -1);
}

TEST_F(ReasonsByGroup, AnEmptyReasonsTableOpensWithNoGroups) {
    // Replacing the whole order also drops the three columns set up by the fixture, so there is
    // nothing to list.
    fake.document.reasonsOrder = {};
    open();
    EXPECT_EQ(host.listCount(kGroupList), 0);
    ASSERT_EQ(host.select(kClassList, 0), "");
    key("40");
    EXPECT_EQ(takeMessages(fake.messages),
              std::vector<std::string>{
                  "Error: You must select a reasons group before entering a score."});
}

TEST_F(ReasonsByGroup, EscapeClosesWithoutSaving) {
    testing::TempDir dir;
    // A path is set so that a save would leave a file to find; its absence shows that Escape
    // skipped saving.
    fake.currentPath = dir.file("contest.scl");
    open();
    ASSERT_EQ(host.escape(), "");
    EXPECT_TRUE(host.closed());
    EXPECT_FALSE(std::filesystem::exists(fake.currentPath));
}

}  // namespace
}  // namespace scoralis
