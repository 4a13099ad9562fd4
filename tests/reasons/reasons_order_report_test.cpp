/*
 * Pins the text of the reasons order report down to blanks and line ends. Small contests are built
 * in memory, contestants are put into groups by hand, and the writer's output from a fresh
 * ReportText is compared with literal text. Group count, reasons flags and placements vary between
 * the tests, which brings out the column layout, the unassigned list, the class rotation and the
 * page splits. Placing has to follow building, because building ends by resetting the reasons
 * order.
 */
#include "reasons/reasons_order_report.h"

#include <gtest/gtest.h>

#include <string>

#include "reasons_test_contest.h"

namespace scoralis {
namespace {

using testing::placeContestant;

// Three groups, classes 1 and 3 with reasons; 105 is a vacant slot, 106 is not placed and 107 is
// on no team.
ContestDocument threeGroups() {
    // Team A gets 101 to 103 and team B 104 to 106. With class 2 flagged false, the rotation runs
    // over the two-entry list of classes 1 and 3.
    ContestDocument doc = testing::reasonsContest(2, 3, 3, {true, false, true}, {105});
    doc.contestants[107] = {107, "Solo", 'C'};
    // A default place counts as not placed, so 107 turns up in the unassigned list.
    doc.reasonsOrder.places[107] = {};
    // Group and slot count from 0, so 101 and 104 share printed group 1 and appear one under the
    // other.
    placeContestant(doc, 101, 0, 0);
    placeContestant(doc, 104, 0, 1);
    placeContestant(doc, 102, 1, 0);
    placeContestant(doc, 103, 2, 0);
    return doc;
}

std::string run(const ContestDocument& doc, bool withRooms) {
    ReportText report;
    writeReasonsOrderReport(doc, withRooms, report);
    return report.text();
}

TEST(ReasonsOrderReport, ThreeGroupsWithoutRooms) {
    // Each group takes nine columns. 105 is absent from the unassigned list because it has no
    // name, and 107 prints nothing after the dash because it has no team. Group 2 starts one step
    // further into the class list [1, 3]: index 1 gives class 3, then (1 + 1) % 2 = 0 gives class
    // 1.
    const std::string expected =
        "\n\n"
        "                 Reasons Order\n"
        "\n"
        "     1        2        3   \n"
        "   -----    -----    ----- \n"
        "    101      102      103  \n"
        "    104                    \n"
        "\n"
        "\t\tContestants Not Assigned in Reasons Order\n"
        "     106 - Team B\n"
        "     107 - \n"
        "\n\n"
        "Reasons Class Order\n"
        "-------------------\n"
        "\n"
        "  Reasons Group  1     1.  Class 1\n"
        "                       3.  Class 3\n"
        "\n"
        "  Reasons Group  2     3.  Class 3\n"
        "                       1.  Class 1\n"
        "\n"
        "  Reasons Group  3     1.  Class 1\n"
        "                       3.  Class 3\n"
        "\n"
        "\n";
    EXPECT_EQ(run(threeGroups(), false), expected);
}

TEST(ReasonsOrderReport, ThreeGroupsWithRooms) {
    // With rooms each group widens to fifteen columns, leaving space for the boxes. The class
    // order turns into a grid with a line per turn and a column per group: read downwards, group 2
    // has 3 then 1, the same order as in the list form.
    const std::string expected =
        "\n\n"
        "                Reasons Order and Room Assignments\n"
        "\n"
        "     1              2              3         \n"
        "   -----          -----          -----       \n"
        "    101            102            103        \n"
        "    104                                      \n"
        "\n"
        "\t\tContestants Not Assigned in Reasons Order\n"
        "     106 - Team B\n"
        "     107 - \n"
        "\n\n"
        "Room Number\n"
        "----------------------------------------------\n"
        "|              |              |              |\n"
        "|              |              |              |\n"
        "|              |              |              |\n"
        "----------------------------------------------\n"
        "\n\n"
        "Reasons Class Order\n"
        "-------------------\n"
        "\n"
        " 1-Class 1      3-Class 3      1-Class 1     \n"
        " 3-Class 3      1-Class 1      3-Class 3     \n"
        "\n";
    EXPECT_EQ(run(threeGroups(), true), expected);
}

std::string classBlock(const std::string& group, const std::string& first,
                       const std::string& second) {
    // The caller passes the group padded to two characters and class labels that begin with a
    // blank. The 22 blanks on the second line therefore put its label exactly under the first one.
    return "  Reasons Group " + group + "    " + first + "\n" + "                      " + second +
           "\n\n";
}

TEST(ReasonsOrderReport, NineGroupsMakeTwoPagesAndTheClassOrderRestarts) {
    // Nine groups split into pages of five and four. The title and the unassigned list belong to
    // the first page, while the group headings carry on with 6. The rotation goes by position on
    // the page: group 6 is at position 0 and starts with class 1, whereas counting on from group 5
    // would give 5 % 2 = 1, class 3.
    ContestDocument doc = testing::reasonsContest(2, 3, 9, {true, false, true});
    placeContestant(doc, 101, 0, 0);
    // Index 4 is the last column of the first page and index 5 the first column of the second.
    placeContestant(doc, 102, 4, 0);
    placeContestant(doc, 103, 5, 0);
    placeContestant(doc, 104, 8, 0);
    placeContestant(doc, 105, 8, 1);
    const std::string c1 = " 1.  Class 1";
    const std::string c3 = " 3.  Class 3";
    const std::string expected =
        "\n\n                 Reasons Order\n\n"
        "     1        2        3        4        5   \n"
        "   -----    -----    -----    -----    ----- \n"
        "    101                                 102  \n"
        "\n\t\tContestants Not Assigned in Reasons Order\n"
        "     106 - Team B\n"
        "\n\nReasons Class Order\n-------------------\n\n" +
        classBlock(" 1", c1, c3) + classBlock(" 2", c3, c1) + classBlock(" 3", c1, c3) +
        classBlock(" 4", c3, c1) + classBlock(" 5", c1, c3) +
        "\n"
        "               ------- Page Break -------\n\n\n"
        "     6        7        8        9   \n"
        "   -----    -----    -----    ----- \n"
        "    103                        104  \n"
        "                               105  \n"
        "\n\nReasons Class Order\n-------------------\n\n" +
        classBlock(" 6", c1, c3) + classBlock(" 7", c3, c1) + classBlock(" 8", c1, c3) +
        classBlock(" 9", c3, c1) + "\n";
    EXPECT_EQ(run(doc, false), expected);
}

TEST(ReasonsOrderReport, SeventeenGroupsGridRestartsOnEveryPage) {
    ContestDocument doc = testing::reasonsContest(1, 3, 17, {true, true, true});
    placeContestant(doc, 101, 0, 0);
    placeContestant(doc, 102, 6, 0);
    placeContestant(doc, 103, 16, 0);
    // The first grid line of a page shows class position % 3 in each column, so six groups read 1
    // 2 3 1 2 3 and five read 1 2 3 1 2.
    const std::string text = run(doc, true);
    // Three pages of 6, 6 and 5 groups, each grid starting again with the first class.
    const std::string row6 =
        " 1-Class 1      2-Class 2      3-Class 3      1-Class 1      2-Class 2      3-Class 3     "
        "\n";
    // The line end is part of the pattern. Without it this text would also match the start of a
    // six-group row.
    const std::string row5 =
        " 1-Class 1      2-Class 2      3-Class 3      1-Class 1      2-Class 2     \n";
    // Stepping one character past each hit keeps find from returning the same row again.
    size_t pos = 0, count6 = 0;
    while ((pos = text.find(row6, pos)) != std::string::npos)
        ++count6, ++pos;
    EXPECT_EQ(count6, 2u);
    EXPECT_NE(text.find(row5), std::string::npos);
    // Group numbers continue across pages, so the last page is headed 13 to 17.
    EXPECT_NE(
        text.find("     13             14             15             16             17        \n"),
        std::string::npos);
    size_t breaks = 0;
    for (pos = 0; (pos = text.find("------- Page Break -------\n\n\n", pos)) != std::string::npos;
         ++pos)
        ++breaks;
    // Markers stand between pages, hence two for three pages.
    EXPECT_EQ(breaks, 2u);
}

TEST(ReasonsOrderReport, NoReasonsClassesAndNoRows) {
    // Without reasons classes each group's block is an empty line and the grid has no lines;
    // with a table of no rows every named contestant is listed as not assigned.
    ContestDocument doc = testing::reasonsContest(1, 3, 2, {false}, {102});
    // Clearing the table leaves the places alone. 102 stays off the list because it is vacant, not
    // because it is assigned.
    doc.reasonsOrder.table.clear();
    const std::string heading =
        "     1        2   \n"
        "   -----    ----- \n"
        "\n\t\tContestants Not Assigned in Reasons Order\n"
        "     101 - Team A\n"
        "     103 - Team A\n";
    // The class order part ends in three line ends: one empty block for each of the two groups,
    // then the closing one.
    EXPECT_EQ(run(doc, false), "\n\n                 Reasons Order\n\n" + heading +
                                   "\n\nReasons Class Order\n-------------------\n\n"
                                   "\n\n"
                                   "\n");
    // Only the tail is compared: after the class order heading there is just the closing line end,
    // with no line per group as in the list form.
    const std::string rooms = run(doc, true);
    EXPECT_TRUE(
        rooms.ends_with("-------------------------------\n"
                        "\n\nReasons Class Order\n-------------------\n\n"
                        "\n"));
}

// When no named contestant is left over, the heading of the unassigned list goes too, not just its
// entries.
TEST(ReasonsOrderReport, EveryoneAssignedGivesNoUnassignedList) {
    ContestDocument doc = testing::reasonsContest(1, 2, 1, {true});
    placeContestant(doc, 101, 0, 0);
    placeContestant(doc, 102, 0, 1);
    EXPECT_EQ(run(doc, false),
              "\n\n                 Reasons Order\n\n"
              "     1   \n"
              "   ----- \n"
              "    101  \n"
              "    102  \n"
              "\n\nReasons Class Order\n-------------------\n\n"
              "  Reasons Group  1     1.  Class 1\n\n"
              "\n");
}

}  // namespace
}  // namespace scoralis
