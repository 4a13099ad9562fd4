// The score card reports through the batch tool: a choice naming nobody is wrong usage, told on
// standard error with nothing on standard output.
#include <gtest/gtest.h>

#include "support/run_cli.h"

namespace scoralis {
namespace {

const std::string kContest =
    std::string(SCORALIS_SOURCE_DIR) + "/tests/fixtures/contestant-score-cards/contest.scl";

TEST(ScoreCardsCli, AChoiceNamingNobodyIsWrongUsage) {
    const std::pair<const char*, const char*> cases[] = {
        {"contestant-score-cards --team Nobody", "no team \"Nobody\""},
        {"contestant-score-cards --contestant 102", "no contestant 102"},  // a vacant slot
        {"contestant-score-cards --contestant 12x", "--contestant takes a contestant number"},
        {"contestant-score-cards --contestant 99999999999", "--contestant takes a contestant"},
        {"contestant-score-cards --team Alpha --contestant 112",
         "contestant 112 is not on team \"Alpha\""},
        {"team-score-cards --team alpha", "no team \"alpha\""},
    };
    for (const auto& [arguments, message] : cases) {
        const testing::CliRun run =
            testing::runCli("report " + std::string(arguments) + " " + kContest);
        EXPECT_EQ(run.code, 2) << arguments;
        EXPECT_EQ(run.out, "") << arguments;
        EXPECT_NE(run.err.find(message), std::string::npos) << arguments << ": " << run.err;
    }
}

}  // namespace
}  // namespace scoralis
