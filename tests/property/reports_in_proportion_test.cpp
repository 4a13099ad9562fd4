// No report writes more than 64 bytes per byte of its contest file plus 64 MB: the products that
// could explode (reasons groups by reasons classes, classes by rounds, teams by classes, the spread
// of the numbers) are held down at reading, and the contests at those limits stay in proportion.
#include <gtest/gtest.h>

#include "file/contest_reader.h"
#include "property/property_inputs.h"
#include "reports/report_catalog.h"

namespace scoralis {
namespace {

constexpr const char* kToday = "March 05, 2009";

// Every report, with its sample arguments too; the name of the first one out of bounds, or "".
std::string firstReportOutOfProportion(const ContestDocument& doc, size_t fileBytes) {
    const size_t bound = 64 * fileBytes + (size_t{64} << 20);
    for (const ReportEntry& entry : reportCatalog().entries()) {
        std::vector<ReportArgs> runs{ReportArgs{}};
        if (entry.sampleArgs)
            for (const ReportArgs& args : entry.sampleArgs(doc))
                runs.push_back(args);
        for (const ReportArgs& args : runs) {
            ReportText report;
            (void)entry.run(doc, args, report);
            if (report.text().size() > bound)
                return entry.name + " wrote " + std::to_string(report.text().size());
        }
    }
    return {};
}

// A contest file of the given shape: every class a reasons class, one-member teams.
std::string shapedContest(int reasonsGroups, int teams, int slots, int classes, int startNum = 101,
                          int categories = 1, int firstNumber = 101) {
    std::string s = "contestName:\tX\r\ndivisionName:\tY\r\ncontestDate:\tZ\r\nstartNum:\t" +
                    std::to_string(startNum) + "\r\nnumPerTeam:\t" + std::to_string(slots) +
                    "\r\nnumToScore:\t1\r\nreportPercent:\t0\r\nnumToReport:\t20\r\n"
                    "numGroups:\t26\r\ntotalNumPerTeam:\t" +
                    std::to_string(slots) + "\r\nnumReasonsGroups:\t" +
                    std::to_string(reasonsGroups) + "\r\ncategories:";
    for (int c = 0; c < categories; ++c)
        s += "\tc";
    s += "\r\n~~~~~Classes~~~~~\r\n" + std::to_string(classes) + "\r\n";
    for (int c = 0; c < classes; ++c)
        s += "c\tYes\tYes\tA\t3,2,1\t0\r\n";
    const int people = teams * slots;
    s += "~~~~~Contestants~~~~~\r\n" + std::to_string(people) + "\r\n";
    for (int i = 0; i < people; ++i)
        s += std::to_string(firstNumber + i) + "\tN\t" + std::to_string(i % reasonsGroups) + "\t" +
             std::to_string(i / reasonsGroups) + "\r\n";
    s += "~~~~~Teams~~~~~\r\n" + std::to_string(teams) + "\r\n";
    for (int t = 0; t < teams; ++t) {
        s += "T" + std::to_string(t) + "\tC";
        for (int k = 0; k < slots; ++k)
            s += "\t" + std::to_string(firstNumber + t * slots + k);
        s += "\r\n";
    }
    s += "~~~~~Scores~~~~~\r\n" + std::to_string(people * classes) + "\r\n";
    for (int i = 0; i < people; ++i)
        for (int c = 0; c < classes; ++c)
            s += std::to_string(firstNumber + i) + "\t" + std::to_string(c) + "\tB\t49\t40\t30\r\n";
    return s;
}

TEST(ReportsInProportion, EveryCorpusFileThatReads) {
    for (const auto& file : testing::corpusContestFiles()) {
        SCOPED_TRACE(file.name);
        ContestDocument doc;
        if (!parseContest(file.bytes, doc, kToday)) {
            EXPECT_EQ(firstReportOutOfProportion(doc, file.bytes.size()), "");
        }
    }
}

// The shapes that blew up, and the largest of each that is still read.
TEST(ReportsInProportion, ContestsAtTheLimitsAreReadAndThoseBeyondRefused) {
    const struct {
        const char* what;
        std::string file;
        bool read;
    } cases[] = {
        {"100000 reasons groups, 40 one-slot teams, 200 reasons classes",
         shapedContest(100000, 40, 1, 200), false},
        {"100 reasons groups, 40 one-slot teams, 2000 reasons classes",
         shapedContest(100, 40, 1, 2000), true},
        {"100 reasons groups, 40 teams of 1000, one class", shapedContest(100, 40, 1000, 1), true},
        {"2000 classes in all 26 rounds, no contestants", shapedContest(1, 0, 1, 2000), true},
        {"1000 categories", shapedContest(1, 1, 1, 1, 101, 1000), true},
        {"a team 4000000 above the start", shapedContest(1, 1, 4, 1, 1, 1, 3999998), true},
        {"a team 5000000 above the start", shapedContest(1, 1, 4, 1, 1, 1, 5000000), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ContestDocument doc;
        const auto failure = parseContest(c.file, doc, kToday);
        ASSERT_EQ(!failure, c.read) << (failure ? failure->text : "read");
        if (failure)
            EXPECT_EQ(failure->text, "Illegal or corrupt data file.");
        else
            EXPECT_EQ(firstReportOutOfProportion(doc, c.file.size()), "");
    }
}

}  // namespace
}  // namespace scoralis
