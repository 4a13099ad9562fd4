// The server is the contest's one writer while it serves: it holds the contest's lock, and a file
// changed behind its back (by a program that ignores the lock) is never saved over; the journal
// keeps what the stations keyed until a server started on the file as it now is applies it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "file/contest_reader.h"
#include "locking/contest_lock.h"
#include "support/fake_services.h"
#include "support/run_cli.h"
#include "support/served_process.h"

namespace scoralis {
namespace {

using nlohmann::json;
using testing::readFileBytes;
using testing::ServedProcess;
using testing::stationToken;
using testing::TempDir;
using testing::writeFileBytes;

const std::string kSample = std::string(SCORALIS_SOURCE_DIR) + "/examples/sample-contest.scl";

int keyPlacing(const ServedProcess& server, const std::string& token, int number, const char* v) {
    httplib::Client c = server.client();
    return testing::postScore(c, token,
                              {{"kind", "placing"}, {"class", 1}, {"number", number}, {"value", v},
                               {"replace", true}})
        .status;
}

int firstNamedContestant(const std::string& contest) {
    ContestDocument doc;
    if (parseContest(readFileBytes(contest), doc, kAnyResetDate))
        return 0;
    for (const auto& [number, contestant] : doc.contestants)
        if (!contestant.name.empty())
            return number;
    return 0;
}

TEST(ServeOneWriter, HoldsTheLockAndNeverSavesOverAFileChangedBehindIt) {
    TempDir dir;
    const std::string contest = dir.file("c.scl");
    writeFileBytes(contest, readFileBytes(kSample));
    const int number = firstNamedContestant(contest);
    ASSERT_GT(number, 0);
    {
        ServedProcess server(contest);
        ASSERT_TRUE(server.started()) << server.errors();
        ContestLock other;
        EXPECT_EQ(other.tryAcquire(contest), LockOutcome::Busy);

        // Another program writes the file, ignoring the lock; then a station keys a score.
        std::string changed = readFileBytes(contest);
        const std::string name = "contestName:\t";
        const size_t at = changed.find(name);
        ASSERT_NE(at, std::string::npos);
        changed.replace(at, changed.find('\r', at) - at, "contestName:\tChanged Elsewhere");
        writeFileBytes(contest, changed);
        const std::string token = stationToken(server);
        ASSERT_FALSE(token.empty());
        EXPECT_EQ(keyPlacing(server, token, number, "X"), 200);
        EXPECT_EQ(server.stop(), 1);  // not saved at the end: said, and the journal kept
        EXPECT_NE(server.errors().find("changed by another program"), std::string::npos)
            << server.errors();
        EXPECT_EQ(readFileBytes(contest), changed);
    }
    ContestLock after;
    EXPECT_EQ(after.tryAcquire(contest), LockOutcome::Held);  // let go with the process
    after.release();
    {
        // Served again, the file as it now is gets the journal's score.
        ServedProcess server(contest);
        ASSERT_TRUE(server.started()) << server.errors();
        EXPECT_EQ(server.stop(), 0);
        EXPECT_NE(server.errors().find("1 change from the journal applied and saved"),
                  std::string::npos)
            << server.errors();
    }
    ContestDocument doc;
    ASSERT_FALSE(parseContest(readFileBytes(contest), doc, kAnyResetDate));
    EXPECT_EQ(doc.settings.contestName, "Changed Elsewhere");
    EXPECT_EQ(scoreOf(doc, number, 0).placingLetter, 'X');
}

// A server killed before its save leaves scores only in its journal: a batch command that changed
// the file now would later have them replayed over its own values, so it refuses until a server
// has taken the journal up.
TEST(ServeOneWriter, AKilledServersJournalStopsOtherCommandsUntilServedAgain) {
    TempDir dir;
    const std::string contest = dir.file("c.scl");
    writeFileBytes(contest, readFileBytes(kSample));
    const int number = firstNamedContestant(contest);
    ASSERT_GT(number, 0);
    {
        ServedProcess server(contest);
        ASSERT_TRUE(server.started()) << server.errors();
        const std::string token = stationToken(server);
        ASSERT_EQ(keyPlacing(server, token, number, "X"), 200);
        server.kill();
    }
    const std::string before = readFileBytes(contest);
    const testing::CliRun refused = testing::runCli("rescore '" + contest + "'");
    EXPECT_EQ(refused.code, 1);
    EXPECT_NE(refused.err.find("has scores in the journal of a server that stopped before saving "
                               "them"),
              std::string::npos)
        << refused.err;
    EXPECT_EQ(readFileBytes(contest), before);
    {
        ServedProcess server(contest);
        ASSERT_TRUE(server.started()) << server.errors();
        EXPECT_EQ(server.stop(), 0);
    }
    EXPECT_EQ(testing::runCli("rescore '" + contest + "'").code, 0);
    ContestDocument doc;
    ASSERT_FALSE(parseContest(readFileBytes(contest), doc, kAnyResetDate));
    EXPECT_EQ(scoreOf(doc, number, 0).placingLetter, 'X');
}

}  // namespace
}  // namespace scoralis
