// The admin and verification reports on documents only memory can hold, and their batch tool
// entries.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <limits>
#include <string>

#include "file/contest_reader.h"
#include "reports/classes_report.h"
#include "reports/reasons_scores_by_team_report.h"
#include "reports/report_catalog.h"
#include "reports/verify_scores_report.h"
#include "support/fake_services.h"

namespace scoralis {
namespace {

ContestDocument emptyContest() {
    ContestDocument doc;
    resetToDefaults(doc, "April 18, 2026");
    return doc;
}

// With one category the sole valid index is 0. Steers keeps its default category and shows Beef,
// while 4 lies past the end of the list and -1 before its start; both must give blanks of the same
// width.
TEST(ClassesReport, AClassWithoutItsCategoryShowsNone) {
    ContestDocument doc = emptyContest();
    doc.categories = {"Beef"};
    doc.classes.resize(3);
    doc.classes[0].name = "Steers";
    doc.classes[1].name = "Gone";
    doc.classes[1].category = 4;
    doc.classes[2].name = "Negative";
    doc.classes[2].category = -1;
    ReportText report;
    writeClassesReport(doc, false, report);
    // The first dash followed by a newline ends the rule under the headings, so skipping these two
    // characters leaves just the class rows to compare.
    const std::string rows = report.text().substr(report.text().find("-\n") + 2);
    EXPECT_EQ(rows,
              "       1   Steers                                               Beef           \n"
              "       2   Gone                                                                \n"
              "       3   Negative                                                            \n");
}

// The leftover text and the second run both show that the writer replaces the buffer instead of
// adding to it. A backward search from position 0 can match at the start alone, so the last check
// is a prefix test.
TEST(ClassesReport, EachRunReplacesTheLastReport) {
    ContestDocument doc = emptyContest();
    doc.classes.resize(1);
    ReportText report;
    report.append("left over\n");
    writeClassesReport(doc, true, report);
    const std::string first = report.text();
    writeClassesReport(doc, true, report);
    EXPECT_EQ(report.text(), first);
    EXPECT_EQ(first.rfind("     Official Placings Report\n\n\n", 0), 0u);
}

// Two scores of 2147483647 add up to 4294967294. A signed 32-bit sum would overflow, which is
// undefined behaviour in C++, and could not print this total.
TEST(ReasonsScoresByTeam, ATotalBeyondThirtyTwoBitsIsPrintedWhole) {
    ContestDocument doc = emptyContest();
    doc.classes.resize(2);
    doc.classes[0].hasReasons = true;
    doc.classes[1].hasReasons = true;
    doc.contestants[101] = Contestant{101, "Big", 'A'};
    doc.teams["T"] = Team{"T", "C", {101, 0, 0, 0}};
    for (int32_t c : {0, 1})
        storeScore(doc, 101, c).reasonsScore = std::numeric_limits<int32_t>::max();
    ReportText report;
    writeReasonsScoresByTeamReport(doc, report);
    EXPECT_NE(
        report.text().find("  101 Big                  | 2147483647 | 2147483647 | 4294967294\n"),
        std::string::npos)
        << report.text();
}

TEST(VerifyScores, GroupCountsOnlyMemoryCanHoldListNobody) {
    for (int32_t groups : {0, -3}) {
        ContestDocument doc = emptyContest();
        doc.settings.numGroups = groups;
        doc.classes.resize(1);
        // The contestant is there so that the empty list must come from the group count; with
        // nobody in the document the test would pass for the wrong reason.
        doc.contestants[101] = Contestant{101, "Someone", 'A'};
        ReportText report;
        writeVerifyScoresReport(doc, report);
        EXPECT_EQ(report.text(),
                  "Verify Scores Report\n\n                             |  1 \n"
                  "----------------------------------\n");
    }
}

const std::string kSample = std::string(SCORALIS_SOURCE_DIR) + "/examples/sample-contest.scl";

ContestDocument sampleContest() {
    ContestDocument doc;
    const auto failure = parseContest(testing::readFileBytes(kSample), doc, "April 18, 2026");
    // A fatal ASSERT needs a void function, so this one records the failure and still returns the
    // document; the calling test then goes on with whatever was read.
    EXPECT_FALSE(failure.has_value());
    return doc;
}

TEST(AdminCatalog, EveryReportRunsOnTheSample) {
    const ContestDocument doc = sampleContest();
    struct Case {
        const char* name;
        const char* title;  // the first line the report writes
    } cases[] = {
        {"classes", "     Classes Report"},
        {"official-placings", "     Official Placings Report"},
        {"teams", "     Teams and Contestants - 82 Contestants - 20 Teams"},
        {"contestants", "     Contestant Report - 82 Contestants - 20 Teams"},
        {"group-assignments", "             Group Assignments"},
        {"round-assignments", "Round Assignments Report"},
        {"round-verification", "Round 1 Verification Report"},
        {"verify-letter-scores", "Verify Scores Report"},
        {"verify-placings-by-team", "Verify Placings Report"},
        {"verify-questions-scores", "Verify Questions Scores Report"},
        {"reasons-scores-by-team", "Reasons Scores By Team Report"},
        {"zero-scores", "Zero Scores Report"},
        {"zero-reasons", "Zero Reasons Report"},
        {"zero-questions", "Zero Questions Report"},
    };
    for (const auto& c : cases) {
        const ReportEntry* entry = reportCatalog().find(c.name);
        ASSERT_NE(entry, nullptr) << c.name;
        ReportArgs args;
        // Where an entry offers sample arguments, the first is used: round-verification gets round
        // 1, hence its title above. Entries without samples run on empty arguments. The emptiness
        // check protects front(), which is undefined on an empty container.
        if (entry->sampleArgs) {
            const auto samples = entry->sampleArgs(doc);
            ASSERT_FALSE(samples.empty()) << c.name;
            args = samples.front();
        }
        ReportText report;
        EXPECT_EQ(entry->run(doc, args, report), std::nullopt) << c.name;
        const std::string& text = report.text();
        EXPECT_EQ(text.substr(0, text.find('\n')), c.title) << c.name;
    }
}

TEST(AdminCatalog, RoundVerificationTakesARoundFromOneToTheClassCount) {
    const ContestDocument doc = sampleContest();
    const ReportEntry* entry = reportCatalog().find("round-verification");
    ASSERT_NE(entry, nullptr);
    std::vector<std::string> sampled;
    for (const ReportArgs& args : entry->sampleArgs(doc))
        sampled.push_back(*args.value("--round"));
    EXPECT_EQ(sampled, (std::vector<std::string>{"1", "5", "10"}));
    // Both ends of the range are tried along with the number just outside each. The whole text
    // must be a number, so 2x is refused instead of read as 2, and the twenty-digit value is too
    // large even for an unsigned 64-bit integer.
    struct Case {
        const char* round;  // nullptr: not given
        bool accepted;
    } cases[] = {{"1", true},     {"10", true},  {"0", false},
                 {"11", false},   {"-1", false}, {"x", false},
                 {"", false},     {"2x", false}, {"99999999999999999999", false},
                 {nullptr, false}};
    for (const auto& c : cases) {
        ReportArgs args;
        // A missing option and an empty value are separate cases: nullptr leaves the key out of
        // the map, while an empty string stores it.
        if (c.round)
            args.values["--round"] = c.round;
        ReportText report;
        const auto error = entry->run(doc, args, report);
        EXPECT_EQ(!error.has_value(), c.accepted) << (c.round ? c.round : "(none)");
        // The buffer is new on each pass and keeps its welcome text if the argument is checked
        // before anything is written.
        if (error) {
            EXPECT_TRUE(report.isWelcome()) << "a refused run leaves the buffer";
        }
    }
    // The option counts rounds from 1, as the title does, so 10 gives Round 10 and not Round 11.
    ReportArgs tenth;
    tenth.values["--round"] = "10";
    ReportText report;
    entry->run(doc, tenth, report);
    EXPECT_EQ(report.text().rfind("Round 10 Verification Report\n\n", 0), 0u);
}

TEST(AdminCatalog, RoundVerificationOutOfRangeIsAUsageError) {
    testing::TempDir dir;
    // The shell discards standard output and sends standard error to the temporary file, so the
    // usage text can be compared whole and an extra line would fail the test.
    const std::string command = std::string(SCORALIS_CLI) + " report round-verification " +
                                kSample + " --round 11 >/dev/null 2>" + dir.file("err");
    const int status = std::system(command.c_str());
    // The exit code has a meaning after a normal exit alone; a process ended by a signal has none.
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
    EXPECT_EQ(testing::readFileBytes(dir.file("err")),
              "usage: scoralis-cli report round-verification [--round N] CONTEST.scl (--round must "
              "be a whole number from 1 to 10)\n");
}

}  // namespace
}  // namespace scoralis
