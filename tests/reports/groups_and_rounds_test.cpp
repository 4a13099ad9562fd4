// The number grids of the Group Assignments and Round Verification reports on contests only a
// document in memory can hold, and the walk over every number.
#include "reports/groups_and_rounds.h"

#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <string>

namespace scoralis {
namespace {

// The group count has to be set before rebuildGroupLetters, which works from the document, and the
// start number before a contestant is added, because addContestant derives the group from the
// settings.
ContestDocument contest(int32_t startNum, int32_t groups, int classes) {
    ContestDocument doc;
    resetToDefaults(doc, "April 18, 2026");
    doc.settings.startNum = startNum;
    doc.settings.numGroups = groups;
    rebuildGroupLetters(doc);
    doc.classes.resize(static_cast<size_t>(classes));
    return doc;
}

void addContestant(ContestDocument& doc, int32_t number, const std::string& name) {
    doc.contestants[number] = Contestant{number, name, groupLetterOf(doc.settings, number)};
}

size_t occurrences(const std::string& text, const std::string& piece) {
    size_t count = 0;
    for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1))
        ++count;
    return count;
}

// Round -1 asks for the Group Assignments grid; 0 and up ask for Round Verification, with 0 shown
// as Round 1.
std::string groupReport(const ContestDocument& doc, int32_t round) {
    ReportText report;
    writeGroupAssignmentsReport(doc, round, report);
    return report.text();
}

// Walking up from the lowest 32-bit number would take billions of steps, so an empty contestant
// list must end the report after its headings.
TEST(GroupAssignments, NoContestantsMeansNoWalkWhateverTheStartNumber) {
    const ContestDocument doc = contest(std::numeric_limits<int32_t>::min(), 2, 2);
    EXPECT_EQ(groupReport(doc, -1),
              "             Group Assignments\n\n\t   A       B    \n\t------- ------- \n\t\n");
    EXPECT_EQ(groupReport(doc, 0),
              "Round 1 Verification Report\n\n    A    |    B    |\n---------|---------|\n\n");
}

// From 2147483645 in group A the walk passes the vacant 2147483646 in group B and ends at
// 2147483647, in group A again. One more step would overflow a signed 32-bit counter, so the end
// has to be noticed before the increment.
TEST(GroupAssignments, TheWalkStopsAtTheLargestNumberThereIs) {
    const int32_t top = std::numeric_limits<int32_t>::max();
    ContestDocument doc = contest(top - 2, 2, 1);
    addContestant(doc, top - 2, "First");
    addContestant(doc, top, "Last");
    storeScore(doc, top, 0).placingLetter = 'Q';
    EXPECT_EQ(groupReport(doc, -1),
              "             Group Assignments\n\n\t   A       B    \n\t------- ------- \n\t"
              "2147483645     ---   \n\t2147483647   \n");
    // Group A judges the only class in round 1; the last number is in group A too.
    EXPECT_EQ(groupReport(doc, 0),
              "Round 1 Verification Report\n\n    A    |    B    |\n---------|---------|\n"
              "  2147483645-  |   --- - |\n  2147483647-Q |\n");
}

// Number 101 is vacant and shows dashes under A, 102 falls under B, and 99 leaves no trace because
// the walk begins at the start number.
TEST(GroupAssignments, ANumberBelowTheStartIsNotWalked) {
    ContestDocument doc = contest(101, 2, 1);
    addContestant(doc, 99, "Below");
    addContestant(doc, 102, "Second");
    EXPECT_EQ(groupReport(doc, -1),
              "             Group Assignments\n\n\t   A       B    \n\t------- ------- \n\t"
              "  ---     102   \n\t\n");
}

TEST(RoundVerification, AGroupThatJudgesNothingShowsABlankLetter) {
    // A letter beyond the groups in use (left from an earlier group count) and a round outside
    // the table both leave the letter blank rather than show another class's placing.
    ContestDocument doc = contest(1, 2, 2);
    addContestant(doc, 1, "One");
    addContestant(doc, 2, "Two");
    doc.contestants[2].group = 'F';
    // Each class gets its own letter so that a wrong lookup is visible. In round index 1 group A
    // judges class index 1 and shows L. Wrapping around the two classes would give F the letter K
    // there, and would give A the letter L in round index 7.
    for (int32_t n : {1, 2})
        for (int32_t c : {0, 1})
            storeScore(doc, n, c).placingLetter = c == 0 ? 'K' : 'L';
    EXPECT_EQ(groupReport(doc, 1),
              "Round 2 Verification Report\n\n    A    |    B    |\n---------|---------|\n"
              "     1-L |     2-  |\n\n");
    EXPECT_EQ(groupReport(doc, 7),
              "Round 8 Verification Report\n\n    A    |    B    |\n---------|---------|\n"
              "     1-  |     2-  |\n\n");
}

TEST(GroupAssignments, ChangesNothingInTheContest) {
    ContestDocument doc = contest(101, 3, 3);
    addContestant(doc, 101, "One");
    addContestant(doc, 102, "");
    addContestant(doc, 105, "Five");
    // The copy is compared afterwards because looking up a vacant number, such as 103 or 104 here,
    // with a map's operator[] would insert it. The rounds start at -1, so both kinds of grid are
    // covered.
    const auto contestants = doc.contestants;
    for (int32_t round = -1; round < 3; ++round)
        groupReport(doc, round);
    EXPECT_EQ(doc.contestants, contestants);
    EXPECT_TRUE(doc.scores.empty());
}

TEST(GroupAssignments, TheWidestSpanAReadContestMayHoldIsQuick) {
    // The reader lets the numbers span 100000 plus 100 per contestant.
    ContestDocument doc = contest(101, 5, 10);
    for (int32_t i = 0; i < 2000; ++i)
        addContestant(doc, 101 + i * 150, "Member");
    addContestant(doc, 101 + 100000 + 100 * 2001, "Last");
    const auto start = std::chrono::steady_clock::now();
    const std::string verification = groupReport(doc, 3);
    const std::string assignments = groupReport(doc, -1);
    const auto spent = std::chrono::steady_clock::now() - start;
    EXPECT_LT(spent, std::chrono::seconds(2));
    // Every number without a contestant keeps its place as dashes.
    const size_t vacant = 100000 + 100 * 2001 + 1 - 2001;
    EXPECT_EQ(occurrences(assignments, "  ---   "), vacant);
    EXPECT_EQ(occurrences(verification, "   --- - |"), vacant);
}

TEST(RoundAssignments, NoClassesLeavesOnlyTheHeadings) {
    ReportText report;
    writeRoundAssignmentsReport(contest(101, 5, 0), report);
    EXPECT_EQ(report.text(),
              "Round Assignments Report\n\n"
              "  Class                                                      Round\n"
              "   No.       Description                                    |\n"
              "  ----- --------------------------------------------------  |\n");
}

}  // namespace
}  // namespace scoralis
