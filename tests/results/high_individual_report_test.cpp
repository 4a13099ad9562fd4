/*
 * Compares the complete text of the high individual report, so column widths and trailing spaces
 * matter. Each test builds a small contest, lets writeHighIndividualReport fill a ReportText and
 * checks the title, headings and ranked rows in one string. The cases sit at the extremes: nobody
 * scored, a limit that comes to zero, and a limit far above the number of contestants.
 */
#include "results/high_individual_report.h"

#include <gtest/gtest.h>

#include <limits>

#include "results_test_contest.h"

namespace scoralis {
namespace {

using testing::addContestant;
using testing::addTeam;
using testing::contestWithClasses;
using testing::setScores;

const char* const kHeadings =
    "Place  Contestant Name                 Team Name                       Score    Tie "
    "Breakers\n"
    "---------------------------------------------------------------------------------------------"
    "\n";

TEST(HighIndividualReport, NoScoresGivesTheHeadingsOnly) {
    ContestDocument doc = contestWithClasses({{}});
    // The false keeps Ann out of the score map, so there is no record to rank even though she has
    // a name.
    addContestant(doc, 101, "Ann", false);
    ReportText report;
    writeHighIndividualReport(doc, ReportKind::Overall, 20, false, "", {0}, report);
    EXPECT_EQ(report.text(), std::string("High Individual Overall \n\n") + kHeadings);
}

TEST(HighIndividualReport, ACountOfZeroListsTheFirstRecordOnlyWhenNamed) {
    ContestDocument doc = contestWithClasses({{}});
    addContestant(doc, 101, "");
    setScores(doc, 101, 0, 50);
    addContestant(doc, 102, "Bob");
    setScores(doc, 102, 0, 40);
    ReportText report;
    // The top record has no name and is left out, and Bob is not moved up to take its place.
    writeHighIndividualReport(doc, ReportKind::Placings, 0, false, "T", {0}, report);
    EXPECT_EQ(report.text(), std::string("High Individual Placings T\n\n") + kHeadings);

    // Percent of 9 named at 10 % is 0: only the top record, here named.
    doc.contestants[101].name = "Ann";
    // Seven more names bring the total to nine, and 10 % of that is 0.9, cut to 0.
    for (int32_t n = 103; n < 110; ++n)
        addContestant(doc, n, "Other");
    // The report object is used a second time and must hold only the new text, so the writer has
    // to replace what was there.
    writeHighIndividualReport(doc, ReportKind::Placings, 10, true, "", {0}, report);
    EXPECT_EQ(report.text(), std::string("High Individual Placings \n\n") + kHeadings +
                                 "    1  Ann                                                      "
                                 "          50\n");
}

TEST(HighIndividualReport, HugeCountsListEveryNamedContestant) {
    ContestDocument doc = contestWithClasses({{}});
    for (int32_t n = 101; n <= 103; ++n) {
        addContestant(doc, n, "C" + std::to_string(n));
        // Scores of 1, 2 and 3 rise with the number, so the ranking has to reverse the order of
        // entry.
        setScores(doc, n, 0, n - 100);
    }
    addTeam(doc, "Team", "", {103, 101});
    ReportText report;
    // This percentage of three names is about 64 million, so the listing has to stop at the last
    // record, not at the limit.
    writeHighIndividualReport(doc, ReportKind::Overall, std::numeric_limits<int32_t>::max(), true,
                              "", {0}, report);
    EXPECT_EQ(report.text(),
              std::string("High Individual Overall \n\n") + kHeadings +
                  "    1  C103                            Team                                3\n"
                  "    2  C102                                                                2\n"
                  "    3  C101                            Team                                1\n");
}

}  // namespace
}  // namespace scoralis
