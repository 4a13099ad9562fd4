// The admin reports over many random contests: every report runs, and the lists hold exactly
// the contestants they are meant to.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "reports/contestant_report.h"
#include "reports/groups_and_rounds.h"
#include "reports/report_catalog.h"
#include "reports/verify_questions_report.h"
#include "reports/verify_scores_report.h"
#include "reports/zero_reports.h"
#include "support/random_contest.h"

namespace scoralis {
namespace {

// Keys looked up in the report catalog; a name missing there stops the test.
const char* const kAdminReports[] = {
    "classes",
    "official-placings",
    "teams",
    "contestants",
    "group-assignments",
    "round-assignments",
    "round-verification",
    "verify-letter-scores",
    "verify-placings-by-team",
    "verify-questions-scores",
    "reasons-scores-by-team",
    "zero-scores",
    "zero-reasons",
    "zero-questions",
};

size_t lineCount(const std::string& text) {
    // Counts line ends, so text after the last one is not counted as a line.
    return static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
}

// Lines that start with a contestant number, its first digit or sign within the five columns
// after `lead` blanks (rules and headings start otherwise).
size_t numberedLines(const std::string& text, size_t lead) {
    size_t count = 0;
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find('\n', start);
        // A last line without a line end is still examined; start then moves past the text and
        // ends the loop.
        if (end == std::string::npos)
            end = text.size();
        const std::string line = text.substr(start, end - start);
        size_t at = line.find_first_not_of(' ');
        // With a lead of 5 the first character may stand in columns 5 to 9, counted from 0, which
        // allows for right-aligned numbers of different length.
        if (at != std::string::npos && at >= lead && at < lead + 5) {
            if (line[at] == '-')
                ++at;
            // The cast matters because isdigit is undefined for negative values other than EOF,
            // which a plain char may hold.
            if (at < line.size() && std::isdigit(static_cast<unsigned char>(line[at])))
                ++count;
        }
        start = end + 1;
    }
    return count;
}

TEST(AdminReportsRandom, EveryReportRunsAndListsWhomItShould) {
    // The seed goes into most failure messages, so that a failing contest can be built again.
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        const ContestDocument doc = testing::randomContest(seed);
        for (const char* name : kAdminReports) {
            const ReportEntry* entry = reportCatalog().find(name);
            ASSERT_NE(entry, nullptr) << name;
            // A report without sample arguments runs once with default ones; otherwise the samples
            // made for this contest replace that run.
            std::vector<ReportArgs> runs{ReportArgs{}};
            if (entry->sampleArgs)
                runs = entry->sampleArgs(doc);
            for (const ReportArgs& args : runs) {
                ReportText report;
                EXPECT_EQ(entry->run(doc, args, report), std::nullopt) << name << " seed " << seed;
                EXPECT_FALSE(report.text().empty()) << name << " seed " << seed;
            }
        }

        // The expected counts are worked out straight from the document, independently of the
        // report writers. Vacant slots have no name and count nowhere.
        size_t named = 0, inGroups = 0, zeroPlacing = 0;
        for (const auto& [number, person] : doc.contestants) {
            if (person.name.empty())
                continue;
            ++named;
            // With four groups the letters A to D qualify; a contestant with another letter is
            // left out of the scores list.
            if (person.group >= 'A' && person.group < 'A' + doc.settings.numGroups)
                ++inGroups;
            for (size_t c = 0; c < doc.classes.size(); ++c)
                if (scoreOf(doc, number, static_cast<int32_t>(c)).placingScore == 0) {
                    ++zeroPlacing;
                    // One zero is enough: the report lists a contestant once, however many classes
                    // have a zero placing score.
                    break;
                }
        }
        // The same object serves all the writers below, so the counts hold only if each writer
        // replaces the earlier text.
        ReportText report;
        writeContestantReport(doc, report);
        EXPECT_EQ(numberedLines(report.text(), 5), named) << "seed " << seed;
        writeVerifyScoresReport(doc, report);
        EXPECT_EQ(numberedLines(report.text(), 0), inGroups) << "seed " << seed;
        writeVerifyQuestionsReport(doc, report);
        EXPECT_EQ(numberedLines(report.text(), 0), named) << "seed " << seed;
        writeZeroScoresReport(doc, report);
        EXPECT_EQ(numberedLines(report.text(), 0), zeroPlacing) << "seed " << seed;

        // One cell per number from startNum to the highest, numGroups to a line.
        if (!doc.contestants.empty()) {
            const int64_t last = doc.contestants.rbegin()->first;
            // Numbers missing in between still take a cell. If even the highest number lies below
            // startNum there are no cells, and the maximum keeps the count from going negative.
            const int64_t cells = std::max<int64_t>(0, last - doc.settings.startNum + 1);
            const int64_t groups = doc.settings.numGroups;
            // Four heading lines, one line end per full row and one to close.
            const auto lines = static_cast<size_t>(5 + cells / groups);
            writeGroupAssignmentsReport(doc, -1, report);
            EXPECT_EQ(lineCount(report.text()), lines) << "seed " << seed;
            if (!doc.classes.empty()) {
                // Passing a class index may change what the cells show, but not the number of
                // lines.
                writeGroupAssignmentsReport(doc, 0, report);
                EXPECT_EQ(lineCount(report.text()), lines) << "seed " << seed;
            }
        }
    }
}

}  // namespace
}  // namespace scoralis
