/*
 * Tests the dialog that looks up and corrects single scores, run on the in-memory host over a
 * shared fake contest. The chosen class decides which score boxes are open; Score checks the boxes
 * and stores what they hold, while Lookup only displays what is stored. Both show their result in
 * a row of "last" fields, which the tests read together with the boxes, the messages and the
 * document. The closing tests tell apart the ways out that save and the one that does not.
 */
#include "dialogs/lookup_scores_dialog.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "dialogs/score_entry_contest.h"
#include "dialogs/score_entry_helpers.h"
#include "file/contest_writer.h"

namespace scoralis {
namespace {

using namespace score_controls;
using namespace lookup_scores;
using testing::FakeSession;
using testing::takeMessages;

// Positions in the class list, equal to the indexes into the document's classes. The names
// describe the classes after the fixture has adjusted them.
constexpr int kPlacingsOnly = 0;
constexpr int kWithReasons = 1;
constexpr int kWithQuestions = 2;

struct LookupScores : ::testing::Test {
    FakeSession fake;
    MemoryDialogHost host{lookupScoresDialogTemplate(), fake.messages};
    LookupScoresDialog dialog{fake.session};

    LookupScores() {
        testing::fillScoreEntryContest(fake.document);
        // Without questions this class takes reasons alone, so the three classes cover neither
        // score, reasons only and questions only.
        fake.document.classes[kWithReasons].hasQuestions = false;
        // Contestant 105 starts with letter C and reasons 20, giving the correction tests
        // something to keep and something to replace.
        storePlacing(fake.document, 105, kWithReasons, 'C');
        storeScore(fake.document, 105, kWithReasons).reasonsScore = 20;
    }
    void open() { ASSERT_EQ(host.open(dialog), ""); }
    void type(int id, const std::string& text) { ASSERT_EQ(host.type(id, text), ""); }
    // Reads the result row in this order: number, letter entered, official letter, cuts, placing
    // score, reasons, questions. A score that the class does not have shows as "---".
    std::vector<std::string> row() const {
        std::vector<std::string> out;
        for (int id : {kLastNumber, kLastInput, kLastOfficial, kLastCuts, kLastScore, kLastReasons,
                       kLastQuestions})
            out.push_back(host.text(id));
        return out;
    }
    // The order is number, placing, reasons, questions, the same as in the table of refusals.
    std::vector<std::string> boxes() const {
        return {host.text(kNumberBox), host.text(kPlacingBox), host.text(kReasonsBox),
                host.text(kQuestionsBox)};
    }
};

TEST_F(LookupScores, OpensWithEveryClassAndTheScoreBoxesDisabled) {
    open();
    EXPECT_EQ(
        host.state(kClassList)->items,
        (std::vector<std::string>{" 1.  Angus Heifers", " 2.  Market Lambs", " 3.  Boer Does"}));
    EXPECT_EQ(host.focused(), kNumberBox);
    EXPECT_EQ(host.defaultButton(), kScore);
    EXPECT_EQ(host.text(kLastCuts), "(-,-,-)");
    // No class is chosen yet, so neither kind of score can be entered.
    EXPECT_FALSE(host.enabled(kReasonsBox));
    EXPECT_FALSE(host.enabled(kQuestionsBox));
}

TEST_F(LookupScores, TheClassDecidesWhichScoreBoxesAreEnabled) {
    struct Case {
        int classIndex;
        bool reasons;
        bool questions;
    };
    open();
    // The order of the cases matters: each choice must also close the box that the one before had
    // opened, ending with both closed.
    for (const Case& c : {Case{kWithReasons, true, false}, Case{kWithQuestions, false, true},
                          Case{kPlacingsOnly, false, false}}) {
        ASSERT_EQ(host.select(kClassList, c.classIndex), "");
        EXPECT_EQ(host.enabled(kReasonsBox), c.reasons) << c.classIndex;
        EXPECT_EQ(host.enabled(kQuestionsBox), c.questions) << c.classIndex;
    }
}

TEST_F(LookupScores, AScoreTypedForOneClassIsNotStoredIntoAClassWithoutIt) {
    open();
    ASSERT_EQ(host.select(kClassList, kWithReasons), "");
    type(kReasonsBox, "37");
    ASSERT_EQ(host.select(kClassList, kPlacingsOnly), "");
    // Changing the class empties the box. If 37 stayed in the disabled box, the next Score could
    // store it for a class without reasons.
    EXPECT_EQ(host.text(kReasonsBox), "");
    type(kNumberBox, "105");
    ASSERT_EQ(host.enter(), "");
    EXPECT_EQ(scoreOf(fake.document, 105, kPlacingsOnly).reasonsScore, 0);
}

TEST_F(LookupScores, AReasonsOnlyCorrectionKeepsTheLetter) {
    open();
    ASSERT_EQ(host.select(kClassList, kWithReasons), "");
    type(kNumberBox, "105");
    // The placing box stays empty, which means "leave the letter alone" and not "no letter".
    type(kReasonsBox, "37");
    ASSERT_EQ(host.enter(), "");
    EXPECT_TRUE(fake.messages.shown.empty());
    // The entry holds letter, placing score, reasons and questions. Reasons go from 20 to 37 while
    // C stays.
    EXPECT_EQ(scoreOf(fake.document, 105, kWithReasons), (ScoreEntry{'C', 48, 37, 0}));
    EXPECT_EQ(row(), (std::vector<std::string>{"105", "C", "A", "(2,2,2)", "48", "37", "---"}));
    // After a successful Score the boxes are empty and the focus is on the number, ready for the
    // next contestant.
    EXPECT_EQ(boxes(), (std::vector<std::string>{"", "", "", ""}));
    EXPECT_EQ(host.focused(), kNumberBox);
}

TEST_F(LookupScores, StoresEveryBoxThatHoldsSomething) {
    // Opens the reasons box as well, so that all four boxes can be filled in one entry.
    fake.document.classes[kWithQuestions].hasReasons = true;
    open();
    ASSERT_EQ(host.select(kClassList, kWithQuestions), "");
    type(kNumberBox, "108");  // a vacant team slot can be reached here
    type(kPlacingBox, "w");
    // Reasons 0 and questions 50 are the two ends of the permitted range.
    type(kReasonsBox, "0");
    type(kQuestionsBox, "50");
    ASSERT_EQ(host.click(kScore), "");
    EXPECT_TRUE(fake.messages.shown.empty());
    // The lower-case w counts as W. The expected score is worked out from official letter X and
    // cuts 1, 5, 1, the same values the row must show.
    const int32_t expected = placingScore('W', 'X', Cuts{1, 5, 1});
    EXPECT_EQ(scoreOf(fake.document, 108, kWithQuestions), (ScoreEntry{'W', expected, 0, 50}));
    EXPECT_EQ(row(), (std::vector<std::string>{"108", "W", "X", "(1,5,1)", std::to_string(expected),
                                               "0", "50"}));
}

// One press of Score reports only the first problem it meets and stores nothing.
TEST_F(LookupScores, ScoreChecksRunInOrderAndEmptyTheirBoxes) {
    struct Case {
        const char* what;
        bool chooseClass;
        std::vector<std::string> typed;  // number, placing, reasons, questions
        std::string message;
        std::vector<std::string> left;
    };
    // The first row breaks three rules and the second two, which fixes the order: reasons, then
    // questions, then the letter. A bad letter empties the placing and reasons boxes but keeps
    // questions; a missing class or number empties nothing; an unknown number empties all four.
    const Case cases[] = {
        {"reasons 51 before the letter",
         true,
         {"105", "Y", "51", "51"},
         "Warning: Error:  Reasons score must be between 0 and 50.",
         {"105", "Y", "", "51"}},
        {"questions 51",
         true,
         {"105", "Y", "50", "51"},
         "Warning: Error:  Questions score must be between 0 and 50.",
         {"105", "Y", "50", ""}},
        {"too many letters",
         true,
         {"105", "AB", "50", "50"},
         "Warning: Error:  too many letters entered for score.",
         {"105", "", "", "50"}},
        {"Y refused",
         true,
         {"105", "Y", "50", "50"},
         "Warning: Error:  score must be between A and X <Y> (Z=zero).",
         {"105", "", "", "50"}},
        {"no class",
         false,
         {"105", "A", "", ""},
         "Warning: Error:  no class selected.",
         {"105", "A", "", ""}},
        {"no number",
         true,
         {"", "A", "50", "50"},
         "Warning: Error:  no member number entered.",
         {"", "A", "50", "50"}},
        {"no such contestant",
         true,
         {"999", "A", "50", "50"},
         "Warning: Error:  Contestant Number doesn't exist.",
         {"", "", "", ""}},
    };
    // Both boxes enabled for the table's sake.
    fake.document.classes[kWithReasons].hasQuestions = true;
    // Copied after the class was changed, so each row starts from the same contest with both boxes
    // available.
    const ContestDocument before = fake.document;
    for (const Case& c : cases) {
        // A new session, host and dialog for each row keep messages, boxes and selection from
        // leaking into the next.
        FakeSession session;
        session.document = before;
        MemoryDialogHost h(lookupScoresDialogTemplate(), session.messages);
        LookupScoresDialog d(session.session);
        ASSERT_EQ(h.open(d), "");
        if (c.chooseClass) {
            ASSERT_EQ(h.select(kClassList, kWithReasons), "");
        }
        const int ids[] = {kNumberBox, kPlacingBox, kReasonsBox, kQuestionsBox};
        // In the "no class" row the reasons and questions boxes are still disabled, so the texts
        // are put in directly and not as user typing.
        for (int i = 0; i < 4; ++i)
            h.setText(ids[i], c.typed[static_cast<size_t>(i)]);
        // The dialog opens with the focus on the number box. Moving it away first makes it visible
        // whether a refusal sends it back.
        h.focus(kPlacingBox);
        ASSERT_EQ(h.enter(), "");
        EXPECT_EQ(takeMessages(session.messages), std::vector<std::string>{c.message}) << c.what;
        std::vector<std::string> left;
        for (int id : ids)
            left.push_back(h.text(id));
        EXPECT_EQ(left, c.left) << c.what;
        EXPECT_EQ(session.document.scores, before.scores) << c.what;
        // Only the unknown number sends the focus back to the number box.
        const bool unknown = std::string(c.what) == "no such contestant";
        EXPECT_EQ(h.focused(), unknown ? kNumberBox : kPlacingBox) << c.what;
    }
}

TEST_F(LookupScores, LookupShowsTheStoredScoresAndKeepsTheNumber) {
    open();
    ASSERT_EQ(host.select(kClassList, kWithQuestions), "");
    type(kNumberBox, "112");  // never scored
    // Neither this letter nor the 12 may reach the row or the document, since Lookup does not take
    // scores from the boxes.
    type(kPlacingBox, "B");
    type(kQuestionsBox, "12");
    ASSERT_EQ(host.click(kLookup), "");
    EXPECT_TRUE(fake.messages.shown.empty());
    // With nothing stored, the letter is a blank and the scores are 0, while the official letter
    // and cuts come from the class.
    EXPECT_EQ(row(), (std::vector<std::string>{"112", " ", "X", "(1,5,1)", "0", "---", "0"}));
    // The placing and reasons boxes are emptied; the number stays for a correction.
    EXPECT_EQ(boxes(), (std::vector<std::string>{"112", "", "", "12"}));
    EXPECT_EQ(host.focused(), kNumberBox);
    EXPECT_FALSE(fake.document.scores.contains(112));  // looking creates nothing

    // The number kept in its box serves again here: another class is chosen and looked up without
    // typing 112 a second time.
    ASSERT_EQ(host.select(kClassList, kWithReasons), "");
    ASSERT_EQ(host.click(kLookup), "");
    EXPECT_EQ(row(), (std::vector<std::string>{"112", " ", "A", "(2,2,2)", "0", "0", "---"}));
}

TEST_F(LookupScores, LookupRefusals) {
    open();
    type(kNumberBox, "105");
    ASSERT_EQ(host.click(kLookup), "");
    EXPECT_EQ(takeMessages(fake.messages),
              std::vector<std::string>{"Warning: Error:  A class must be selected."});
    // Without a class nothing is emptied, so the user only has to choose one and press again.
    EXPECT_EQ(host.text(kNumberBox), "105");

    ASSERT_EQ(host.select(kClassList, kWithQuestions), "");
    type(kNumberBox, "999");
    type(kPlacingBox, "B");
    type(kQuestionsBox, "12");
    ASSERT_EQ(host.click(kLookup), "");
    EXPECT_EQ(takeMessages(fake.messages),
              std::vector<std::string>{"Warning: Error:  Contestant Number doesn't exist."});
    // As in a successful lookup the questions box keeps its 12, but here the number goes too
    // because it was wrong.
    EXPECT_EQ(boxes(), (std::vector<std::string>{"", "", "", "12"}));
    EXPECT_EQ(host.focused(), kNumberBox);

    type(kNumberBox, "");  // reads as 0: no such contestant either
    ASSERT_EQ(host.click(kLookup), "");
    EXPECT_EQ(takeMessages(fake.messages),
              std::vector<std::string>{"Warning: Error:  Contestant Number doesn't exist."});
    // No lookup in this test succeeded, so the result row was never filled.
    EXPECT_EQ(host.text(kLastNumber), "");
}

TEST_F(LookupScores, ClosingSavesOnlyWithACurrentFile) {
    open();
    // With no current file Done simply closes: it does not ask for a name and shows no warning.
    ASSERT_EQ(host.click(kDone), "");
    EXPECT_TRUE(host.closed());
    EXPECT_TRUE(fake.files.saveRequests.empty());
    EXPECT_TRUE(fake.messages.shown.empty());

    testing::TempDir dir;
    fake.currentPath = dir.file("contest.scl");
    // Escape is tried before the close box because the check that no file exists works only while
    // nothing has been written to this path.
    MemoryDialogHost escaped(lookupScoresDialogTemplate(), fake.messages);
    LookupScoresDialog first(fake.session);
    ASSERT_EQ(escaped.open(first), "");
    ASSERT_EQ(escaped.escape(), "");
    EXPECT_TRUE(escaped.closed());
    // Escape leaves without saving even though there is a current file.
    EXPECT_FALSE(std::filesystem::exists(fake.currentPath));

    MemoryDialogHost closed(lookupScoresDialogTemplate(), fake.messages);
    LookupScoresDialog second(fake.session);
    ASSERT_EQ(closed.open(second), "");
    ASSERT_EQ(closed.close(), "");
    EXPECT_TRUE(closed.closed());
    // The close box does save, and the file must match the document byte for byte.
    EXPECT_EQ(testing::readFileBytes(fake.currentPath), formatContest(fake.document));
}

}  // namespace
}  // namespace scoralis
