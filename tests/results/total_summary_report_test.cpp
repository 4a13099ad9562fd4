/*
 * Compares the total summary report with its full expected text, so every space and blank line
 * counts. The contests include a class whose category number points past the category list, and
 * the tests follow what becomes of it in the headings, the contestant and team lines and the
 * averages. The headings are checked first by themselves and then as part of the whole report,
 * where they appear twice.
 */
#include "results/total_summary_report.h"

#include <gtest/gtest.h>

#include "results_test_contest.h"

namespace scoralis {
namespace {

using testing::addContestant;
using testing::addTeam;
using testing::contestWithClasses;
using testing::setScores;

TEST(SummaryHeadings, OnlyClassesOfExistingCategoriesAppear) {
    // Beef: a reasons class and a placing-only class; Swine has none; the third class names a
    // category that does not exist.
    const ContestDocument doc =
        contestWithClasses({{true, false, 0}, {false, false, 0}, {true, true, 5}});
    ReportText report;
    report.clear();
    writeSummaryHeadings(doc, report);
    // The first 26 columns belong to the contestant's number and name; the class columns start
    // after them.
    const std::string blanks(26, ' '), hyphens(26, '-');
    EXPECT_EQ(report.text(), "\n" + blanks + "\n" + blanks + "          Beef     |\n" + blanks +
                                 "  1 RS  2  TP  Tot |  PLC Overall\n" + hyphens +
                                 " -- -- -- --- -----| ---- -----\n");
}

TEST(TotalSummary, AClassOfNoCategoryIsShownNowhere) {
    ContestDocument doc = contestWithClasses({{false, false, 0}, {false, false, 7}});
    doc.settings.numPerTeam = 1;
    doc.settings.totalNumPerTeam = 1;
    addContestant(doc, 101, "Ann");
    setScores(doc, 101, 0, 44);
    // This 50 must turn up in no column or total: Ann's overall stays 44, not 94.
    setScores(doc, 101, 1, 50);
    addTeam(doc, "Solo", "", {101});
    ReportText report;
    writeTotalSummaryReport(doc, report);
    const std::string blanks(26, ' '), hyphens(26, '-'), rule(150, '-');
    const std::string headings = "\n" + blanks + "\n" + blanks + "    Beef     |\n" + blanks +
                                 "  1  TP  Tot |  PLC Overall\n" + hyphens +
                                 " -- --- -----| ---- -----\n";
    // The single score of 44 reaches 40 but neither 45 nor 50, so the first two percentages are 0.
    // The last one covers every score and is printed as 99.
    EXPECT_EQ(report.text(), "Total Summary Report\n\n\n" + headings +
                                 "  101 Ann                  44  44    44|   44    44\n" + rule +
                                 "\n"
                                 "   Solo                        44    44    44    44\n\n"
                                 "\n\n" +
                                 rule + headings +
                                 "   Average Score           44  44    44|   44    44\n"
                                 "\n   Percent 50s              0           \n"
                                 "\n   Percent 45 and above     0           \n"
                                 "\n   Percent 40 and above    99           \n" +
                                 rule + "\n");
    // Running it again gives the same text.
    ReportText again;
    writeTotalSummaryReport(doc, again);
    EXPECT_EQ(again.text(), report.text());
}

}  // namespace
}  // namespace scoralis
