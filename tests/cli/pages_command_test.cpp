// `scoralis-cli pages`: the printed pages of a report as text.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "support/fake_services.h"

namespace scoralis {
namespace {

struct PagesRun {
    int code;
    std::string out;
    std::string err;
};

PagesRun runPages(const std::string& arguments) {
    testing::TempDir dir;
    const std::string errFile = dir.file("stderr");
    const std::string command = std::string(SCORALIS_CLI) + " pages " + arguments + " 2>" + errFile;
    FILE* pipe = ::popen(command.c_str(), "r");
    std::string out;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, pipe)) > 0)
        out.append(buf, n);
    const int status = ::pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out, testing::readFileBytes(errFile)};
}

TEST(PagesCommand, RefusesWrongUsage) {
    const std::string sample = std::string(SCORALIS_SOURCE_DIR) + "/examples/sample-contest.scl";
    for (const std::string& args :
         {std::string(""), std::string("no-such-report " + sample + " --lines-per-page 60")}) {
        const PagesRun run = runPages(args);
        EXPECT_EQ(run.code, 2) << args;
        EXPECT_EQ(run.err.rfind("usage: scoralis-cli pages ", 0), 0u) << run.err;
        EXPECT_TRUE(run.out.empty());
    }
}

}  // namespace
}  // namespace scoralis
