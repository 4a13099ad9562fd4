// The server driven in-process, as the desktop drives it: the test's thread is the owner and
// runs the queue; a station keys over HTTP from another thread.
#include "server/contest_server.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <nlohmann/json.hpp>
#include <thread>

#include "file/contest_reader.h"
#include "file/contest_writer.h"
#include "stations/small_station_contest.h"
#include "support/fake_services.h"

namespace scoralis {
namespace {

using nlohmann::json;
using testing::readFileBytes;
using testing::TempDir;
using testing::writeFileBytes;

TEST(ContestServer, TheOwnerAppliesEveryStationChangeOnItsOwnThread) {
    TempDir dir;
    const std::string contest = dir.file("c.scl");
    ContestDocument doc = testing::smallStationContest();
    writeFileBytes(contest, formatContest(doc));
    const int32_t number = doc.contestants.begin()->first;

    ContestServer server(doc, contest);
    std::atomic<int> wakes{0};
    server.setWakeOwner([&] { ++wakes; });
    ASSERT_FALSE(server.start({"127.0.0.1", 0, "2468", false}));
    EXPECT_TRUE(server.running());
    EXPECT_EQ(server.pin(), "2468");
    EXPECT_EQ(server.address(), "http://127.0.0.1:" + std::to_string(server.port()) + "/");
    EXPECT_EQ(server.revision(), 0u);

    std::atomic<bool> done{false};
    int status = 0;
    std::thread station([&] {
        httplib::Client c("127.0.0.1", server.port());
        const auto session =
            c.Post("/api/session", R"({"pin":"2468","station":"T"})", "application/json");
        const std::string token = json::parse(session->body)["token"];
        const auto keyed = c.Post("/api/scores", {{"Authorization", "Bearer " + token}},
                                  json{{"kind", "placing"},
                                       {"class", 1},
                                       {"number", number},
                                       {"value", "X"},
                                       {"replace", true}}
                                      .dump(),
                                  "application/json");
        status = keyed ? keyed->status : 0;
        done = true;
    });
    bool changed = false;
    while (!done) {
        server.waitForQueued(std::chrono::milliseconds(20));
        changed = server.applyQueued() || changed;
    }
    station.join();
    EXPECT_EQ(status, 200);
    EXPECT_TRUE(changed);
    EXPECT_GT(wakes.load(), 0);
    EXPECT_EQ(scoreOf(doc, number, 0).placingLetter, 'X');
    EXPECT_EQ(server.revision(), 1u);
    EXPECT_TRUE(server.unsaved());

    // A change of the owner's own moves the revision too; publishing is a switch.
    server.documentChangedByOwner();
    EXPECT_EQ(server.revision(), 2u);
    server.setPublished(true);
    EXPECT_TRUE(server.published());

    EXPECT_TRUE(server.stop());
    EXPECT_FALSE(server.running());
    EXPECT_FALSE(server.unsaved());
    ContestDocument saved;
    ASSERT_FALSE(parseContest(readFileBytes(contest), saved, kAnyResetDate));
    EXPECT_EQ(scoreOf(saved, number, 0).placingLetter, 'X');
}

TEST(ContestServer, APortInUseIsRefusedWithItsReason) {
    TempDir dir;
    const std::string contest = dir.file("c.scl");
    ContestDocument doc = testing::smallStationContest();
    writeFileBytes(contest, formatContest(doc));
    ContestServer first(doc, contest);
    ASSERT_FALSE(first.start({"127.0.0.1", 0, "", false}));
    EXPECT_EQ(first.pin().size(), 6u);
    ContestDocument other = testing::smallStationContest();
    writeFileBytes(dir.file("d.scl"), formatContest(other));
    ContestServer second(other, dir.file("d.scl"));
    const auto refused = second.start({"127.0.0.1", first.port(), "", false});
    ASSERT_TRUE(refused);
    EXPECT_NE(refused->find("cannot listen on 127.0.0.1 port " + std::to_string(first.port())),
              std::string::npos)
        << *refused;
    EXPECT_FALSE(second.running());
    EXPECT_TRUE(first.stop());
}

}  // namespace
}  // namespace scoralis
