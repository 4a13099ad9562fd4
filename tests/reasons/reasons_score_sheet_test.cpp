/*
 * Compares the score sheet and the verification sheet for one class with literal text. The
 * contests get placements and a few stored scores, and the same data is then printed in either
 * form, so the tests show which part of a score each sheet uses. Further cases cover an unset
 * official placing, a second page, and input for which the report must be left untouched.
 */
#include "reasons/reasons_score_sheet.h"

#include <gtest/gtest.h>

#include <string>

#include "reasons_test_contest.h"

namespace scoralis {
namespace {

using testing::placeContestant;

ContestDocument threeGroups() {
    ContestDocument doc = testing::reasonsContest(2, 3, 3, {true, false, true});
    placeContestant(doc, 101, 0, 0);
    placeContestant(doc, 104, 0, 1);
    placeContestant(doc, 102, 1, 0);
    placeContestant(doc, 103, 2, 0);
    // The first sheet prints the letter and 49, the verification sheet the 7. The letter is
    // spelled out as an order of the four animals, so B appears as 1243.
    storeScore(doc, 101, 0) = {'B', 49, 7, 0};
    storeScore(doc, 104, 0) = {'C', 47, 0, 0};
    storeScore(doc, 103, 2) = {'D', 45, 33, 0};  // another class: not on the sheet of class 1
    return doc;
}

std::string run(const ContestDocument& doc, int32_t classIndex, bool verification) {
    ReportText report;
    writeReasonsScoreSheet(doc, classIndex, verification, report);
    return report.text();
}

// Fits class index 0 with the official placing, cuts and three groups of the contest above; each
// group column is eleven characters wide.
const std::string kHeading =
    "1. Class 1, Official Score A (1234), Cuts (2,3,1)\n\n"
    "\n"
    "  1 Score    2 Score    3 Score  \n"
    " ---------  ---------  --------- \n\n";

TEST(ReasonsScoreSheet, ScoreSheet) {
    // 102 and 103 have no placing in the class: a space, 0000 and 0.
    EXPECT_EQ(run(threeGroups(), 0, false), "Reasons Order Score Sheet\n\n" + kHeading +
                                                " 101 _____  102 _____  103 _____ \n"
                                                " B 1243 49    0000  0    0000  0 \n"
                                                "\n"
                                                " 104 _____                       \n"
                                                " C 1324 47                       \n"
                                                "\n");
}

TEST(ReasonsScoreSheet, VerificationSheetShowsEnteredScores) {
    // The entered score sits right-aligned in two columns between underscores, so 7 prints with a
    // blank before it and a missing score as 0. The second line of each slot is still printed, but
    // blank.
    EXPECT_EQ(run(threeGroups(), 0, true), "Reasons Score Verification Sheet\n\n" + kHeading +
                                               " 101 __ 7_  102 __ 0_  103 __ 0_ \n"
                                               "                                 \n"
                                               "\n"
                                               " 104 __ 0_                       \n"
                                               "                                 \n"
                                               "\n");
    // Class index 2 prints as class 3, and here the 33 stored for 103 does appear.
    const std::string third = run(threeGroups(), 2, true);
    EXPECT_TRUE(
        third.starts_with("Reasons Score Verification Sheet\n\n"
                          "3. Class 3, Official Score A (1234), Cuts (2,3,1)\n\n"));
    EXPECT_NE(third.find(" 103 __33_ "), std::string::npos);
}

TEST(ReasonsScoreSheet, OfficialPlacingNotYetSet) {
    ContestDocument doc = threeGroups();
    // A blank placing prints as the blank itself with 0000 for the order, and the cuts are printed
    // without padding.
    doc.classes[0].officialPlacing = ' ';
    doc.classes[0].cuts = {0, 13, 0};
    EXPECT_TRUE(run(doc, 0, false)
                    .starts_with("Reasons Order Score Sheet\n\n1. Class 1, Official Score   "
                                 "(0000), Cuts (0,13,0)\n\n"));
}

TEST(ReasonsScoreSheet, SecondPageAfterTheMarker) {
    // Nine groups make pages of five and four. Index 6 is group 7, the second column of the second
    // page. Rows are counted per page, so the first page prints one slot and the second two. The
    // title and class line are not repeated after the marker.
    ContestDocument doc = testing::reasonsContest(2, 3, 9, {true});
    placeContestant(doc, 101, 0, 0);
    placeContestant(doc, 102, 6, 0);
    placeContestant(doc, 103, 6, 1);
    EXPECT_EQ(run(doc, 0, false),
              "Reasons Order Score Sheet\n\n"
              "1. Class 1, Official Score A (1234), Cuts (2,3,1)\n\n"
              "\n"
              "  1 Score    2 Score    3 Score    4 Score    5 Score  \n"
              " ---------  ---------  ---------  ---------  --------- \n\n"
              " 101 _____                                             \n"
              "   0000  0                                             \n"
              "\n"
              "\n\n"
              "               ------- Page Break -------\n\n\n"
              "\n"
              "  6 Score    7 Score    8 Score    9 Score  \n"
              " ---------  ---------  ---------  --------- \n\n"
              "            102 _____                       \n"
              "              0000  0                       \n"
              "\n"
              "            103 _____                       \n"
              "              0000  0                       \n"
              "\n");
}

TEST(ReasonsScoreSheet, NothingWithoutRowsOrClass) {
    ContestDocument doc = threeGroups();
    ReportText report;
    // Text put in beforehand shows that a call with nothing to print leaves the report alone
    // rather than clearing it.
    report.replace("previous report\n");
    // The contest has class indexes 0 to 2, so 5 and -1 miss on either side.
    writeReasonsScoreSheet(doc, 5, false, report);
    writeReasonsScoreSheet(doc, -1, true, report);
    EXPECT_EQ(report.text(), "previous report\n");
    // A valid class is not enough: a table without rows also prints nothing.
    doc.reasonsOrder.table.clear();
    writeReasonsScoreSheet(doc, 0, false, report);
    writeReasonsScoreSheet(doc, 0, true, report);
    EXPECT_EQ(report.text(), "previous report\n");
}

TEST(ReasonsScoreSheet, RowsButNobodyPlacedGivesHeadingsOnly) {
    ContestDocument doc = threeGroups();
    // After a reset the table has rows, all of them empty. That is different from having no rows:
    // the headings are printed, with no slots below.
    resetReasonsOrder(doc);
    EXPECT_EQ(run(doc, 0, false), "Reasons Order Score Sheet\n\n" + kHeading);
}

}  // namespace
}  // namespace scoralis
