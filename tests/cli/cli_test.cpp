// The batch tool run as a process: exit codes, standard output and standard error.
#include <gtest/gtest.h>

#include <string>

#include "support/fake_services.h"
#include "support/run_cli.h"

namespace scoralis {
namespace {

using testing::CliRun;
using testing::runCli;

// Runs the batch tool as a separate process and checks what a calling script would see: exit code,
// standard output and standard error. The tests cover the summary of a good contest, the messages
// for unusable files and wrong usage, and a rescore that rewrites its file. The rescore works on a
// copy in a temporary directory, since the sample also serves as the expected result.
const std::string kSample = std::string(SCORALIS_SOURCE_DIR) + "/examples/sample-contest.scl";

TEST(Cli, CheckSummarisesTheSample) {
    const CliRun run = runCli("check " + kSample);
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out,
              kSample + ": 10 classes, 85 contestants with names, 20 teams, 1030 score entries\n");
}

// Exit code 1 means the contest file could not be used, 2 that the command line was wrong. In both
// cases the message goes to standard error and standard output stays empty.
TEST(Cli, RefusedFilesAndWrongUsage) {
    testing::TempDir dir;
    testing::writeFileBytes(dir.file("bad.scl"), "nothing like a contest\r\n");
    struct Case {
        std::string arguments;
        int code;
        std::string err;
    } cases[] = {
        {"check " + dir.file("bad.scl"), 1, "Illegal or corrupt data file.\n"},
        {"check " + dir.file("none.scl"), 1,
         "Invalid file name (" + dir.file("none.scl") + ") , or file does not exist.\n"},
        {"", 2, "usage: scoralis-cli COMMAND ... (scoralis-cli --help lists them)\n"},
        {"frobnicate", 2,
         "usage: scoralis-cli COMMAND ... (unknown command \"frobnicate\"; --help lists them)\n"},
        {"check", 2, "usage: scoralis-cli check CONTEST.scl\n"},
        {"report", 2,
         "usage: scoralis-cli report REPORT CONTEST.scl [options] (--help lists the reports)\n"},
        {"report no-such-report " + kSample, 2,
         "usage: scoralis-cli report REPORT CONTEST.scl [options] (no report "
         "\"no-such-report\")\n"},
    };
    for (const auto& c : cases) {
        const CliRun run = runCli(c.arguments);
        EXPECT_EQ(run.code, c.code) << c.arguments;
        EXPECT_EQ(run.err, c.err) << c.arguments;
        EXPECT_EQ(run.out, "") << c.arguments;
    }
}

TEST(Cli, RescoreRecomputesAndSaves) {
    testing::TempDir dir;
    std::string bytes = testing::readFileBytes(kSample);
    // Spoil the first stored placing score; rescoring puts it right again.
    const std::string line = "\r\n101\t0\t";
    const size_t at = bytes.find(line);
    ASSERT_NE(at, std::string::npos);
    // Steps over the placing letter and the tab after it, so that score is the offset of the first
    // digit.
    const size_t score = at + line.size() + 2;
    // The score ends at the next tab, so it is replaced whole whether it has one digit or two.
    const size_t end = bytes.find('\t', score);
    bytes.replace(score, end - score, "7");
    testing::writeFileBytes(dir.file("c.scl"), bytes);
    const CliRun run = runCli("rescore " + dir.file("c.scl"));
    EXPECT_EQ(run.code, 0) << run.err;
    // Comparing all bytes shows that the spoilt score is put back and that loading and saving
    // leave the rest of the file unchanged.
    EXPECT_EQ(testing::readFileBytes(dir.file("c.scl")), testing::readFileBytes(kSample));
}

}  // namespace
}  // namespace scoralis
