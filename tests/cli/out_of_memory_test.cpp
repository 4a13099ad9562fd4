// The batch tool under a memory limit: a command that runs out of memory ends with one line on
// standard error and exit code 1, never an abort, and leaves the contest file as it was.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>

#include "file/contest_writer.h"
#include "support/fake_services.h"

namespace scoralis {
namespace {

using testing::TempDir;

// A sanitizer build maps far more memory than any limit here leaves; it may not even load its
// shared libraries under one, and then says nothing about a sanitizer.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitizerBuild = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitizerBuild = true;
#else
constexpr bool kSanitizerBuild = false;
#endif
#else
constexpr bool kSanitizerBuild = false;
#endif

// About 15 MB: 16000 contestants on 4000 teams, 50 classes, every score entered. Under a limit of
// 24 MB (the tool itself needs less than 8) it cannot be read.
ContestDocument largeContest() {
    ContestDocument doc;
    resetToDefaults(doc, "March 05, 2009");
    for (int c = 0; c < 50; ++c)
        doc.classes.push_back({"Class " + std::to_string(c), c % 2 == 0, false, 'A', {3, 2, 1}, 0});
    int32_t number = 101;
    for (int t = 0; t < 4000; ++t) {
        Team team{"Team " + std::to_string(t), "Coach", {}};
        for (int s = 0; s < 4; ++s, ++number) {
            doc.contestants[number] = {number, "Member " + std::to_string(number), 'A'};
            team.members.push_back(number);
            for (int32_t c = 0; c < 50; ++c)
                storeScore(doc, number, c) = {'B', 49, 40, 0};
        }
        doc.teams[team.name] = team;
    }
    return doc;
}

struct LimitedRun {
    int code;
    std::string err;
};

LimitedRun runLimited(const std::string& arguments, long kilobytes, const TempDir& dir) {
    const std::string command = "ulimit -v " + std::to_string(kilobytes) + "; exec " +
                                SCORALIS_CLI + " " + arguments + " >/dev/null 2>'" +
                                dir.file("stderr") + "'";
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status),
            testing::readFileBytes(dir.file("stderr"))};
}

TEST(OutOfMemory, TheBatchToolSaysSoInOneLineAndExitsWithOne) {
    if (kSanitizerBuild)
        GTEST_SKIP() << "a sanitizer build cannot run under a memory limit";
    TempDir dir;
    const std::string path = dir.file("large.scl");
    ContestDocument doc = largeContest();
    const std::string bytes = formatContest(doc);
    testing::writeFileBytes(path, bytes);
    for (const std::string command : {"check", "report total-summary", "rescore"}) {
        SCOPED_TRACE(command);
        const LimitedRun run = runLimited(command + " " + path, 24 * 1024, dir);
        if (run.err.find("Sanitizer") != std::string::npos)
            GTEST_SKIP() << "a sanitizer build cannot run under a memory limit";
        EXPECT_EQ(run.code, 1) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_EQ(testing::readFileBytes(path), bytes);
    }
}

}  // namespace
}  // namespace scoralis
