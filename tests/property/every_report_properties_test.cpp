// Every report of the catalogue on every file the reader accepts: no failure, and the same text
// each time it runs.
#include <gtest/gtest.h>

#include "file/contest_reader.h"
#include "file/contest_writer.h"
#include "property/property_inputs.h"
#include "reports/report_catalog.h"
#include "support/fake_services.h"
#include "support/random_contest.h"

namespace scoralis {
namespace {

using testing::NamedBytes;

// Runs the report with the arguments and expects it to run, twice, to the same text.
void expectRuns(const ReportEntry& entry, const ContestDocument& doc, const ReportArgs& args) {
    ReportText first;
    const auto error = entry.run(doc, args, first);
    ASSERT_FALSE(error) << entry.name << ": " << *error;
    ReportText second;
    ASSERT_FALSE(entry.run(doc, args, second)) << entry.name;
    EXPECT_EQ(second.text(), first.text()) << entry.name;
}

TEST(ReportProperties, EveryReportRunsOnEveryReadableFile) {
    std::vector<NamedBytes> files = testing::corpusContestFiles();
    files.push_back(
        {"sample", testing::readFileBytes(SCORALIS_SOURCE_DIR "/examples/sample-contest.scl")});
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        ContestDocument doc = testing::randomContest(seed);
        files.push_back({"generated " + std::to_string(seed), formatContest(doc)});
    }
    std::mt19937 rng(7);
    const size_t whole = files.size();
    for (size_t i = 0; i < whole; ++i)
        for (int k = 0; k < 3; ++k)
            files.push_back({files[i].name + " damaged " + std::to_string(k),
                             testing::damagedCopy(files[i].bytes, rng)});

    ASSERT_FALSE(reportCatalog().entries().empty());
    for (const NamedBytes& file : files) {
        ContestDocument doc;
        if (parseContest(file.bytes, doc, "March 05, 2009"))
            continue;
        SCOPED_TRACE(file.name);
        for (const ReportEntry& entry : reportCatalog().entries()) {
            // The sample arguments are the ones the report is meant to take on this contest; a
            // report without them takes none.
            const std::vector<ReportArgs> samples =
                entry.sampleArgs ? entry.sampleArgs(doc) : std::vector<ReportArgs>{};
            if (samples.empty() && entry.options.empty())
                expectRuns(entry, doc, ReportArgs{});
            for (const ReportArgs& args : samples)
                expectRuns(entry, doc, args);
        }
    }
}

}  // namespace
}  // namespace scoralis
