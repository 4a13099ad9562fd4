/*
 * Checks how report options become a report. Options go to runCustomReport, and its text is
 * compared with what the individual or team report writer gives for explicit arguments, so the
 * layout itself is not tested here. Wrong usage must return an error and leave earlier report text
 * alone. readCountText is also tested on its own.
 */
#include "results/custom_report_options.h"

#include <gtest/gtest.h>

#include "results/high_individual_report.h"
#include "results/high_team_report.h"
#include "results_test_contest.h"

namespace scoralis {
namespace {

using testing::addContestant;
using testing::addTeam;
using testing::contestWithClasses;
using testing::setScores;

// Keys and flags keep their leading dashes; options with a value go in the map, bare switches such
// as --team in the set.
ReportArgs argsOf(std::map<std::string, std::string> values, std::set<std::string> flags = {}) {
    ReportArgs args;
    args.values = std::move(values);
    args.flags = std::move(flags);
    return args;
}

// Classes 0 and 2 are Beef (category 0), class 1 Swine; class 0 has reasons.
ContestDocument customContest() {
    ContestDocument doc =
        contestWithClasses({{true, false, 0}, {false, false, 1}, {false, true, 0}});
    // On this contest, 1 is the count expected wherever a case gives no --count.
    doc.settings.numToReport = 1;
    doc.settings.numPerTeam = 1;
    doc.settings.totalNumPerTeam = 1;
    doc.settings.numToScore = 1;
    // The leader depends on the classes chosen: over all three Bob has 220 to Ann's 185, but over
    // class 1 alone Ann leads 50 to 35.
    addContestant(doc, 101, "Ann");
    setScores(doc, 101, 0, 40, 45);
    setScores(doc, 101, 1, 50);
    setScores(doc, 101, 2, 30, 0, 20);
    addContestant(doc, 102, "Bob");
    setScores(doc, 102, 0, 45, 45);
    setScores(doc, 102, 1, 35);
    setScores(doc, 102, 2, 50, 0, 45);
    addTeam(doc, "A Team", "", {101});
    addTeam(doc, "B Team", "", {102});
    return doc;
}

// Expected text comes from the writer itself, given options already resolved: class indexes here
// count from 0, while --classes counts from 1.
std::string individual(const ContestDocument& doc, ReportKind kind, int32_t count, bool percent,
                       const std::string& title, const std::vector<int32_t>& classes) {
    ReportText report;
    writeHighIndividualReport(doc, kind, count, percent, title, classes, report);
    return report.text();
}

std::string team(const ContestDocument& doc, ReportKind kind, int32_t count, bool percent,
                 const std::string& title, const std::vector<int32_t>& classes) {
    ReportText report;
    writeHighTeamReport(doc, kind, count, percent, title, classes, report);
    return report.text();
}

// Swine is class index 1 and --classes 3,1 adds indexes 2 and 0, so the expected selection is {0,
// 1, 2}. The count 4294967295 fits 32 unsigned bits and becomes -1 when taken as signed.
TEST(CustomReport, OptionsRunTheReportTheDialogWould) {
    ContestDocument doc = customContest();
    // Cases without a percent flag expect percentages because of this setting, and --no-percent
    // has to override it.
    doc.settings.reportPercent = true;
    const std::string longTitle(600, 't');
    struct Case {
        const char* what;
        ReportArgs args;
        std::string expected;
    } cases[] = {
        {"defaults: Overall, no class, numToReport, reportPercent, no title", argsOf({}),
         individual(doc, ReportKind::Overall, 1, true, "", {})},
        {"a category selects its classes and titles the report", argsOf({{"--category", "Beef"}}),
         individual(doc, ReportKind::Overall, 1, true, "Beef", {0, 2})},
        {"the title overrides the category's",
         argsOf({{"--category", "Swine"}, {"--title", "Hogs"}}),
         individual(doc, ReportKind::Overall, 1, true, "Hogs", {1})},
        {"classes add to the category, in ascending order",
         argsOf({{"--category", "Swine"}, {"--classes", "3,1"}}),
         individual(doc, ReportKind::Overall, 1, true, "Swine", {0, 1, 2})},
        {"kind, count and percent",
         argsOf({{"--kind", "questions"}, {"--count", "2"}}, {"--no-percent"}),
         individual(doc, ReportKind::Questions, 2, false, "", {})},
        {"placings", argsOf({{"--kind", "placings"}, {"--classes", "2"}}, {"--percent"}),
         individual(doc, ReportKind::Placings, 1, true, "", {1})},
        {"a count that is not a number reads as 0", argsOf({{"--count", "abc"}}),
         individual(doc, ReportKind::Overall, 0, true, "", {})},
        {"a negative count reads as 0", argsOf({{"--count", "-5"}}),
         individual(doc, ReportKind::Overall, 0, true, "", {})},
        {"an unsigned count above the signed range wraps", argsOf({{"--count", "4294967295"}}),
         individual(doc, ReportKind::Overall, -1, true, "", {})},
        {"the team report", argsOf({{"--kind", "reasons"}, {"--classes", "1,2,3"}}, {"--team"}),
         team(doc, ReportKind::Reasons, 1, true, "", {0, 1, 2})},
        {"the title is cut as the box cuts it", argsOf({{"--title", longTitle}}),
         individual(doc, ReportKind::Overall, 1, true, std::string(498, 't'), {})},
    };
    for (const auto& c : cases) {
        ReportText report;
        EXPECT_EQ(runCustomReport(doc, c.args, report), std::nullopt) << c.what;
        EXPECT_EQ(report.text(), c.expected) << c.what;
    }
}

TEST(CustomReport, UsageErrorsLeaveTheReportAsItWas) {
    const ContestDocument doc = customContest();
    // The three classes are numbered from 1, so 0 and 4 fall just outside. One bad item refuses
    // the whole list, and the two percent flags exclude each other.
    const ReportArgs bad[] = {
        argsOf({{"--kind", "total"}}),    argsOf({{"--category", "Goats"}}),
        argsOf({{"--category", "beef"}}),  // names match exactly
        argsOf({{"--classes", "0"}}),     argsOf({{"--classes", "4"}}),
        argsOf({{"--classes", "1,,2"}}),  argsOf({{"--classes", "1,x"}}),
        argsOf({{"--classes", ""}}),      argsOf({}, {"--percent", "--no-percent"}),
    };
    for (const auto& args : bad) {
        ReportText report;
        // With text already present, both an added line and a cleared report would show up as a
        // difference.
        report.replace("before\n");
        EXPECT_NE(runCustomReport(doc, args, report), std::nullopt);
        EXPECT_EQ(report.text(), "before\n");
    }
}

TEST(CustomReport, OnlyTheFirstFiftySelectedClassesCount) {
    std::vector<testing::ClassShape> classes(60);
    ContestDocument doc = contestWithClasses(classes);
    addContestant(doc, 101, "Ann");
    std::string all;
    for (int32_t c = 0; c < 60; ++c) {
        // One point per class makes the placings total equal the number of classes counted.
        setScores(doc, 101, c, 1);
        // Gives 60,59,...,1, yet the expected selection is indexes 0 to 49: the lowest fifty, not
        // the first fifty typed.
        all += (c ? "," : "") + std::to_string(60 - c);
    }
    ReportText report;
    ASSERT_EQ(runCustomReport(doc, argsOf({{"--classes", all}, {"--kind", "placings"}}), report),
              std::nullopt);
    std::vector<int32_t> first50;
    for (int32_t c = 0; c < 50; ++c)
        first50.push_back(c);
    EXPECT_EQ(report.text(), individual(doc, ReportKind::Placings, 20, false, "", first50));
    // Checks the total directly: counting all sixty classes would give 60.
    EXPECT_NE(report.text().find("   50\n"), std::string::npos);
}

TEST(CustomReport, NoCategoriesOffersNone) {
    ContestDocument doc = customContest();
    // The classes keep their category numbers, so with the list gone the name none still selects
    // category 0, indexes 0 and 2, and becomes the title.
    doc.categories.clear();
    ReportText report;
    ASSERT_EQ(runCustomReport(doc, argsOf({{"--category", "none"}}), report), std::nullopt);
    EXPECT_EQ(report.text(), individual(doc, ReportKind::Overall, 1, false, "none", {0, 2}));
}

TEST(ReadCountText, AsTheDialogReadsItsBox) {
    // A space, sign or letter makes the whole text read as 0. 2147483648 is 2^31 and wraps to the
    // lowest int32_t, but past 32 bits the result is 0 rather than the low bits, which are not
    // zero for 99999999999999999999.
    const std::pair<const char*, int32_t> cases[] = {
        {"20", 20},
        {"", 0},
        {"0", 0},
        {"007", 7},
        {" 5", 0},
        {"5 ", 0},
        {"+5", 0},
        {"-5", 0},
        {"12abc", 0},
        {"2147483647", 2147483647},
        {"2147483648", std::numeric_limits<int32_t>::min()},
        {"4294967296", 0},
        {"99999999999999999999", 0},
    };
    for (const auto& [text, count] : cases)
        EXPECT_EQ(readCountText(text), count) << text;
}

}  // namespace
}  // namespace scoralis
