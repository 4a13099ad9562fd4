/*
 * Drives the placings-by-group dialog on an in-memory host, the way an official keys one letter
 * per contestant. Choosing a class and then a group proposes the first named contestant; a letter
 * and Enter score that contestant, fill the last-score row and propose the next one, until the
 * group ends and both choices are cleared. The fixture shares one fake session between the host,
 * which shows messages through it, and the dialog, which changes its document. An answer to the
 * re-entry question has to be queued before the choice that raises it.
 */
#include "dialogs/placings_by_group_dialog.h"

#include <gtest/gtest.h>

#include "dialogs/score_entry_contest.h"
#include "dialogs/score_entry_helpers.h"
#include "file/contest_writer.h"

namespace scoralis {
namespace {

using namespace score_controls;
using namespace score_by_group;
using testing::FakeSession;
using testing::takeMessages;

// A line in the group list, counted from 0. With five groups from 101 it holds 103, 108 and 113,
// and 108 is the vacant slot.
constexpr int kGroupC = 2;

// Members are built in this order: the host and the dialog both take parts of the session, so it
// has to come first. The constructor body fills the contest after the dialog exists but before
// open(), which is when the lists are read.
struct PlacingsByGroup : ::testing::Test {
    FakeSession fake;
    MemoryDialogHost host{placingsByGroupDialogTemplate(), fake.messages};
    PlacingsByGroupDialog dialog{fake.session};

    PlacingsByGroup() { testing::fillScoreEntryContest(fake.document); }

