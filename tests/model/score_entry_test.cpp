/*
 * Checks how typed scores get into a contest: one value at a time, or all the boxes of the Lookup
 * dialog together. Typed text, class and contestant are checked first; a failed check gives a
 * refusal with message and caption and leaves the scores alone, and a passed one stores the value
 * and gives back what the dialogs show. The two flows share the rules but differ in wording and in
 * the order of the checks, which decides the message shown when several things are wrong. Each
 * table row runs on a fresh contest, so no row depends on another.
 */
#include "model/score_entry.h"

#include <gtest/gtest.h>

namespace scoralis {
namespace {

// Class 1 takes placings only; class 2 reasons and questions too. Contestant 101 exists.
ContestDocument entryContest() {
    ContestDocument doc;
    ContestClass plain;
    plain.name = "Heifers";
    plain.officialPlacing = 'A';
    plain.cuts = {2, 3, 4};
    // A copy, so both classes have the same official placing and cuts and differ just in name and
    // in the scores they take. In the calls below they are indexes 0 and 1.
    ContestClass oral = plain;
    oral.name = "Steers";
    oral.hasReasons = true;
    oral.hasQuestions = true;
    doc.classes = {plain, oral};
    doc.contestants[101] = Contestant{101, "Ann", 'A'};
    return doc;
}

TEST(ScoreEntry, RefusalsInEachFlowsWordsAndOrder) {
    // The rows sit on the edges of the rules. "050" is stored, as 50 is allowed and a leading zero
    // does no harm, while "51" and "-1" are out of range. "4x" and a number too big for 32 bits
    // get the range message as well. A small "a" is refused, not turned into a capital.
    struct Case {
        ScoreValue kind;
        int32_t classIndex;
        int32_t number;
        const char* typed;
        EntryFlow flow;
        const char* message;  // "" when stored
        const char* caption;
    } cases[] = {
        {ScoreValue::Placing, 0, 101, "AB", EntryFlow::ByGroup,
         "Error:  too many letters entered for score.", "Warning"},
        {ScoreValue::Placing, 0, 101, "Y", EntryFlow::ByGroup,
         "Error:  score must be between A and X <Y> (Z=zero).", "Warning"},
        {ScoreValue::Placing, 0, 101, "a", EntryFlow::Lookup,
         "Error:  score must be between A and X <a> (Z=zero).", "Warning"},
        {ScoreValue::Reasons, 1, 101, "51", EntryFlow::ByGroup,
         "Reasons Score must be between 0 and 50.", "Error"},
        {ScoreValue::Questions, 1, 101, "4x", EntryFlow::ByGroup,
         "Questions Score must be between 0 and 50.", "Error"},
        {ScoreValue::Reasons, 1, 101, "-1", EntryFlow::Lookup,
         "Error:  Reasons score must be between 0 and 50.", "Warning"},
        {ScoreValue::Questions, 1, 101, "99999999999", EntryFlow::Lookup,
         "Error:  Questions score must be between 0 and 50.", "Warning"},
        // A class that does not take the score is no class chosen.
        {ScoreValue::Reasons, 0, 101, "30", EntryFlow::ByGroup,
         "You must select a class before entering a score.", "Error"},
        {ScoreValue::Placing, 7, 101, "B", EntryFlow::Lookup, "Error:  no class selected.",
         "Warning"},
        {ScoreValue::Placing, -1, 101, "B", EntryFlow::ByGroup,
         "You must select a class before entering a score.", "Error"},
        // By group the class comes first, in Lookup the box.
        {ScoreValue::Placing, 9, 101, "YY", EntryFlow::ByGroup,
         "You must select a class before entering a score.", "Error"},
        {ScoreValue::Placing, 9, 101, "YY", EntryFlow::Lookup,
         "Error:  too many letters entered for score.", "Warning"},
        {ScoreValue::Placing, 0, 555, "B", EntryFlow::ByGroup,
         "Error:  Contestant Number doesn't exist.", "Warning"},
        {ScoreValue::Placing, 0, 101, "B", EntryFlow::ByGroup, "", ""},
        {ScoreValue::Placing, 0, 101, "Z", EntryFlow::Lookup, "", ""},
        {ScoreValue::Reasons, 1, 101, "050", EntryFlow::ByGroup, "", ""},
        {ScoreValue::Questions, 1, 101, "0", EntryFlow::Lookup, "", ""},
    };
    for (const Case& c : cases) {
        ContestDocument doc = entryContest();
        const ContestDocument before = doc;
        const EntryOutcome outcome =
            enterScore(doc, c.kind, c.classIndex, c.number, c.typed, c.flow);
        SCOPED_TRACE(c.typed);
        if (*c.message) {
            // ASSERT, because the lines below look inside the refusal, which must not be done when
            // there is none.
            ASSERT_TRUE(outcome.refusal);
            EXPECT_EQ(outcome.refusal->message, c.message);
            EXPECT_EQ(outcome.refusal->caption, c.caption);
            EXPECT_FALSE(outcome.stored);
            // The size shows that no contestant was added. The two reads after it cover both
            // classes: a score that was never stored reads as a default entry, even for the
            // unknown number 555, so a half-written entry would differ.
            EXPECT_EQ(doc.scores.size(), before.scores.size());
            EXPECT_EQ(scoreOf(doc, c.number, 0), ScoreEntry{});
            EXPECT_EQ(scoreOf(doc, c.number, 1), ScoreEntry{});
        } else {
            EXPECT_FALSE(outcome.refusal);
            EXPECT_TRUE(outcome.stored);
        }
    }
}

TEST(ScoreEntry, StoresAndShowsWhatTheDialogsShow) {
    ContestDocument doc = entryContest();
    // B (1243) against official A (1234) with cuts 2,3,4: the last pair swapped costs the last cut.
    EntryOutcome placing = enterScore(doc, ScoreValue::Placing, 1, 101, "B");
    ASSERT_TRUE(placing.stored);
    EXPECT_EQ(placing.shown.input, "B");
    EXPECT_EQ(placing.shown.official, "A");
    EXPECT_EQ(placing.shown.cuts, "(2,3,4)");
    // A full 50 less the last cut: 50 - 4 = 46.
    EXPECT_EQ(placing.shown.placingScore, 46);
    EXPECT_EQ(scoreOf(doc, 101, 1).placingLetter, 'B');

    // Each kind of score writes its own field of the entry. What comes back is the whole entry, so
    // the placing entered before shows beside the new reasons.
    EntryOutcome reasons = enterScore(doc, ScoreValue::Reasons, 1, 101, "43");
    EXPECT_EQ(reasons.shown.reasons, 43);
    EXPECT_EQ(reasons.shown.placingScore, 46);  // the placing kept
    EXPECT_TRUE(reasons.shown.classHasReasons);
    enterScore(doc, ScoreValue::Questions, 1, 101, "7", EntryFlow::Lookup);
    EXPECT_EQ(scoreOf(doc, 101, 1).questionsScore, 7);

    // Z stores a zero placing; an empty box passes over and keeps what was there.
    EXPECT_EQ(enterScore(doc, ScoreValue::Placing, 1, 101, "Z").shown.placingScore, 0);
    // Taken after the Z, so it holds a zero placing with reasons 43 and questions 7, and the empty
    // box has something to lose.
    const ScoreEntry before = scoreOf(doc, 101, 1);
    const EntryOutcome passed = enterScore(doc, ScoreValue::Reasons, 1, 101, "");
    // Neither stored nor refused is a third outcome: a caller that looks just for a refusal would
    // take an empty box for a stored score.
    EXPECT_FALSE(passed.stored);
    EXPECT_FALSE(passed.refusal);
    EXPECT_EQ(scoreOf(doc, 101, 1), before);
}

}  // namespace
}  // namespace scoralis

