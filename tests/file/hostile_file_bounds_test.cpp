// Hostile contest files: each file of the fuzzing corpus is read or refused quickly and without
// building anything out of proportion to it. Each read runs in a child process so that a file
// that blew up would fail its own case rather than take the test run down.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

#include "file/contest_reader.h"
#include "property/property_inputs.h"

namespace scoralis {
namespace {

constexpr auto kTimeLimit = std::chrono::milliseconds(1000);
constexpr long kMemoryLimitKb = 128 * 1024;

long peakResidentKb() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

struct Outcome {
    bool finished = false;
    long growthKb = 0;
};

// Reads the bytes in a child; the child reports how far its peak memory grew while reading.
Outcome readInChild(const std::string& bytes) {
    int channel[2];
    if (::pipe(channel) != 0)
        return {};
    const pid_t child = ::fork();
    if (child < 0)
        return {};
    if (child == 0) {
        ::close(channel[0]);
        // Pages the child touches for the first time count towards its peak, so warm them up
        // with one read of an empty file before taking the starting point.
        ContestDocument doc;
        parseContest("", doc, "March 05, 2009");
        const long before = peakResidentKb();
        parseContest(bytes, doc, "March 05, 2009");
        const long growth = peakResidentKb() - before;
        const ssize_t written = ::write(channel[1], &growth, sizeof growth);
        ::_exit(written == sizeof growth ? 0 : 1);
    }
    ::close(channel[1]);
    Outcome outcome;
    pollfd wait{channel[0], POLLIN, 0};
    const int ready = ::poll(&wait, 1, static_cast<int>(kTimeLimit.count()));
    if (ready == 1 && ::read(channel[0], &outcome.growthKb, sizeof outcome.growthKb) ==
                          static_cast<ssize_t>(sizeof outcome.growthKb))
        outcome.finished = true;
    ::close(channel[0]);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    return outcome;
}

TEST(HostileFiles, EveryCorpusFileReadsWithinTimeAndMemory) {
    const auto files = testing::corpusContestFiles();
    ASSERT_FALSE(files.empty());
    for (const auto& file : files) {
        SCOPED_TRACE(file.name);
        const Outcome outcome = readInChild(file.bytes);
        EXPECT_TRUE(outcome.finished) << "not read within " << kTimeLimit.count() << " ms";
        EXPECT_LE(outcome.growthKb, kMemoryLimitKb);
    }
}

}  // namespace
}  // namespace scoralis
