/*
 * Exercises the questions-by-group dialog, where a number from 0 to 50 is keyed for each
 * contestant of a group. The class list leaves out classes without questions, so a line in the
 * list and the index of a class in the document differ, and the tests go back and forth between
 * the two. Keying works on the proposed contestant: an accepted number is stored and moves on, a
 * refused one leaves the same contestant waiting. Here Done saves to the current file and Escape
 * does not.
 */
#include "dialogs/questions_by_group_dialog.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "dialogs/score_entry_contest.h"
#include "dialogs/score_entry_helpers.h"
#include "file/contest_writer.h"

namespace scoralis {
namespace {

using namespace score_controls;
using namespace score_by_group;
using testing::FakeSession;
using testing::takeMessages;

// The contestants stay as the shared contest names them; only the classes are replaced, to leave
// gaps between those with questions.
struct QuestionsByGroup : ::testing::Test {
    FakeSession fake;
    MemoryDialogHost host{questionsByGroupDialogTemplate(), fake.messages};
    QuestionsByGroupDialog dialog{fake.session};

    QuestionsByGroup() {
        testing::fillScoreEntryContest(fake.document);
        // Questions on classes 2, 5 and 6 only.
        auto& classes = fake.document.classes;
        classes.clear();
        for (const char* name : {"One", "Two", "Three", "Four", "Five", "Six"})
            classes.push_back(ContestClass{name, false, false, 'A', {}, 0});
        // Indexes count from 0, so these are classes 2, 5 and 6.
        for (size_t i : {1u, 4u, 5u})
            classes[i].hasQuestions = true;
        // A class with reasons but no questions, which must stay out of the list.
        classes[2].hasReasons = true;
    }
    void open() { ASSERT_EQ(host.open(dialog), ""); }
    void key(const std::string& text) {
        ASSERT_EQ(host.type(kQuestionsBox, text), "");
        ASSERT_EQ(host.enter(), "");
    }
};

TEST_F(QuestionsByGroup, ListsOnlyTheClassesWithQuestionsUnderTheirOwnNumbers) {
    open();
    EXPECT_EQ(host.state(kClassList)->items,
              (std::vector<std::string>{" 2.  Two", " 5.  Five", " 6.  Six"}));
    EXPECT_EQ(host.state(kGroupList)->items.size(), 5u);
    EXPECT_EQ(host.focused(), kQuestionsBox);
    ASSERT_EQ(host.select(kClassList, 1), "");
    EXPECT_EQ(dialog.currentClass(), 4);  // the second line is class 5
}

// Tries both ends of the range and the first number above it. After 113 the group is done, because
// 108 between them is vacant.
TEST_F(QuestionsByGroup, StoresZeroToFiftyAndRefusesMore) {
    open();
    ASSERT_EQ(host.select(kClassList, 1), "");
    ASSERT_EQ(host.select(kGroupList, 2), "");  // C: 103, 113
    key("51");
    EXPECT_EQ(takeMessages(fake.messages),
              std::vector<std::string>{"Error: Questions Score must be between 0 and 50."});
    EXPECT_EQ(host.text(kQuestionsBox), "");
    EXPECT_EQ(host.focused(), kQuestionsBox);
    EXPECT_EQ(host.text(kNumber), "103");
    // A refused number must not leave even a blank entry behind.
    EXPECT_FALSE(fake.document.scores.contains(103));

    key("50");
    EXPECT_EQ(host.text(kLastNumber), "103");
    EXPECT_EQ(host.text(kLastQuestions), "50");
    EXPECT_EQ(host.text(kNumber), "113");
    key("0");
    EXPECT_EQ(host.text(kLastNumber), "113");
    EXPECT_EQ(host.text(kLastQuestions), "0");
    EXPECT_EQ(host.text(kNumber), "");
    EXPECT_EQ(dialog.currentGroup(), std::nullopt);

    // The questions score is stored under class index 4. The blank letter and the zeros show that
    // the other kinds of score were left alone.
    EXPECT_EQ(scoreOf(fake.document, 103, 4), (ScoreEntry{' ', 0, 0, 50}));
    // Stored, so the entry exists even though the score is 0.
    ASSERT_TRUE(fake.document.scores.contains(113));
    EXPECT_EQ(fake.document.scores.at(113).at(4), (ScoreEntry{' ', 0, 0, 0}));
    EXPECT_TRUE(fake.messages.shown.empty());
}

// Twenty nines are more than 64 bits can hold. The number must be refused like 51 and not wrap
// round into the valid range or break the dialog.
TEST_F(QuestionsByGroup, AVeryLongNumberIsRefusedAsAboveFifty) {
    open();
    ASSERT_EQ(host.select(kClassList, 0), "");
    ASSERT_EQ(host.select(kGroupList, 0), "");
    key("99999999999999999999");
    EXPECT_EQ(takeMessages(fake.messages),
              std::vector<std::string>{"Error: Questions Score must be between 0 and 50."});
    EXPECT_TRUE(fake.document.scores.empty());
}

TEST_F(QuestionsByGroup, ReentryCountsQuestionsScores) {
    storeScore(fake.document, 106, 1).questionsScore = 30;
    storeScore(fake.document, 111, 1).placingScore = 45;  // another kind: not counted
    fake.messages.answers.push_back(MessageAnswer::Yes);
    open();
    ASSERT_EQ(host.select(kClassList, 0), "");
    ASSERT_EQ(host.select(kGroupList, 0), "");  // A: 101, 106, 111
    EXPECT_EQ(takeMessages(fake.messages),
              std::vector<std::string>{
                  "Information: This group has 1 (out of 3) questions scores that have already "
                  "been entered.\n\n\nWould you like to re-enter scores for this group?"});
    // Yes starts at the head of the group, not at 106, which has the score.
    EXPECT_EQ(host.text(kNumber), "101");
}

// The path is set in both halves, so only the way of closing decides whether a file appears.
TEST_F(QuestionsByGroup, EscapeClosesWithoutSavingAndDoneSaves) {
    testing::TempDir dir;
    fake.currentPath = dir.file("contest.scl");
    open();
    ASSERT_EQ(host.escape(), "");
    EXPECT_TRUE(host.closed());
    EXPECT_FALSE(std::filesystem::exists(fake.currentPath));

    // The first host is closed by now, so Done is tried on a second host and dialog over the same
    // session.
    MemoryDialogHost again(questionsByGroupDialogTemplate(), fake.messages);
    QuestionsByGroupDialog dialog2(fake.session);
    ASSERT_EQ(again.open(dialog2), "");
    ASSERT_EQ(again.click(kDone), "");
    EXPECT_TRUE(again.closed());
    EXPECT_EQ(testing::readFileBytes(fake.currentPath), formatContest(fake.document));
}

}  // namespace
}  // namespace scoralis
