// Nothing acknowledged is lost: stations key while the server is killed with SIGKILL at random
// moments; the next start applies what the journal holds, saves, and says so.
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <nlohmann/json.hpp>
#include <random>
#include <thread>

#include "file/contest_reader.h"
#include "support/fake_services.h"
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

ContestDocument readContestFile(const std::string& path) {
    ContestDocument doc;
    EXPECT_FALSE(parseContest(readFileBytes(path), doc, kAnyResetDate)) << path;
    return doc;
}

struct Cell {
    int32_t number;
    int32_t classIndex;
    char letter;
};

TEST(ServeCrash, EveryAcknowledgedValueSurvivesKillNine) {
    TempDir dir;
    const std::string contest = dir.file("c.scl");
    writeFileBytes(contest, readFileBytes(kSample));
    const ContestDocument sample = readContestFile(contest);
    std::vector<Cell> cells;
    for (const auto& [number, contestant] : sample.contestants)
        for (size_t c = 0; c < sample.classes.size(); ++c)
            cells.push_back({number, static_cast<int32_t>(c), 'A'});
    std::mt19937 random(26);
    std::shuffle(cells.begin(), cells.end(), random);

    std::vector<Cell> acknowledged;
    std::mutex ackMutex;
    std::atomic<size_t> nextCell{0};
    constexpr size_t kRounds = 4;
    // Each cell keyed once, each round a share of them, so the value a cell must hold is plain.
    const size_t perRound = cells.size() / kRounds;
    for (size_t round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        ServedProcess server(contest);
        ASSERT_TRUE(server.started()) << server.errors();
        std::atomic<bool> killed{false};
        std::vector<std::thread> stations;
        for (int s = 0; s < 4; ++s)
            stations.emplace_back([&, s] {
                httplib::Client c = server.client();
                c.set_read_timeout(5);
                const std::string token = stationToken(server, "S" + std::to_string(s));
                if (token.empty())
                    return;
                while (!killed) {
                    const size_t i = nextCell++;
                    if (i >= (round + 1) * perRound)
                        return;
                    Cell cell = cells[i];
                    cell.letter = static_cast<char>('A' + (i + round) % 24);
                    const json score = {{"kind", "placing"},
                                        {"class", cell.classIndex + 1},
                                        {"number", cell.number},
                                        {"value", std::string(1, cell.letter)},
                                        {"replace", true}};
                    const auto res = c.Post("/api/scores", {{"Authorization", "Bearer " + token}},
                                            score.dump(), "application/json");
                    if (res && res->status == 200) {
                        std::lock_guard lock(ackMutex);
                        acknowledged.push_back(cell);
                    }
                }
            });
        std::this_thread::sleep_for(std::chrono::milliseconds(100 + random() % 400));
        server.kill();
        killed = true;
        nextCell = std::max<size_t>(nextCell, (round + 1) * perRound);
        for (auto& t : stations)
            t.join();
    }
    ASSERT_GT(acknowledged.size(), 0u);
    // The next start finds the journal, applies it and saves; a clean stop then.
    {
        ServedProcess server(contest);
        ASSERT_TRUE(server.started());
        EXPECT_EQ(server.stop(), 0);
        EXPECT_NE(server.errors().find("from the journal applied and saved"), std::string::npos)
            << server.errors();
    }
    const ContestDocument after = readContestFile(contest);
    for (const Cell& cell : acknowledged)
        ASSERT_EQ(scoreOf(after, cell.number, cell.classIndex).placingLetter, cell.letter)
            << cell.number << " class " << cell.classIndex;
}

// A few seconds after the keying stops, the contest file holds it while the server runs on.
TEST(ServeCrash, TheFileIsSavedSoonAfterTheKeyingStops) {
    TempDir dir;
    const std::string contest = dir.file("c.scl");
    writeFileBytes(contest, readFileBytes(kSample));
    ServedProcess server(contest);
    ASSERT_TRUE(server.started());
    httplib::Client c = server.client();
    const json score = {
        {"kind", "reasons"}, {"class", 2}, {"number", 101}, {"value", 7}, {"replace", true}};
    const auto res = c.Post("/api/scores", {{"Authorization", "Bearer " + stationToken(server)}},
                            score.dump(), "application/json");
    ASSERT_EQ(res->status, 200) << res->body;
    EXPECT_EQ(scoreOf(readContestFile(contest), 101, 1).reasonsScore, 34);  // not yet saved
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (scoreOf(readContestFile(contest), 101, 1).reasonsScore != 7 &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
    EXPECT_EQ(scoreOf(readContestFile(contest), 101, 1).reasonsScore, 7);
    server.kill();
    // Killed after that save: nothing was left for the journal to add.
    ServedProcess again(contest);
    ASSERT_TRUE(again.started());
    EXPECT_EQ(again.stop(), 0);
    EXPECT_EQ(again.errors().find("from the journal"), std::string::npos) << again.errors();
}

}  // namespace
}  // namespace scoralis