    // Host calls return an empty string on success. A failed ASSERT leaves only this helper, so
    // the test that called it still runs on.
    void open() { ASSERT_EQ(host.open(dialog), ""); }
    void choose(int classLine, int group) {
        ASSERT_EQ(host.select(kClassList, classLine), "");
        ASSERT_EQ(host.select(kGroupList, group), "");
    }
    // Types into the score box and presses Enter, as an official keys a group.
    void key(const std::string& text) {
        ASSERT_EQ(host.type(kPlacingBox, text), "");
        ASSERT_EQ(host.enter(), "");
    }
    // The row shows the number, the letter keyed, the official letter, the cuts and the score, in
    // that order.
    std::vector<std::string> lastRow() const {
        std::vector<std::string> row;
        for (int id : {kLastNumber, kLastInput, kLastOfficial, kLastCuts, kLastScore})
            row.push_back(host.text(id));
        return row;
    }
    // Looks at both the screen and the dialog's own state, since clearing one without the other
    // would leave a stale choice behind. A list without a selection reports -1.
    void expectNothingChosen() const {
        EXPECT_EQ(host.listSelected(kClassList), -1);
        EXPECT_EQ(host.listSelected(kGroupList), -1);
        EXPECT_EQ(host.text(kNumber), "");
        EXPECT_EQ(dialog.currentClass(), std::nullopt);
        EXPECT_EQ(dialog.currentGroup(), std::nullopt);
        EXPECT_EQ(dialog.currentContestant(), std::nullopt);
    }
};

TEST_F(PlacingsByGroup, OpensWithEveryClassAndGroupAndTheFocusInTheScoreBox) {
    open();
    EXPECT_EQ(
        host.state(kClassList)->items,
        (std::vector<std::string>{" 1.  Angus Heifers", " 2.  Market Lambs", " 3.  Boer Does"}));
    EXPECT_EQ(host.state(kGroupList)->items,
              (std::vector<std::string>{"   A   ", "   B   ", "   C   ", "   D   ", "   E   "}));
    // No class is chosen yet, so there are no cuts to show and dashes stand in for them.
    EXPECT_EQ(host.text(kLastCuts), "(-,-,-)");
    EXPECT_EQ(host.focused(), kPlacingBox);
    EXPECT_EQ(host.defaultButton(), kScore);
    expectNothingChosen();
}

TEST_F(PlacingsByGroup, KeysAWholeGroupPassingOverTheVacantSlot) {
    open();
    choose(0, kGroupC);
    EXPECT_TRUE(fake.messages.shown.empty());  // nothing entered yet: no question
    EXPECT_EQ(host.text(kNumber), "103");
    EXPECT_EQ(host.focused(), kPlacingBox);

    key("b");  // capitals: stored as B, the official placing
    EXPECT_EQ(lastRow(), (std::vector<std::string>{"103", "B", "B", "(3,2,1)", "50"}));
    EXPECT_EQ(host.text(kPlacingBox), "");
    EXPECT_EQ(host.text(kNumber), "113");  // 108 has no name
    EXPECT_EQ(host.focused(), kPlacingBox);

    key("A");  // 3 and 4 the other way round: the third cut
    EXPECT_EQ(lastRow(), (std::vector<std::string>{"113", "A", "B", "(3,2,1)", "49"}));
    expectNothingChosen();  // the group is done
    EXPECT_EQ(host.focused(), kPlacingBox);

    // A ScoreEntry starts with the letter and its placing score and ends with the questions score.
    // B matches the official placing and gets the full 50; A loses the third cut, 50 - 1 = 49.
    EXPECT_EQ(scoreOf(fake.document, 103, 0), (ScoreEntry{'B', 50, 0, 0}));
    EXPECT_EQ(scoreOf(fake.document, 113, 0), (ScoreEntry{'A', 49, 0, 0}));
    // scoreOf gives a blank entry for a contestant without scores, so only contains can show that
    // nothing was stored for the slot passed over.
    EXPECT_FALSE(fake.document.scores.contains(108));
    EXPECT_TRUE(fake.messages.shown.empty());
}

TEST_F(PlacingsByGroup, AnEmptyBoxPassesOverTheContestantAndShowsWhatItHas) {
    // Stored directly, without keying, so the row checked below has to come from the document.
    storeScore(fake.document, 103, 0) = ScoreEntry{'E', 44, 0, 0};
    fake.messages.answers.push_back(MessageAnswer::Yes);
    open();
    choose(0, kGroupC);
    // Taking the messages also clears them, which lets the last check of this test cover just what
    // Enter showed.
    ASSERT_EQ(takeMessages(fake.messages).size(), 1u);  // the re-entry question
    key("");
    EXPECT_EQ(scoreOf(fake.document, 103, 0), (ScoreEntry{'E', 44, 0, 0}));
    EXPECT_EQ(lastRow(), (std::vector<std::string>{"103", "E", "B", "(3,2,1)", "44"}));
    EXPECT_EQ(host.text(kNumber), "113");
    EXPECT_TRUE(fake.messages.shown.empty());
}

// A refusal empties the box but keeps the contestant, so the official can key again at once. The
// letter is put in capitals before it is checked, which is why y is reported as <Y>.
TEST_F(PlacingsByGroup, RefusedLettersKeepTheSameContestantProposed) {
    struct Case {
        std::string typed;
        std::string message;
    };
    const Case cases[] = {
        {"y", "Warning: Error:  score must be between A and X <Y> (Z=zero)."},
        {"5", "Warning: Error:  score must be between A and X <5> (Z=zero)."},
        {"AB", "Warning: Error:  too many letters entered for score."},
    };
    open();
    choose(0, kGroupC);
    for (const Case& c : cases) {
        key(c.typed);
        EXPECT_EQ(takeMessages(fake.messages), std::vector<std::string>{c.message}) << c.typed;
        EXPECT_EQ(host.text(kPlacingBox), "") << c.typed;
        EXPECT_EQ(host.text(kNumber), "103") << c.typed;
        EXPECT_EQ(host.focused(), kPlacingBox) << c.typed;
    }
    EXPECT_FALSE(fake.document.scores.contains(103));
    // The last-score row is filled by an accepted entry, so after three refusals it is still
    // blank.
    EXPECT_EQ(host.text(kLastNumber), "");

    key("Z");  // a placing that scores zero
    EXPECT_EQ(scoreOf(fake.document, 103, 0), (ScoreEntry{'Z', 0, 0, 0}));
    EXPECT_EQ(lastRow(), (std::vector<std::string>{"103", "Z", "B", "(3,2,1)", "0"}));
    EXPECT_EQ(host.text(kNumber), "113");
}

// Takes the three requirements in the order the dialog checks them: class, group, contestant. Each
// step meets one more of them and expects the next message.
TEST_F(PlacingsByGroup, ScoreNeedsAClassAGroupAndAContestant) {
    // Group E without a named contestant.
    for (int32_t n : {105, 110, 115})
        fake.document.contestants[n].name.clear();
    open();
    key("A");
    EXPECT_EQ(takeMessages(fake.messages),
              std::vector<std::string>{"Error: You must select a class before entering a score."});
    ASSERT_EQ(host.select(kClassList, 1), "");
    key("A");
    EXPECT_EQ(takeMessages(fake.messages),
              std::vector<std::string>{"Error: You must select a group before entering a score."});
    ASSERT_EQ(host.select(kGroupList, 4), "");
    // The group stays chosen although it has nobody to propose, so the next message is about the
    // contestant and not about the group.
    EXPECT_EQ(host.text(kNumber), "");
    key("A");
    EXPECT_EQ(takeMessages(fake.messages),
              std::vector<std::string>{"Warning: Error:  no member number available."});
    EXPECT_EQ(host.text(kPlacingBox), "");
    EXPECT_TRUE(fake.document.scores.empty());
}

// The base constructor has already filled the contest, so this adds two more to the 101, 106 and
// 111 of group A.
struct PlacingsReentry : PlacingsByGroup {
    PlacingsReentry() {
        // Group A of five: 101, 106, 111, 116, 121.
        testing::addContestant(fake.document, 116, "A116");
        testing::addContestant(fake.document, 121, "A121");
    }
};

// B, C and X score above zero, Z scores 0 and 111 has no entry, which makes 3 out of 5. Answering
// No drops the class as well as the group.
TEST_F(PlacingsReentry, AsksWithTheCountsAndNoClearsEverything) {
    storePlacing(fake.document, 101, 0, 'B');
    storePlacing(fake.document, 106, 0, 'C');
    storePlacing(fake.document, 116, 0, 'X');
    storePlacing(fake.document, 121, 0, 'Z');  // scores 0: counts as not entered
    fake.messages.answers.push_back(MessageAnswer::No);
    open();
    choose(0, 0);
    ASSERT_EQ(fake.messages.shown.size(), 1u);
    // Refers into the list of shown messages, so it may be used only until that list is cleared
    // below.
    const testing::ShownMessage& asked = fake.messages.shown[0];
    EXPECT_EQ(asked.text,
              "This group has 3 (out of 5) placings scores that have already been entered.\n\n\n"
              "Would you like to re-enter scores for this group?");
    EXPECT_EQ(asked.caption, "Information");
    EXPECT_EQ(asked.buttons, MessageButtons::YesNo);
    expectNothingChosen();
    EXPECT_EQ(host.focused(), kPlacingBox);
    fake.messages.shown.clear();
    key("A");  // nothing is chosen any more
    EXPECT_EQ(takeMessages(fake.messages),
              std::vector<std::string>{"Error: You must select a class before entering a score."});
    EXPECT_EQ(scoreOf(fake.document, 111, 0).placingLetter, ' ');
}

// Entry starts again at 101, even though 111 is the one that already has a score.
TEST_F(PlacingsReentry, YesProposesTheFirstContestant) {
    storePlacing(fake.document, 111, 0, 'B');
    fake.messages.answers.push_back(MessageAnswer::Yes);
    open();
    choose(0, 0);
    EXPECT_EQ(fake.messages.shown.size(), 1u);
    EXPECT_EQ(host.text(kNumber), "101");
    EXPECT_EQ(dialog.currentContestant(), 101);
}

// The count goes by scores above zero, so five stored Z placings give 0 and the group opens like a
// fresh one.
TEST_F(PlacingsReentry, AGroupOfZerosIsNotAskedAbout) {
    for (int32_t n : {101, 106, 111, 116, 121})
        storePlacing(fake.document, n, 0, 'Z');
    open();
    choose(0, 0);
    EXPECT_TRUE(fake.messages.shown.empty());
    EXPECT_EQ(host.text(kNumber), "101");
}

// After the first letter the walk stands at 113. The new class sends it back to 103 with the group
// still chosen, and no question comes up because nobody has a score in that class.
TEST_F(PlacingsByGroup, ChoosingAnotherClassStartsTheGroupAgain) {
    open();
    choose(0, kGroupC);
    key("B");
    ASSERT_EQ(host.select(kClassList, 1), "");  // class 2, official A
    EXPECT_EQ(host.text(kNumber), "103");
    key("A");
    EXPECT_EQ(scoreOf(fake.document, 103, 1), (ScoreEntry{'A', 50, 0, 0}));
    EXPECT_EQ(scoreOf(fake.document, 103, 0), (ScoreEntry{'B', 50, 0, 0}));
}

// With an empty current path, closing has nowhere to save: it asks for no name and leaves the path
// empty.
TEST_F(PlacingsByGroup, ClosingSavesOnlyWhenTheContestHasAFile) {
    // Done, the close box and Escape all close; none asks for a file name.
    for (auto close : {&MemoryDialogHost::escape, &MemoryDialogHost::close}) {
        // A closed host cannot serve the next way of closing, so each pass builds its own session,
        // host and dialog.
        FakeSession session;
        testing::fillScoreEntryContest(session.document);
        MemoryDialogHost h(placingsByGroupDialogTemplate(), session.messages);
        PlacingsByGroupDialog d(session.session);
        ASSERT_EQ(h.open(d), "");
        ASSERT_EQ((h.*close)(), "");
        EXPECT_TRUE(h.closed());
        EXPECT_TRUE(session.files.saveRequests.empty());
        EXPECT_EQ(session.currentPath, "");
    }
    open();
    ASSERT_EQ(host.click(kDone), "");
    EXPECT_TRUE(host.closed());
    EXPECT_TRUE(fake.files.saveRequests.empty());
    EXPECT_TRUE(fake.messages.shown.empty());
}

// Escape keeps the work here, unlike in the questions and reasons dialogs. The group is left half
// done, with 113 still proposed, and the file must equal the document as it stands.
TEST_F(PlacingsByGroup, EscapeSavesToTheCurrentFile) {
    testing::TempDir dir;
    fake.currentPath = dir.file("contest.scl");
    open();
    choose(0, kGroupC);
    key("C");
    ASSERT_EQ(host.escape(), "");
    EXPECT_TRUE(host.closed());
    EXPECT_EQ(testing::readFileBytes(fake.currentPath), formatContest(fake.document));
    EXPECT_TRUE(fake.files.saveRequests.empty());
}

}  // namespace
}  // namespace scoralis
