// The reasons commands of the batch tool, run as a process.
#include <gtest/gtest.h>

#include <string>

#include "platform/session_file.h"
#include "support/fake_services.h"
#include "support/run_cli.h"

namespace scoralis {
namespace {

using testing::CliRun;
using testing::runCli;

// Both paths start from the source directory given at build time, so the tests do not depend on
// the directory they are started in.
const std::string kFixture =
    std::string(SCORALIS_SOURCE_DIR) + "/tests/fixtures/reasons-order/not-generated.scl";
const std::string kSample = std::string(SCORALIS_SOURCE_DIR) + "/examples/sample-contest.scl";

// Generating overwrites the contest file it is given, so tests that generate work on a copy in a
// temporary directory and leave the one in the source tree alone.
std::string copyOf(const std::string& from, const testing::TempDir& dir, const std::string& name) {
    const std::string to = dir.file(name);
    testing::writeFileBytes(to, testing::readFileBytes(from));
    return to;
}

TEST(ReasonsCli, GenerateSavesAndShowsTheOrder) {
    testing::TempDir dir;
    const std::string path = copyOf(kFixture, dir, "contest.scl");
    const CliRun run = runCli("generate-reasons-order " + path + " --seed 5");
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // The second process reads the file the first one saved, so equal output shows that what was
    // printed is also what was stored.
    EXPECT_EQ(run.out, runCli("report reasons-order " + path).out);

    testing::FakeSession saved;
    ASSERT_TRUE(readContest(saved.session, path));
    // Three groups, two reasons classes: dealt in turn; the vacant 105 is passed over.
    const std::map<int32_t, int32_t> expected = {{101, 0}, {102, 1}, {103, 2}, {104, 0}, {105, -1},
                                                 {106, 1}, {107, 2}, {108, 0}, {109, 1}, {110, 2}};
    // Nine named contestants go round groups 0, 1, 2 three times: 104 gets 0, and 106, next in
    // line after the vacant 105, gets 1. The vacant number keeps an entry with group -1.
    std::map<int32_t, int32_t> groups;
    for (const auto& [number, place] : saved.document.reasonsOrder.places)
        groups[number] = place.reasonsGroup;
    EXPECT_EQ(groups, expected);
    // 105 has no group, yet a vacant number must not be reported as a contestant left out.
    EXPECT_EQ(run.out.find("Contestants Not Assigned"), std::string::npos);

    // The same seed gives the same file; the order does not depend on the file it started from.
    const std::string again = copyOf(kFixture, dir, "again.scl");
    // The option stands before the path here and after it in the first run, so both orders have to
    // be accepted.
    ASSERT_EQ(runCli("generate-reasons-order --seed 5 " + again).code, 0);
    EXPECT_EQ(testing::readFileBytes(again), testing::readFileBytes(path));
}

TEST(ReasonsCli, RefusalLeavesTheFileAsItWas) {
    testing::TempDir dir;
    std::string bytes = testing::readFileBytes(kFixture);
    const std::string key = "numReasonsGroups:\t3";
    // One group is fewer than the fixture's two reasons classes, which is what triggers the
    // refusal. If the key were not in the fixture, find would give npos and replace would throw,
    // so the test cannot pass on an unedited file.
    bytes.replace(bytes.find(key), key.size(), "numReasonsGroups:\t1");
    const std::string path = dir.file("contest.scl");
    testing::writeFileBytes(path, bytes);
    const CliRun run = runCli("generate-reasons-order " + path + " --seed 1");
    // A refusal by the contest's own rules ends with code 1, while wrong arguments end with code
    // 2.
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(run.err,
              "There must be at least as many reasons takers as there are reasons classes.\n\t\tA "
              "reasons order can not be assigned.\n");
    EXPECT_EQ(testing::readFileBytes(path), bytes);
    // The order is shown as it stands, as after the menu command.
    EXPECT_EQ(run.out, runCli("report reasons-order " + path).out);
}

TEST(ReasonsCli, WrongUsage) {
    const std::string generate =
        "usage: scoralis-cli generate-reasons-order CONTEST.scl [--seed N]";
    const std::string sheet =
        "usage: scoralis-cli report reasons-score-sheet [--class N] CONTEST.scl";
    const std::string verify =
        "usage: scoralis-cli report verify-reasons-scores [--class N] CONTEST.scl";
    // The numbers in brackets are the fixture's reasons classes, so this text has to change along
    // with the fixture.
    const std::string which = " (--class must be the class number of a reasons class (2, 4))\n";
    // The class cases cover a class without reasons, numbers outside the list, and 2x, which is
    // refused although 2 is a reasons class: the whole argument must be a number. A repeated
    // option, a second file and an unknown option get the bare usage line with no explanation.
    struct Case {
        std::string arguments;
        std::string err;
    } cases[] = {
        {"generate-reasons-order", generate + "\n"},
        {"generate-reasons-order " + kFixture + " --seed", generate + "\n"},
        {"generate-reasons-order " + kFixture + " --seed x",
         generate + " (--seed must be a whole number from 0)\n"},
        {"generate-reasons-order " + kFixture + " --seed -4",
         generate + " (--seed must be a whole number from 0)\n"},
        {"generate-reasons-order " + kFixture + " --seed 1 --seed 2", generate + "\n"},
        {"generate-reasons-order " + kFixture + " other.scl", generate + "\n"},
        {"generate-reasons-order " + kFixture + " --fast", generate + "\n"},
        {"report reasons-score-sheet " + kFixture, sheet + " (--class N is required)\n"},
        {"report reasons-score-sheet " + kFixture + " --class 1", sheet + which},
        {"report reasons-score-sheet " + kFixture + " --class 0", sheet + which},
        {"report reasons-score-sheet " + kFixture + " --class 5", sheet + which},
        {"report verify-reasons-scores " + kFixture + " --class 3", verify + which},
        {"report verify-reasons-scores " + kFixture + " --class 2x", verify + which},
    };
    // These runs use the fixture itself and not a copy. A generate case added here must be one
    // that is refused, or it would overwrite the fixture.
    for (const auto& c : cases) {
        const CliRun run = runCli(c.arguments);
        EXPECT_EQ(run.code, 2) << c.arguments;
        EXPECT_EQ(run.err, c.err) << c.arguments;
        EXPECT_EQ(run.out, "") << c.arguments;
    }
}

TEST(ReasonsCli, EveryReasonsCommandRunsOnTheSample) {
    for (const char* report : {"reasons-order", "reasons-rooms"}) {
        const CliRun run = runCli(std::string("report ") + report + " " + kSample);
        EXPECT_EQ(run.code, 0) << report << run.err;
        EXPECT_NE(run.out.find("Reasons Class Order"), std::string::npos) << report;
    }
    // The sample's reasons classes are 2, 5 and 9.
    for (const char* report : {"reasons-score-sheet", "verify-reasons-scores"}) {
        // The list must match the sample's reasons classes, since other numbers are turned down as
        // wrong usage.
        for (const char* number : {"2", "5", "9"}) {
            const CliRun run =
                runCli(std::string("report ") + report + " " + kSample + " --class " + number);
            EXPECT_EQ(run.code, 0) << report << number << run.err;
            EXPECT_NE(run.out.find(std::string(number) + ". "), std::string::npos);
        }
    }
    testing::TempDir dir;
    const std::string path = copyOf(kSample, dir, "sample.scl");
    // Without a seed the speaking order is not known beforehand, so the output is compared only
    // with a report on the saved file.
    const CliRun run = runCli("generate-reasons-order " + path);
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out.find("Contestants Not Assigned"), std::string::npos);
    EXPECT_EQ(run.out, runCli("report reasons-order " + path).out);
}

}  // namespace
}  // namespace scoralis
