// The results reports through the batch tool, on the sample contest.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "support/fake_services.h"

namespace scoralis {
namespace {

// One finished run of the batch tool, with its two output streams kept apart so that a test can
// demand that one of them is empty. code is -1 when the process did not exit by itself, for
// example when a signal ended it.
struct CliRun {
    int code;
    std::string out;
    std::string err;
};

// The arguments go through the shell as they stand, so quotes inside them work: --title 'Reasons
// classes' arrives as one value. popen hands over standard output alone, which is why standard
// error is sent to a file and read back at the end.
CliRun runCli(const std::string& arguments) {
    testing::TempDir dir;
    const std::string errFile = dir.file("stderr");
    const std::string command = std::string(SCORALIS_CLI) + " " + arguments + " 2>" + errFile;
    FILE* pipe = ::popen(command.c_str(), "r");
    std::string out;
    char buf[4096];
    size_t n;
    // Reading goes on to the end of the stream before pclose, so a report longer than the pipe can
    // hold does not block the tool.
    while ((n = std::fread(buf, 1, sizeof buf, pipe)) > 0)
        out.append(buf, n);
    const int status = ::pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out, testing::readFileBytes(errFile)};
}

const std::string kSample = std::string(SCORALIS_SOURCE_DIR) + "/examples/sample-contest.scl";

TEST(ResultsCli, EveryReportRunsOnTheSample) {
    // Each entry pairs the arguments with the exact start of the report. In the team headings the
    // category stands between two spaces, so an empty one leaves both of them before the bracket.
    const std::pair<const char*, const char*> reports[] = {
        {"tie-breakers", "\n\n\t                  Rules for Breaking Ties\n\n"},
        {"high-individual-overall", "High Individual Overall \n\n"},
        {"high-individual-placings", "High Individual Placings \n\n"},
        {"high-individual-reasons", "High Individual Reasons \n\n"},
        {"high-individual-questions", "High Individual Questions \n\n"},
        {"high-team-overall", "High Team Overall  (scoring the top 3 per team)\n\n"},
        {"high-team-placings", "High Team Placings  (scoring the top 3 per team)\n\n"},
        {"high-team-reasons", "High Team Reasons  (scoring the top 3 per team)\n\n"},
        {"high-team-questions", "High Team Questions  (scoring the top 3 per team)\n\n"},
        {"total-summary", "Total Summary Report\n\n\n"},
        {"custom", "High Individual Overall \n\n"},
        {"custom --team --category Swine",
         "High Team Overall Swine (scoring the top 3 per team)\n\n"},
        {"custom --kind reasons --classes 2,5,9 --title 'Reasons classes'",
         "High Individual Reasons Reasons classes\n\n"},
    };
    for (const auto& [arguments, start] : reports) {
        const CliRun run = runCli("report " + std::string(arguments) + " " + kSample);
        EXPECT_EQ(run.code, 0) << arguments << ": " << run.err;
        // rfind from position 0 can match at the very start only, which makes this a starts-with
        // check.
        EXPECT_EQ(run.out.rfind(start, 0), 0u) << arguments;
    }
}

TEST(ResultsCli, MenuReportLengths) {
    // The sample asks for 15 places; a team report lists all 20 teams.
    auto count = [](const std::string& text, const std::string& what) {
        size_t n = 0;
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
            ++n;
        return n;
    };
    const CliRun individual = runCli("report high-individual-overall " + kSample);
    // Four newlines belong to the heading and one to each of the 15 places, 19 in all.
    EXPECT_EQ(count(individual.out, "\n"), 4u + 15u);
    const CliRun team = runCli("report high-team-placings " + kSample);
    EXPECT_EQ(count(team.out, "  Coach: "), 20u);
    const CliRun custom = runCli("report custom --team --count 2 " + kSample);
    EXPECT_EQ(count(custom.out, "  Coach: "), 2u);
}

TEST(ResultsCli, CustomUsageErrorsExitWith2) {
    const char* bad[] = {
        "--category Goats",  "--classes 11",           "--classes 0",
        "--kind everything", "--percent --no-percent", "--title",
    };
    for (const char* arguments : bad) {
        const CliRun run = runCli("report custom " + std::string(arguments) + " " + kSample);
        EXPECT_EQ(run.code, 2) << arguments;
        EXPECT_TRUE(run.out.empty()) << arguments;
        EXPECT_EQ(run.err.rfind("usage: scoralis-cli report custom", 0), 0u) << run.err;
    }
}

}  // namespace
}  // namespace scoralis