namespace scoralis {
namespace {

TEST(ScoreEntry, LookupChecksEveryBoxThenTheClassThenTheNumber) {
    // Several rows have more than one thing wrong, and the box named shows which check came first.
    // With "YY", "51" and "51" it is Reasons; with the reasons mended it is Questions, and then
    // Placing. A class that does not take the score gives the same message as no class, but names
    // the box of that score.
    struct Case {
        int32_t classIndex;
        const char* number;
        TypedScores typed;
        const char* message;  // "" when stored
        RefusedBox box;
    } cases[] = {
        // Reasons are read before questions, questions before the placing.
        {1,
         "101",
         {"YY", "51", "51"},
         "Error:  Reasons score must be between 0 and 50.",
         RefusedBox::Reasons},
        {1,
         "101",
         {"YY", "5", "51"},
         "Error:  Questions score must be between 0 and 50.",
         RefusedBox::Questions},
        {1,
         "101",
         {"YY", "5", "5"},
         "Error:  too many letters entered for score.",
         RefusedBox::Placing},
        {-1, "101", {"B", "", ""}, "Error:  no class selected.", RefusedBox::Class},
        // A score the class does not take is refused, not stored into it.
        {0, "101", {"B", "30", ""}, "Error:  no class selected.", RefusedBox::Reasons},
        {0, "", {"B", "", ""}, "Error:  no member number entered.", RefusedBox::Number},
        {0, "555", {"B", "", ""}, "Error:  Contestant Number doesn't exist.", RefusedBox::Number},
        {0,
         "99999999999",
         {"B", "", ""},
         "Error:  Contestant Number doesn't exist.",
         RefusedBox::Number},
        {0, "-101", {"B", "", ""}, "Error:  Contestant Number doesn't exist.", RefusedBox::Number},
        {1, "0101", {"C", "40", "9"}, "", RefusedBox::None},
        {1, "101", {"", "", ""}, "", RefusedBox::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        ContestDocument doc = entryContest();
        const ScoresOutcome outcome = enterScores(doc, c.classIndex, c.number, c.typed);
        // Checked for stored rows too, where it must be None.
        EXPECT_EQ(outcome.box, c.box);
        if (*c.message) {
            ASSERT_TRUE(outcome.refusal);
            EXPECT_EQ(outcome.refusal->message, c.message);
            EXPECT_EQ(outcome.refusal->caption, "Warning");
            // Nothing is stored even when some boxes are good. With "B" and "30" for the class
            // without reasons, the B must not get in, so all the checks have to come before the
            // first write.
            EXPECT_TRUE(doc.scores.empty());
        } else {
            EXPECT_FALSE(outcome.refusal);
            // The result must equal a fresh read of the document. The fixed 101 fits because both
            // accepted rows name that contestant; "0101" reads as the same number.
            EXPECT_EQ(outcome.shown, shownScore(doc, 101, c.classIndex));
        }
    }
}

TEST(ScoreEntry, LookupStoresTheFilledBoxesAndKeepsTheRest) {
    ContestDocument doc = entryContest();
    ASSERT_FALSE(enterScores(doc, 1, "101", {"B", "40", "9"}).refusal);
    // Just the questions box is filled, so 9 becomes 12 while B, 46 and 40 stay. An empty box
    // means keep, not clear.
    const ScoresOutcome outcome = enterScores(doc, 1, "101", {"", "", "12"});
    ASSERT_FALSE(outcome.refusal);
    EXPECT_EQ(outcome.shown.input, "B");
    EXPECT_EQ(outcome.shown.placingScore, 46);
    EXPECT_EQ(outcome.shown.reasons, 40);
    EXPECT_EQ(outcome.shown.questions, 12);
    // The stored bytes stay for a box that shows them as they are: a blank official placing.
    doc.classes[0].officialPlacing = ' ';
    // Nothing was entered for 101 in this class, so its own letter is blank too. The shown text of
    // a blank official placing is empty, while the letter beside it keeps the stored space.
    const ShownScore blank = shownScore(doc, 101, 0);
    EXPECT_EQ(blank.official, "");
    EXPECT_EQ(blank.officialLetter, ' ');
    EXPECT_EQ(blank.inputLetter, ' ');
}

TEST(ScoreEntry, ClassCheckInEachFlowsWords) {
    const ContestDocument doc = entryContest();
    EXPECT_FALSE(checkClass(doc, ScoreValue::Placing, 0, EntryFlow::ByGroup));
    EXPECT_FALSE(checkClass(doc, ScoreValue::Questions, 1, EntryFlow::Lookup));
    // Class 0 exists but takes no questions, and that is answered in the same words as a missing
    // class. Index 2 below is one past the last class.
    EXPECT_EQ(checkClass(doc, ScoreValue::Questions, 0, EntryFlow::ByGroup),
              (ScoreRefusal{"You must select a class before entering a score.", "Error"}));
    EXPECT_EQ(checkClass(doc, ScoreValue::Placing, 2, EntryFlow::Lookup),
              (ScoreRefusal{"Error:  no class selected.", "Warning"}));
    // An empty box reads as the number 0, which is a value; text that is no whole number in range
    // gives no value. 2147483647 is the largest int32_t, and one more is refused instead of
    // wrapping to a negative number.
    EXPECT_EQ(typedContestant(""), 0);
    EXPECT_EQ(typedContestant("2147483647"), 2147483647);
    EXPECT_FALSE(typedContestant("2147483648"));
    EXPECT_FALSE(typedContestant("1 2"));
}

}  // namespace
}  // namespace scoralis
