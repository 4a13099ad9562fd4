// The batch tool's command line: help, version, and the usage messages of options the parser
// finds at fault.
#include <gtest/gtest.h>

#include <string>

#include "reports/report_catalog.h"
#include "support/fake_services.h"
#include "support/run_cli.h"
#include "version.h"

namespace scoralis {
namespace {

using testing::CliRun;
using testing::runCli;

// Checks how the batch tool reads its command line, by running it and comparing exit codes and
// text. Help and version requests succeed with code 0, while faulty options give code 2, one usage
// message on standard error and no output. The help tests walk the report catalog linked into the
// test, so the tool's help has to match that catalog entry by entry.
const std::string kSample = std::string(SCORALIS_SOURCE_DIR) + "/examples/sample-contest.scl";

// The three spellings of the help request must each give the full list on standard output, with
// nothing on standard error.
TEST(CommandLine, HelpListsEveryCommandAndReport) {
    for (const std::string help : {"--help", "-h", "help"}) {
        const CliRun run = runCli(help);
        EXPECT_EQ(run.code, 0) << help;
        EXPECT_EQ(run.err, "") << help;
        // The pattern asks for a line that starts with two blanks and the name, followed by a
        // blank. A name that only occurs inside a description, or as the start of a longer name,
        // does not count.
        for (const std::string command :
             {"report", "check", "rescore", "pages", "dialog", "generate-reasons-order"})
            EXPECT_NE(run.out.find("\n  " + command + " "), std::string::npos) << help << command;
        // Taken from the catalog and not from a fixed list, so a report added there is covered
        // without changing this test.
        for (const auto& entry : reportCatalog().entries())
            EXPECT_NE(run.out.find("\n  " + entry.name + " "), std::string::npos)
                << help << " " << entry.name;
    }
}

// No contest file is given, so asking for help must work before the tool looks for one. Both
// commands have to show the report's title and each of its options.
TEST(CommandLine, EachReportHasItsOwnHelp) {
    for (const auto& entry : reportCatalog().entries()) {
        for (const std::string command : {"report", "pages"}) {
            const CliRun run = runCli(command + " " + entry.name + " --help");
            EXPECT_EQ(run.code, 0) << command << " " << entry.name;
            EXPECT_NE(run.out.find(entry.title), std::string::npos) << entry.name;
            for (const auto& option : entry.options)
                EXPECT_NE(run.out.find(option.name), std::string::npos)
                    << entry.name << " " << option.name;
            // Page length belongs to the pages command and not to the report, so the catalog's
            // options do not include it and it is checked separately.
            if (command == "pages") {
                EXPECT_NE(run.out.find("--lines-per-page"), std::string::npos) << entry.name;
            }
        }
    }
}

TEST(CommandLine, VersionIsPrintedAndNothingRuns) {
    const CliRun run = runCli("--version");
    EXPECT_EQ(run.code, 0);
    EXPECT_EQ(run.out, std::string("scoralis ") + SCORALIS_VERSION + "\n");
    // Both constants are compared with the same output, so they cannot drift apart unnoticed.
    EXPECT_EQ(run.out, std::string(kVersionLine) + "\n");
    EXPECT_EQ(run.err, "");
}

// The usage shown is as specific as the part already understood: once a report is recognised its
// own usage line appears, otherwise the general one for the command. The text in brackets names
// the fault; surplus file names and a repeated --seed give the bare usage line.
TEST(CommandLine, OptionsAtFaultGiveTheCommandsUsage) {
    struct Case {
        std::string arguments;
        std::string err;
    } cases[] = {
        {"report round-verification " + kSample + " --round",
         "usage: scoralis-cli report round-verification [--round N] CONTEST.scl (--round needs a "
         "value)\n"},
        {"report high-individual-overall " + kSample + " --frobnicate",
         "usage: scoralis-cli report high-individual-overall CONTEST.scl (unknown option "
         "--frobnicate)\n"},
        {"report high-individual-overall " + kSample + " " + kSample,
         "usage: scoralis-cli report high-individual-overall CONTEST.scl\n"},
        // A command's name is no report.
        {"report check " + kSample,
         "usage: scoralis-cli report REPORT CONTEST.scl [options] (no report \"check\")\n"},
        {"pages tie-breakers " + kSample + " --lines-per-page",
         "usage: scoralis-cli pages tie-breakers CONTEST.scl --lines-per-page L [--small] "
         "[--printed-at TEXT] (--lines-per-page needs a value)\n"},
        {"pages no-such-report " + kSample,
         "usage: scoralis-cli pages REPORT CONTEST.scl --lines-per-page L [--small] [--printed-at "
         "TEXT] [options] (no report \"no-such-report\")\n"},
        {"check " + kSample + " " + kSample, "usage: scoralis-cli check CONTEST.scl\n"},
        {"rescore", "usage: scoralis-cli rescore CONTEST.scl\n"},
        {"generate-reasons-order " + kSample + " --seed 1 --seed 2",
         "usage: scoralis-cli generate-reasons-order CONTEST.scl [--seed N]\n"},
        {"generate-reasons-order " + kSample + " --seed x",
         "usage: scoralis-cli generate-reasons-order CONTEST.scl [--seed N] (--seed must be a "
         "whole number from 0)\n"},
        {"--bogus check " + kSample,
         "usage: scoralis-cli COMMAND ... (unknown command \"--bogus\"; --help lists them)\n"},
    };
    for (const auto& c : cases) {
        const CliRun run = runCli(c.arguments);
        EXPECT_EQ(run.code, 2) << c.arguments;
        EXPECT_EQ(run.err, c.err) << c.arguments;
        EXPECT_EQ(run.out, "") << c.arguments;
    }
}

// Compares whole reports with a plain run for round 2. The option may stand before or after the
// contest file, and with --round 1 followed by --round 2 the later value counts, unlike --seed,
// which may not be repeated.
TEST(CommandLine, OptionValuesInEitherFormTheLastCounting) {
    const CliRun expected = runCli("report round-verification " + kSample + " --round 2");
    // Stops here if the reference run failed, as the comparisons below would then prove nothing.
    ASSERT_EQ(expected.code, 0) << expected.err;
    for (const std::string& arguments :
         {"report round-verification --round=2 " + kSample,
          "report round-verification --round 1 " + kSample + " --round 2"}) {
        const CliRun run = runCli(arguments);
        EXPECT_EQ(run.code, 0) << arguments << run.err;
        EXPECT_EQ(run.out, expected.out) << arguments;
    }
}

}  // namespace
}  // namespace scoralis
