// scoralis-cli serve as a real process: a group keyed through the JSON API, through the browser
// forms and through the Input Placings By Group dialog's script gives the same contest file; the
// refusals are the dialog's own words; stations keying at once lose nothing.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <random>
#include <regex>
#include <string>
#include <thread>

#include "file/contest_reader.h"
#include "support/fake_services.h"
#include "support/run_cli.h"
#include "support/served_process.h"

namespace scoralis {
namespace {

using nlohmann::json;
using testing::bearer;
using testing::Keyed;
using testing::postScore;
using testing::readFileBytes;
using testing::runCli;
using testing::ServedProcess;
using testing::stationToken;
using testing::TempDir;
using testing::writeFileBytes;

const std::string kPlacings = std::string(SCORALIS_SOURCE_DIR) + "/tests/scripts/input-placings/";
const std::string kSample = std::string(SCORALIS_SOURCE_DIR) + "/examples/sample-contest.scl";

ContestDocument readContestFile(const std::string& path) {
    ContestDocument doc;
    EXPECT_FALSE(parseContest(readFileBytes(path), doc, kAnyResetDate)) << path;
    return doc;
}

// The group of group.script: Heifers group B (102 C, 112 Y refused then B), then Gilts group B
// (102 Z, 112 passed over).
TEST(ServeKeying, ApiFormsAndDialogGiveTheSameContestFile) {
    TempDir dir;
    const std::string original = readFileBytes(kPlacings + "contest.scl");

    // The dialog.
    writeFileBytes(dir.file("dialog.scl"), original);
    const auto played = runCli("dialog input-placings '" + dir.file("dialog.scl") + "'",
                               readFileBytes(kPlacings + "group.script"));
    ASSERT_EQ(played.code, 0) << played.err;
    const std::string byDialog = readFileBytes(dir.file("dialog.scl"));
    ASSERT_NE(byDialog, original);

    // The JSON API.
    writeFileBytes(dir.file("api.scl"), original);
    {
        ServedProcess server(dir.file("api.scl"));
        ASSERT_TRUE(server.started()) << server.firstLine;
        httplib::Client c = server.client();
        const std::string token = stationToken(server);
        ASSERT_FALSE(token.empty());
        const struct {
            int cls, number;
            const char* value;
            int status;
        } keys[] = {{1, 102, "c", 200}, {1, 112, "y", 422}, {1, 112, "b", 200}, {2, 102, "z", 200}};
        for (const auto& k : keys) {
            const Keyed keyed = postScore(
                c, token,
                {{"kind", "placing"}, {"class", k.cls}, {"number", k.number}, {"value", k.value}});
            EXPECT_EQ(keyed.status, k.status) << k.number << " " << k.value << " " << keyed.body;
        }
        EXPECT_EQ(server.stop(), 0) << server.errors();
    }
    EXPECT_EQ(readFileBytes(dir.file("api.scl")), byDialog);

    // The browser forms, as a browser sends them.
    writeFileBytes(dir.file("forms.scl"), original);
    {
        ServedProcess server(dir.file("forms.scl"));
        ASSERT_TRUE(server.started());
        httplib::Client c = server.client();
        auto login = c.Get("/station/");
        ASSERT_TRUE(login);
        const std::string loginCookie =
            login->get_header_value("Set-Cookie")
                .substr(0, login->get_header_value("Set-Cookie").find(';'));
        std::smatch m;
        ASSERT_TRUE(
            std::regex_search(login->body, m, std::regex("name=\"csrf\" value=\"([0-9a-f]+)\"")));
        auto signedIn = c.Post("/station/login", {{"Cookie", loginCookie}},
                               "pin=" + server.pin + "&station=Table+3&csrf=" + m[1].str(),
                               "application/x-www-form-urlencoded");
        ASSERT_TRUE(signedIn);
        ASSERT_EQ(signedIn->status, 303);
        const std::string cookie = signedIn->get_header_value("Set-Cookie");
        EXPECT_NE(cookie.find("HttpOnly"), std::string::npos);
        EXPECT_NE(cookie.find("SameSite=Strict"), std::string::npos);
        const httplib::Headers session = {{"Cookie", cookie.substr(0, cookie.find(';'))}};
        auto menu = c.Get("/station/placings", session);
        ASSERT_TRUE(menu);
        ASSERT_TRUE(
            std::regex_search(menu->body, m, std::regex("name=\"csrf\" value=\"([0-9a-f]+)\"")));
        const std::string csrf = m[1].str();
        const auto post = [&](const std::string& path, const std::string& form) {
            auto res =
                c.Post(path, session, form + "&csrf=" + csrf, "application/x-www-form-urlencoded");
            return res ? *res : httplib::Response{};
        };
        // Heifers, group B; the number box left empty takes the number proposed.
        auto chosen = post("/station/placings/choose", "class=1&group=2");
        ASSERT_EQ(chosen.status, 303);
        EXPECT_EQ(chosen.get_header_value("Location"), "/station/placings?class=1&group=2");
        auto entry = c.Get(chosen.get_header_value("Location"), session);
        ASSERT_TRUE(entry);
        EXPECT_NE(entry->body.find("placeholder=\"102\""), std::string::npos);
        EXPECT_NE(entry->body.find("autofocus"), std::string::npos);
        auto stored = post("/station/placings/score",
                           "class=1&group=2&proposed=102&replace=0&number=&value=c");
        ASSERT_EQ(stored.status, 303);
        auto next = c.Get(stored.get_header_value("Location"), session);
        ASSERT_TRUE(next);
        EXPECT_NE(next->body.find("placeholder=\"112\""), std::string::npos);
        EXPECT_NE(next->body.find("<td>102</td><td>C</td><td>C</td><td>(3,2,1)</td><td>50</td>"),
                  std::string::npos)
            << next->body;
        auto refused = post("/station/placings/score",
                            "class=1&group=2&proposed=112&replace=0&number=112&value=y");
        EXPECT_EQ(refused.status, 422);
        EXPECT_NE(refused.body.find("Error:  score must be between A and X &lt;Y&gt; (Z=zero)."),
                  std::string::npos);
        // As the dialog does, the score is typed again at once.
        EXPECT_NE(refused.body.find("name=\"value\" autocomplete=\"off\" autofocus"),
                  std::string::npos);
        EXPECT_EQ(post("/station/placings/score",
                       "class=1&group=2&proposed=112&replace=0&number=112&value=b")
                      .status,
                  303);
        // Gilts, group B: nothing entered there yet, so no question.
        EXPECT_EQ(post("/station/placings/choose", "class=2&group=2").status, 303);
        EXPECT_EQ(post("/station/placings/score",
                       "class=2&group=2&proposed=102&replace=0&number=&value=z")
                      .status,
                  303);
        EXPECT_EQ(
            post("/station/placings/score", "class=2&group=2&proposed=112&replace=0&number=&value=")
                .status,
            303);
        // Heifers group B again: the dialog's re-entry question.
        auto again = post("/station/placings/choose", "class=1&group=2");
        EXPECT_EQ(again.status, 200);
        EXPECT_NE(
            again.body.find(
                "This group has 2 (out of 2) placings scores that have already been entered."),
            std::string::npos);
        EXPECT_EQ(server.stop(), 0) << server.errors();
    }
    EXPECT_EQ(readFileBytes(dir.file("forms.scl")), byDialog);
}

// The MESSAGE line the dialog's script host prints for one typed value, and its text.
std::string dialogMessage(const std::string& dialog, const std::string& contest,
                          const std::string& script) {
    const auto played = runCli("dialog " + dialog + " '" + contest + "'", script);
    const size_t at = played.out.find("MESSAGE ");
    if (at == std::string::npos)
        return "(none) " + played.out + played.err;
    const size_t bar = played.out.find(" | ", at);
    return played.out.substr(bar + 3, played.out.find('\n', bar) - bar - 3);
}

TEST(ServeKeying, EveryRefusalIsTheDialogsOwnMessage) {
    TempDir dir;
    const std::string contest = dir.file("c.scl");
    writeFileBytes(contest, readFileBytes(kSample));
    ASSERT_EQ(runCli("generate-reasons-order '" + contest + "' --seed 3").code, 0);
    const ContestDocument doc = readContestFile(contest);
    // The first class each flow lists, and the first contestant of group A.
    const auto firstListed = [&](bool reasons, bool questions) {
        for (size_t c = 0; c < doc.classes.size(); ++c)
            if ((!reasons || doc.classes[c].hasReasons) &&
                (!questions || doc.classes[c].hasQuestions))
                return static_cast<int>(c + 1);
        return 0;
    };
    int firstOfA = 0;
    for (const auto& [number, contestant] : doc.contestants)
        if (contestant.group == 'A' && !contestant.name.empty()) {
            firstOfA = number;
            break;
        }
    ASSERT_GT(firstOfA, 0);

    ServedProcess server(contest);
    ASSERT_TRUE(server.started());
    httplib::Client c = server.client();
    const std::string token = stationToken(server);
    const struct Case {
        const char* kind;
        const char* dialog;
        const char* box;
        int cls;  // 0: no class chosen
        const char* value;
    } cases[] = {
        {"placing", "input-placings", "1027", firstListed(false, false), "y"},
        {"placing", "input-placings", "1027", firstListed(false, false), "@"},
        {"placing", "input-placings", "1027", 0, "b"},
        {"reasons", "input-reasons", "1028", firstListed(true, false), "51"},
        {"reasons", "input-reasons", "1028", 0, "20"},
        {"questions", "input-questions", "1056", firstListed(false, true), "99"},
        {"questions", "input-questions", "1056", 0, "20"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.kind) + " " + k.value);
        // The sample's first group is keyed already: re-enter it (the question's default is No).
        std::string script = k.cls ? "answer yes\nselect 1016 0\nselect 1053 0\n" : "";
        script += std::string("type ") + k.box + " " + k.value + "\nenter\nescape\n";
        // On a copy: the server holds the contest itself, as its one writer.
        const std::string copy = dir.file("dialog.scl");
        writeFileBytes(copy, readFileBytes(contest));
        const std::string expected = dialogMessage(k.dialog, copy, script);
        const Keyed keyed = postScore(c, token,
                                      {{"kind", k.kind},
                                       {"class", k.cls ? k.cls : 999},
                                       {"number", firstOfA},
                                       {"value", k.value}});
        EXPECT_EQ(keyed.status, 422);
        EXPECT_EQ(keyed.body.value("message", ""), expected);
        EXPECT_EQ(keyed.body.value("stored", true), false);
    }
    // No such contestant: the core operation's words, which Lookup and the import use too.
    const Keyed nobody =
        postScore(c, token, {{"kind", "placing"}, {"class", 1}, {"number", 99999}, {"value", "B"}});
    EXPECT_EQ(nobody.status, 422);
    EXPECT_EQ(nobody.body.value("message", ""), "Error:  Contestant Number doesn't exist.");
    EXPECT_EQ(server.stop(), 0);
}

TEST(ServeKeying, TwoStationsOnOneValueAndARetriedRequest) {
    TempDir dir;
    const std::string contest = dir.file("c.scl");
    writeFileBytes(contest, readFileBytes(kPlacings + "contest.scl"));
    ServedProcess server(contest);
    ASSERT_TRUE(server.started());
    httplib::Client c = server.client();
    const std::string a = stationToken(server, "A"), b = stationToken(server, "B");
    const json score = {{"kind", "placing"}, {"class", 1}, {"number", 101}, {"value", "B"}};
    const Keyed first = postScore(c, a, score);
    ASSERT_EQ(first.status, 200) << first.body;
    EXPECT_EQ(first.body, (json{{"stored", true},
                                {"revision", 1},
                                {"number", 101},
                                {"class", 1},
                                {"placing", "B"},
                                {"placing_score", first.body["placing_score"]},
                                {"reasons", 0},
                                {"questions", 0}}));
    // The same request again (its answer lost): the same answer, no second change.
    const Keyed retried = postScore(c, a, score);
    EXPECT_EQ(retried.status, 200);
    EXPECT_EQ(retried.body, first.body);
    // Another station with another letter: told what is there, nothing changed.
    json other = score;
    other["value"] = "D";
    const Keyed conflict = postScore(c, b, other);
    EXPECT_EQ(conflict.status, 409);
    EXPECT_EQ(conflict.body["current"]["placing"], "B");
    EXPECT_EQ(conflict.body["message"], "Contestant 101 already has the placing B in this class.");
    other["replace"] = true;
    const Keyed replaced = postScore(c, b, other);
    EXPECT_EQ(replaced.status, 200);
    EXPECT_EQ(replaced.body["placing"], "D");
    EXPECT_EQ(replaced.body["revision"], 2);
    // The lookup shows it.
    auto looked = c.Get("/api/scores/101", bearer(a));
    ASSERT_TRUE(looked);
    EXPECT_EQ(json::parse(looked->body)["entries"][0]["placing"], "D");
    EXPECT_EQ(c.Get("/api/scores/999", bearer(a))->status, 404);
    EXPECT_EQ(server.stop(), 0);
}

// Eight stations key disjoint contestants at once: every value is in the saved file.
TEST(ServeKeying, EightStationsInParallelLoseNothing) {
    TempDir dir;
    const std::string contest = dir.file("c.scl");
    writeFileBytes(contest, readFileBytes(kSample));
    const ContestDocument before = readContestFile(contest);
    std::vector<int32_t> numbers;
    for (const auto& [number, contestant] : before.contestants)
        numbers.push_back(number);
    ServedProcess server(contest);
    ASSERT_TRUE(server.started());
    constexpr int kStations = 8;
    std::vector<std::thread> stations;
    std::vector<int> failures(kStations, 0);
    for (int s = 0; s < kStations; ++s)
        stations.emplace_back([&, s] {
            httplib::Client c = server.client();
            const std::string token = stationToken(server, "Station " + std::to_string(s));
            for (size_t i = static_cast<size_t>(s); i < numbers.size(); i += kStations)
                for (size_t cls = 0; cls < before.classes.size(); ++cls) {
                    const char letter = static_cast<char>('A' + (numbers[i] + cls) % 24);
                    const Keyed keyed = postScore(c, token,
                                                  {{"kind", "placing"},
                                                   {"class", cls + 1},
                                                   {"number", numbers[i]},
                                                   {"value", std::string(1, letter)},
                                                   {"replace", true}});
                    failures[static_cast<size_t>(s)] += keyed.status == 200 ? 0 : 1;
                }
        });
    for (auto& t : stations)
        t.join();
    for (int f : failures)
        EXPECT_EQ(f, 0);
    {
        httplib::Client c = server.client();
        auto contestJson = c.Get("/api/contest", bearer(stationToken(server)));
        ASSERT_TRUE(contestJson);
        // Every value differs from the sample's? No: only the changed ones count as revisions.
        EXPECT_GT(json::parse(contestJson->body)["revision"].get<int>(), 0);
    }
    ASSERT_EQ(server.stop(), 0) << server.errors();
    const ContestDocument after = readContestFile(contest);
    for (int32_t number : numbers)
        for (size_t cls = 0; cls < before.classes.size(); ++cls)
            ASSERT_EQ(scoreOf(after, number, static_cast<int32_t>(cls)).placingLetter,
                      static_cast<char>('A' + (number + cls) % 24))
                << number << " class " << cls;
}

}  // namespace
}  // namespace scoralis
