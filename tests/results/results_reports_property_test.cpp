// Every results report over random contests: it runs, gives the same text twice and changes
// nothing in the contest.
#include <gtest/gtest.h>

#include "file/contest_writer.h"
#include "reports/report_catalog.h"
#include "results/high_individual_report.h"
#include "results/individual_ranking.h"
#include "support/random_contest.h"

namespace scoralis {
namespace {

const char* const kResultsReports[] = {
    "tie-breakers",
    "high-individual-overall",
    "high-individual-placings",
    "high-individual-reasons",
    "high-individual-questions",
    "high-team-overall",
    "high-team-placings",
    "high-team-reasons",
    "high-team-questions",
    "total-summary",
    "custom",
};

TEST(ResultsReports, RandomContestsRunTwiceAlikeAndChangeNothing) {
    for (uint32_t seed = 1; seed <= 150; ++seed) {
        const ContestDocument doc = testing::randomContest(seed);
        ContestDocument copy = doc;
        // The contest is formatted from a copy, so the document handed to the reports is not the
        // one given to the writer.
        const std::string before = formatContest(copy);
        for (const char* name : kResultsReports) {
            const ReportEntry* entry = reportCatalog().find(name);
            ASSERT_NE(entry, nullptr) << name;
            // The first run uses default arguments. Reports that offer sample arguments are run
            // once more for each sample, so their options are covered too.
            std::vector<ReportArgs> runs{ReportArgs{}};
            if (entry->sampleArgs) {
                const auto samples = entry->sampleArgs(doc);
                runs.insert(runs.end(), samples.begin(), samples.end());
            }
            for (const ReportArgs& args : runs) {
                // Two separate texts, so that the second run cannot lean on what the first one
                // wrote.
                ReportText first, second;
                ASSERT_EQ(entry->run(doc, args, first), std::nullopt) << name << " seed " << seed;
                ASSERT_EQ(entry->run(doc, args, second), std::nullopt);
                EXPECT_EQ(first.text(), second.text()) << name << " seed " << seed;
                EXPECT_FALSE(first.text().empty()) << name;
            }
        }
        // Taking a fresh copy of doc after all the runs brings over whatever a report might have
        // changed; its formatted text must still equal the one taken before them.
        copy = doc;
        EXPECT_EQ(formatContest(copy), before) << "seed " << seed;
    }
}

// The listed lines come in ranking order: scores never rise down the list, and every named
// contestant with scores is listed once when the count allows it.
TEST(ResultsReports, HighIndividualListsNamedContestantsInScoreOrder) {
    for (uint32_t seed = 1; seed <= 150; ++seed) {
        const ContestDocument doc = testing::randomContest(seed);
        std::vector<int32_t> every;
        for (size_t c = 0; c < doc.classes.size(); ++c)
            every.push_back(static_cast<int32_t>(c));
        // The ranking also holds contestants whose name is empty, and the report leaves those out,
        // so only the named ones are expected as lines.
        int32_t named = 0;
        for (const auto& r : rankIndividuals(doc, ReportKind::Reasons, every))
            if (!contestantName(doc, r.number).empty())
                ++named;
        ReportText report;
        // The count is far above the size of the contest, so it does not cut the list short.
        writeHighIndividualReport(doc, ReportKind::Reasons, 1000000, false, "", every, report);
        const std::string& text = report.text();
        size_t at = text.find("----\n");
        ASSERT_NE(at, std::string::npos);
        // Skips the five characters of the marker, four hyphens and the newline, to land on the
        // first listed line.
        at += 5;
        int32_t lines = 0, last = std::numeric_limits<int32_t>::max();
        while (at < text.size()) {
            const size_t end = text.find('\n', at);
            const std::string line = text.substr(at, end - at);
            ++lines;
            // Places run 1, 2, 3 without gaps or repeats, even where scores are equal.
            EXPECT_EQ(std::stoi(line.substr(0, 5)), lines) << "seed " << seed;
            // The score starts at column 71: a place of 5, two spaces, a text of 30, two spaces,
            // another text of 30 and two spaces come before it.
            const int32_t score = std::stoi(line.substr(71, 5));
            EXPECT_LE(score, last) << "seed " << seed;
            last = score;
            at = end + 1;
        }
        EXPECT_EQ(lines, named) << "seed " << seed;
    }
}

}  // namespace
}  // namespace scoralis
