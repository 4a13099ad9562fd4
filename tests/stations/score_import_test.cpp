// Checking and storing the scores of a CSV file against a contest.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stations/score_import.h"
#include "stations/small_station_contest.h"

namespace scoralis {
namespace {

using testing::smallStationContest;

const std::string kHeader = "contestant,class,placing,reasons,questions\n";

// Flattens the refused rows, in plan order, into one "line: reason" text. A single comparison then
// checks how many rows were refused, in which order, on which lines and in which words. Empty text
// means no row was refused.
std::string refusals(const ScoreImportPlan& plan) {
    std::string text;
    for (const auto& row : plan.refused)
        text += std::to_string(row.line) + ": " + row.reason + "\n";
    return text;
}

// Each case is planned on its own, after the header and with replacing off, and its whole refusal
// text is compared. A second, unexpected refusal therefore fails a case just as a missing one
// does.
TEST(ScoreImport, EveryBadRowIsRefusedWithItsReason) {
    struct Case {
        std::string rows;  // after the header, which is line 1
        // One entry per refused row, with several reasons for the same row joined by "; ". A
        // reason quotes the cell as read, so an entry can itself span two lines when the cell
        // holds a line break.
        std::string refused;
    } cases[] = {
        {"999,1,A,,\n", "2: contestant 999 does not exist\n"},
        {"103,1,A,,\n", "2: contestant 103 has no name (a vacant team slot)\n"},
        {"103,2,,7,\n", "2: contestant 103 has no name (a vacant team slot)\n"},
        {"1O1,1,A,,\n", "2: contestant \"1O1\" is not a number\n"},
        {",1,A,,\n", "2: no contestant number\n"},
        {"101,,A,,\n", "2: no class\n"},
        {"101,0,A,,\n", "2: class 0 does not exist (the contest has 4 classes)\n"},
        {"101,5,A,,\n", "2: class 5 does not exist (the contest has 4 classes)\n"},
        {"101,steers,A,,\n", "2: no class is named \"steers\"\n"},
        {"101,1,Y,,\n", "2: placing \"Y\": score must be between A and X <Y> (Z=zero)\n"},
        {"101,1,ab,,\n", "2: placing \"AB\": too many letters entered for score\n"},
        {"101,1,3,,\n", "2: placing \"3\": score must be between A and X <3> (Z=zero)\n"},
        {"101,1,,40,\n", "2: reasons \"40\" given for a class without reasons\n"},
        {"101,2,,,7\n", "2: questions \"7\" given for a class without questions\n"},
        {"101,2,,51,\n", "2: reasons \"51\" is not a whole number 0-50\n"},
        {"101,2,,-1,\n", "2: reasons \"-1\" is not a whole number 0-50\n"},
        {"101,3,,,4.5\n", "2: questions \"4.5\" is not a whole number 0-50\n"},
        {"101,3,,,x\n", "2: questions \"x\" is not a whole number 0-50\n"},
        // A zero fraction is a whole number (below); any other fraction, or a bare point, is not.
        {"101,2,,34.5,\n", "2: reasons \"34.5\" is not a whole number 0-50\n"},
        {"101,2,,34.05,\n", "2: reasons \"34.05\" is not a whole number 0-50\n"},
        {"101,2,,34.,\n", "2: reasons \"34.\" is not a whole number 0-50\n"},
        {"101,2,,.0,\n", "2: reasons \".0\" is not a whole number 0-50\n"},
        {"101,2,,-.0,\n", "2: reasons \"-.0\" is not a whole number 0-50\n"},
        {"101,2,,3.0.0,\n", "2: reasons \"3.0.0\" is not a whole number 0-50\n"},
        {"101,2,,50.1,\n", "2: reasons \"50.1\" is not a whole number 0-50\n"},
        {"101,2,,51.0,\n", "2: reasons \"51.0\" is not a whole number 0-50\n"},
        {"101.5,1,A,,\n", "2: contestant \"101.5\" is not a number\n"},
        {"101,5.0,A,,\n", "2: class 5 does not exist (the contest has 4 classes)\n"},
        // Scores already entered: 102 holds A in class 1 and reasons 40 in class 2.
        {"102,1,B,,\n",
         "2: contestant 102 class 1 placing is A, the file has B (--replace changes it)\n"},
        {"102,2,,0,\n",
         "2: contestant 102 class 2 reasons is 40, the file has 0 (--replace changes it)\n"},
        // The same contestant and class twice with different values; equal repeats are fine.
        {"101,1,A,,\n101,1,A,,\n101,1,B,,\n",
         "4: placing B, but line 2 gives A for the same contestant and class\n"},
        {"101,2,,30,\n101,Heifers,,31,\n",
         "3: reasons 31, but line 2 gives 30 for the same contestant and class\n"},
        // Everything wrong with one row is said on its line.
        {"999,9,Q9,99,\n",
         "2: contestant 999 does not exist; class 9 does not exist (the contest has 4 classes); "
         "placing \"Q9\": too many letters entered for score; reasons \"99\" is not a whole "
         "number 0-50\n"},
        // Text the contest's code page cannot hold is refused, never changed into something else.
        {"101,Caf\xE4\xB8\xAD,A,,\n",
         "2: class: the character U+4E2D has no place in the contest's code page (Windows-1252)\n"},
        {"101,1,\"A,,\n", "2: a quoted field is not closed before the end of the file\n"},
        // A line break inside a quoted field moves the line numbers of the rows after it.
        {"101,\"Steers\nand more\",A,,\n102,7,,,\n",
         "2: no class is named \"Steers\nand more\"\n4: class 7 does not exist (the contest has 4 "
         "classes)\n"},
    };
    // Shared by all cases and const: planning only reads the contest, so no case can leave scores
    // behind for the next one.
    const ContestDocument doc = smallStationContest();
    for (const auto& c : cases) {
        // The last argument is the replace switch. With false, a value that differs from one
        // already entered is refused, which the rows for contestant 102 rely on; with true they
        // would be planned as changes.
        const ScoreImportPlan plan = planScoreImport(doc, kHeader + c.rows, false);
        EXPECT_EQ(refusals(plan), c.refused) << c.rows;
        // Checked apart from the text because callers decide on accepted(): one refused row is
        // enough to make it false, even when other rows in the file are good, as in the case where
        // 101 is given A, A and then B.
        EXPECT_FALSE(plan.accepted()) << c.rows;
    }
}

TEST(ScoreImport, WholeFileCases) {
    struct Case {
        std::string csv;
        std::string refused;
    } cases[] = {
        {"", "1: no header row\n"},
        {"\n\n", "1: no header row\n"},
        {"name,class,placing\n101,1,A\n", "1: no \"contestant\" (or \"number\") column\n"},
        {"number,class_name,placing\n101,Steers,A\n", "1: no \"class\" column\n"},
        {"placing\nA\n", "1: no \"contestant\" (or \"number\") column\n1: no \"class\" column\n"},
    };
    const ContestDocument doc = smallStationContest();
    for (const auto& c : cases)
        EXPECT_EQ(refusals(planScoreImport(doc, c.csv, false)), c.refused) << c.csv;
}

// The document the dialogs would leave after keying the given values.
struct Keyed {
    int32_t number;
    // Counts from 0 while the file counts from 1: class 2 in a row is index 1 here.
    int32_t classIndex;
    char placing;   // 0: nothing keyed
    // Zero is a real score, so "nothing keyed" needs a value outside 0-50.
    int reasons;    // -1: nothing keyed
    int questions;  // -1: nothing keyed
};

// Builds the expected document without going through the import. It starts from the same small
// contest, so the scores already entered there are part of the result, and an empty list means the
// import must leave the scores as they were.
ContestDocument keyedByDialogs(const std::vector<Keyed>& keyed) {
    ContestDocument doc = smallStationContest();
    for (const auto& k : keyed) {
        if (k.placing)
            storePlacing(doc, k.number, k.classIndex, k.placing);
        // Compares with 0 and does not test for non-zero, since a keyed 0 must be stored: the
        // replace test turns 102's reasons from 40 into 0 this way.
        if (k.reasons >= 0)
            storeScore(doc, k.number, k.classIndex).reasonsScore = k.reasons;
        if (k.questions >= 0)
            storeScore(doc, k.number, k.classIndex).questionsScore = k.questions;
    }
    return doc;
}

// Each case runs the full path: plan the file, apply the changes, then compare all scores with
// those keyed directly. The cases vary separators, quoting, encoding and number format, none of
// which may show in the stored scores.
TEST(ScoreImport, FileShapesStoreWhatTheDialogsWouldStore) {
    struct Case {
        const char* what;
        std::string csv;
        std::vector<Keyed> keyed;
        // Counts values, not rows: the first case has two rows but adds three values, placing B,
        // placing D and reasons 45. Blank cells count nowhere.
        ScoreCounts counts;
    } cases[] = {
        {"commas, LF",
         "contestant,class,placing,reasons,questions\n101,1,b,,\n101,2,D,45,\n",
         {{101, 0, 'B', -1, -1}, {101, 1, 'D', 45, -1}},
         {3, 0, 0}},
        {"BOM, semicolons, CR LF, header in other case and order, extra columns",
         "\xEF\xBB\xBFName;QUESTIONS;Class;Number;Placing\r\nAnn;12;3;101;z\r\nDee;;1;104;X\r\n",
         {{101, 2, 'Z', -1, 12}, {104, 0, 'X', -1, -1}},
         {3, 0, 0}},
        {"tabs, blank cells store nothing, blank lines skipped",
         "contestant\tclass\tplacing\treasons\n\n104\t2\t\t17\n104\t1\t \t\n\n",
         {{104, 1, 0, 17, -1}},
         {1, 0, 0}},
        {"quoted fields with separators, quotes and line breaks; class by its UTF-8 name",
         "number,note,class,placing,reasons,questions\r\n"
         "101,\"late card, \"\"see judge\"\"\r\nsecond line\",\"Caf\xC3\xA9, \"\"Pairs\"\"\",A,33,"
         "21\r\n",
         {{101, 3, 'A', 33, 21}},
         {3, 0, 0}},
        {"Windows-1252 bytes match the class name as they are",
         "contestant;class;placing\n104;\"Caf\xE9, \"\"Pairs\"\"\";W\n",
         {{104, 3, 'W', -1, -1}},
         {1, 0, 0}},
        {"values already entered count as equal; a zero where nothing was is equal too",
         "contestant,class,placing,reasons\n102,1,A,\n102,2,,40\n101,2,,0\n",
         {},
         {0, 0, 3}},
        {"a vacant slot's row that repeats what the slot holds, as the export writes it",
         "contestant,class,placing,reasons\n103,2,,0\n",
         {},
         {0, 0, 1}},
        {"numbers as a program that keeps them as floating point writes them (34.0)",
         "contestant,class,placing,reasons,questions\n101.0,2.0,D,45.0,\n104.00,3,,,12.0\n"
         "101,4.0,A,7.000,50.0\n",
         {{101, 1, 'D', 45, -1}, {104, 2, 0, -1, 12}, {101, 3, 'A', 7, 50}},
         {6, 0, 0}},
        {"the same values twice count once; no trailing line break",
         "contestant,class,placing\n101,1,C\n101,Steers,c",
         {{101, 0, 'C', -1, -1}},
         {1, 0, 0}},
    };
    for (const auto& c : cases) {
        // Made anew for each case because applyScoreChanges writes into it; a shared document
        // would turn later additions into equal or changed values.
        ContestDocument doc = smallStationContest();
        const ScoreImportPlan plan = planScoreImport(doc, c.csv, false);
        // Stops the whole test, not just this case, since comparing scores after a refused plan
        // would only bury the reason printed here.
        ASSERT_TRUE(plan.accepted()) << c.what << "\n" << refusals(plan);
        applyScoreChanges(doc, plan.changes);
        // Compares the complete scores and not only the keyed ones, so a value stored for the
        // wrong contestant or class fails as well.
        EXPECT_EQ(doc.scores, keyedByDialogs(c.keyed).scores) << c.what;
        // The scores alone cannot show whether an equal value was recognised or its row skipped,
        // as both leave the document unchanged. The counts tell these apart.
        EXPECT_EQ(plan.counts.added, c.counts.added) << c.what;
        EXPECT_EQ(plan.counts.changed, c.counts.changed) << c.what;
        EXPECT_EQ(plan.counts.equal, c.counts.equal) << c.what;
    }
}

// A class cell that is a number from 1 to the class count means that position, whatever the
// classes are called. Only a number outside that range is looked up as a name.
TEST(ScoreImport, AClassNumberWinsOverANameAndANameOutOfTheNumbersStillCounts) {
    ContestDocument doc = smallStationContest();
    // With four classes 2024 cannot be a position, so the cell finds this class by name, at index
    // 2. That is the class with questions, which the 9 in the file needs.
    doc.classes[2].name = "2024";
    doc.classes[0].name = "2";  // "2" still means the second class
    const ScoreImportPlan plan =
        planScoreImport(doc, "contestant,class,reasons,questions\n101,2024,,9\n101,2,8,\n", false);
    ASSERT_TRUE(plan.accepted()) << refusals(plan);
    applyScoreChanges(doc, plan.changes);
    EXPECT_EQ(scoreOf(doc, 101, 2).questionsScore, 9);
    // Index 1, the second class. Had the name "2" won, the 8 would have gone to the first class,
    // which has no reasons, and the plan would have been refused above.
    EXPECT_EQ(scoreOf(doc, 101, 1).reasonsScore, 8);
}

// A file with both a "contestant" and a "number" column takes the contestant from "contestant",
// whichever comes first; "number" serves only when there is no "contestant".
TEST(ScoreImport, TheContestantColumnWinsOverTheNumberColumn) {
    const struct {
        std::string csv;
        int32_t stored;  // who gets the placing
    } cases[] = {
        {"contestant,number,class,placing\n101,104,1,A\n", 101},
        {"number,contestant,class,placing\n101,104,1,A\n", 104},
        {"Number;Contestant;class;placing\n104;101;1;A\n", 101},
        {"number,class,placing\n104,1,A\n", 104},
    };
    for (const auto& c : cases) {
        ContestDocument doc = smallStationContest();
        const ScoreImportPlan plan = planScoreImport(doc, c.csv, false);
        ASSERT_TRUE(plan.accepted()) << c.csv << refusals(plan);
        applyScoreChanges(doc, plan.changes);
        // Contestants 101 and 104 both exist and have no placing in this class, so reading the
        // wrong column would still give an accepted plan. Only where the A ends up shows which
        // column was used.
        EXPECT_EQ(doc.scores, keyedByDialogs({{c.stored, 0, 'A', -1, -1}}).scores) << c.csv;
    }
}

// Plans the same file against the same document twice, first without and then with replacing, so
// the switch alone makes the difference between refused and accepted.
TEST(ScoreImport, ReplaceChangesEnteredValuesAndScoresThemAgain) {
    ContestDocument doc = smallStationContest();
    // Two rows meet entered values, A in class 1 and 40 in class 2 for 102; the third gives 101 a
    // placing where there was none.
    const std::string csv = kHeader + "102,1,b,,\n102,2,,0,\n101,1,C,,\n";
    EXPECT_FALSE(planScoreImport(doc, csv, false).accepted());
    const ScoreImportPlan plan = planScoreImport(doc, csv, true);
    ASSERT_TRUE(plan.accepted()) << refusals(plan);
    // A to B and 40 to 0. A written 0 replaces the old score, while a blank cell leaves it alone.
    EXPECT_EQ(plan.counts.changed, 2u);
    // Replacing does not turn a new value into a change: 101 had no placing, so its C is still an
    // addition.
    EXPECT_EQ(plan.counts.added, 1u);
    applyScoreChanges(doc, plan.changes);
    EXPECT_EQ(
        doc.scores,
        keyedByDialogs({{102, 0, 'B', -1, -1}, {102, 1, 0, 0, -1}, {101, 0, 'C', -1, -1}}).scores);
    EXPECT_EQ(importSummary(plan), "3 rows read, 1 scores added, 2 changed, 0 already equal");
}

// One unknown contestant holds back the whole file, including the good rows before and after it.
TEST(ScoreImport, ARefusedRowLeavesNothingPlannedAndTheSummarySaysSo) {
    const ContestDocument doc = smallStationContest();
    const ScoreImportPlan plan =
        planScoreImport(doc, kHeader + "101,1,A,,\n999,1,A,,\n104,2,B,20,\n", false);
    EXPECT_FALSE(plan.accepted());
    // The counts still cover the good rows: A for 101 plus B and 20 for 104 make 3. The closing
    // words are what tell the user that none of them were stored.
    EXPECT_EQ(importSummary(plan),
              "3 rows read, 3 scores added, 0 changed, 0 already equal, 1 rows refused: "
              "nothing stored");
}

}  // namespace
}  // namespace scoralis
