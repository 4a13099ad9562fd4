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

// About 30 MB: 32000 contestants on 8000 teams, 50 classes, every score entered; reading it takes
// over 100 MB.
ContestDocument largeContest() {
    ContestDocument doc;
    resetToDefaults(doc, "March 05, 2009");
    for (int c = 0; c < 50; ++c)
        doc.classes.push_back({"Class " + std::to_string(c), c % 2 == 0, false, 'A', {3, 2, 1}, 0});
    int32_t number = 101;
    for (int t = 0; t < 8000; ++t) {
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

// AddressSanitizer reserves far more address space than any such limit allows: the tool would not
// even load its libraries.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
#else
constexpr bool kAddressSanitizer = false;
#endif

TEST(OutOfMemory, TheBatchToolSaysSoInOneLineAndExitsWithOne) {
    if (kAddressSanitizer)
        GTEST_SKIP() << "a sanitizer build cannot run under a memory limit";
    TempDir dir;
    // The smallest of these limits under which the tool reads a small contest: what the tool and
    // its libraries need for themselves, which differs from build to build.
    ContestDocument small;
    resetToDefaults(small, "March 05, 2009");
    testing::writeFileBytes(dir.file("small.scl"), formatContest(small));
    long limit = 0;
    for (long kilobytes : {24 * 1024, 48 * 1024}) {
        if (runLimited("check " + dir.file("small.scl"), kilobytes, dir).code == 0) {
            limit = kilobytes;
            break;
        }
    }
    if (limit == 0)
        GTEST_SKIP() << "this build cannot start under a memory limit (a sanitizer build)";

    const std::string path = dir.file("large.scl");
    ContestDocument doc = largeContest();
    const std::string bytes = formatContest(doc);
    testing::writeFileBytes(path, bytes);
    for (const std::string command : {"check", "report total-summary", "rescore"}) {
        SCOPED_TRACE(command);
        const LimitedRun run = runLimited(command + " " + path, limit, dir);
        EXPECT_EQ(run.code, 1) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_EQ(testing::readFileBytes(path), bytes);
    }
}

}  // namespace
}  // namespace scoralis
