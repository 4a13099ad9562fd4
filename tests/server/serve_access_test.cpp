// Who gets in: the PIN and its lockout, tokens, the forms' CSRF token, the size of a request,
// paths that lead nowhere; the results held back until published; every text escaped.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <regex>
#include <string>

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

int sessionStatus(httplib::Client& c, const std::string& pin) {
    const auto res =
        c.Post("/api/session", json{{"pin", pin}, {"station", "x"}}.dump(), "application/json");
    return res ? res->status : 0;
}

TEST(ServeAccess, PinLockoutTokensAndSizes) {
    TempDir dir;
    writeFileBytes(dir.file("c.scl"), readFileBytes(kSample));
    ServedProcess server(dir.file("c.scl"), {"--pin", "482913"});
    ASSERT_TRUE(server.started());
    EXPECT_EQ(server.pin, "482913");
    httplib::Client c = server.client();

    // Without a token, or with a made-up one: 401, on every call.
    const char* calls[] = {"/api/contest", "/api/scores/101", "/api/anything"};
    for (const char* path : calls) {
        EXPECT_EQ(c.Get(path)->status, 401) << path;
        EXPECT_EQ(
            c.Get(path, {{"Authorization", "Bearer 0123456789abcdef0123456789abcdef"}})->status,
            401)
            << path;
    }
    EXPECT_EQ(c.Post("/api/scores", "{}", "application/json")->status, 401);
    EXPECT_EQ(c.Post("/api/publish", R"({"published":true})", "application/json")->status, 401);

    const std::string token = stationToken(server);
    ASSERT_EQ(token.size(), 32u);
    EXPECT_NE(stationToken(server), token);
    EXPECT_EQ(c.Get("/api/contest", {{"Authorization", "Bearer " + token}})->status, 200);
    // A malformed body is refused, not guessed at.
    EXPECT_EQ(c.Post("/api/scores", {{"Authorization", "Bearer " + token}},
                     "{\"kind\":", "application/json")
                  ->status,
              400);

    // Over 64 KiB: 413, before anything reads it.
    const std::string big = "{\"pin\":\"" + std::string(65 * 1024, '1') + "\"}";
    EXPECT_EQ(c.Post("/api/session", big, "application/json")->status, 413);
    EXPECT_EQ(c.Post("/api/scores", {{"Authorization", "Bearer " + token}}, big, "application/json")
                  ->status,
              413);

    // Five wrong PINs are each 403; then 429, the right PIN too.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(sessionStatus(c, "000000"), 403) << i;
    EXPECT_EQ(sessionStatus(c, "482913"), 429);
    const auto locked = c.Post("/api/session", json{{"pin", "482913"}}.dump(), "application/json");
    EXPECT_EQ(locked->status, 429);
    EXPECT_FALSE(locked->get_header_value("Retry-After").empty());
    // Sessions made before still work.
    EXPECT_EQ(c.Get("/api/contest", {{"Authorization", "Bearer " + token}})->status, 200);

    // No request path reaches a file.
    const char* nowhere[] = {"/../c.scl",
                             "/%2e%2e/c.scl",
                             "/c.scl",
                             "/station/../c.scl",
                             "/class-0.html",
                             "/class-99.html",
                             "/contestant-0101.html",
                             "/team-999999999999.html",
                             "/index.html/x",
                             "/.c.scl.journal"};
    for (const char* path : nowhere) {
        const auto res = c.Get(path);
        ASSERT_TRUE(res) << path;
        EXPECT_EQ(res->status, 404) << path;
        EXPECT_EQ(res->body.find("contestName"), std::string::npos) << path;
    }
    EXPECT_EQ(server.stop(), 0);
    // The PIN shows in the first lines only, never in what the server logs.
    EXPECT_EQ(server.errors().find("482913"), std::string::npos);
}

TEST(ServeAccess, BrowserFormsNeedTheirCsrfToken) {
    TempDir dir;
    writeFileBytes(dir.file("c.scl"), readFileBytes(kSample));
    ServedProcess server(dir.file("c.scl"));
    ASSERT_TRUE(server.started());
    EXPECT_EQ(server.pin.size(), 6u);
    EXPECT_TRUE(std::regex_match(server.pin, std::regex("[0-9]{6}")));
    httplib::Client c = server.client();
    const auto form = "application/x-www-form-urlencoded";

    auto login = c.Get("/station/");
    ASSERT_TRUE(login);
    std::smatch m;
    ASSERT_TRUE(
        std::regex_search(login->body, m, std::regex("name=\"csrf\" value=\"([0-9a-f]+)\"")));
    const std::string loginCsrf = m[1].str();
    const std::string setCookie = login->get_header_value("Set-Cookie");
    EXPECT_NE(setCookie.find("HttpOnly"), std::string::npos);
    EXPECT_NE(setCookie.find("SameSite=Strict"), std::string::npos);
    const std::string loginCookie = setCookie.substr(0, setCookie.find(';'));
    // The PIN field posts; no PIN travels in a URL.
    EXPECT_NE(login->body.find("method=\"post\""), std::string::npos);
    EXPECT_NE(login->body.find("type=\"password\""), std::string::npos);

    const std::string good = "pin=" + server.pin + "&station=%3Cscript%3Ealert(1)%3C%2Fscript%3E";
    EXPECT_EQ(c.Post("/station/login", {{"Cookie", loginCookie}}, good, form)->status, 403);
    EXPECT_EQ(c.Post("/station/login", {{"Cookie", loginCookie}},
                     good + "&csrf=00" + loginCsrf.substr(2), form)
                  ->status,
              403);
    EXPECT_EQ(c.Post("/station/login", good + "&csrf=" + loginCsrf, form)->status, 403);
    auto in =
        c.Post("/station/login", {{"Cookie", loginCookie}}, good + "&csrf=" + loginCsrf, form);
    ASSERT_EQ(in->status, 303);
    const std::string cookie = in->get_header_value("Set-Cookie");
    const httplib::Headers session = {{"Cookie", cookie.substr(0, cookie.find(';'))}};

    // The station's name shows as text.
    auto menu = c.Get("/station/", session);
    EXPECT_NE(menu->body.find("&lt;script&gt;alert(1)&lt;/script&gt;"), std::string::npos);
    EXPECT_EQ(menu->body.find("<script>"), std::string::npos);

    auto flow = c.Get("/station/placings", session);
    ASSERT_TRUE(
        std::regex_search(flow->body, m, std::regex("name=\"csrf\" value=\"([0-9a-f]+)\"")));
    const std::string csrf = m[1].str();
    const std::string score = "class=1&group=1&number=101&value=B&replace=1";
    EXPECT_EQ(c.Post("/station/placings/score", session, score, form)->status, 403);
    EXPECT_EQ(
        c.Post("/station/placings/score", session, score + "&csrf=" + loginCsrf, form)->status,
        403);
    // Without the session cookie: back to the sign-in, nothing stored.
    EXPECT_EQ(c.Post("/station/placings/score", score + "&csrf=" + csrf, form)->status, 303);
    EXPECT_EQ(c.Post("/station/placings/score", session, score + "&csrf=" + csrf, form)->status,
              303);
    EXPECT_EQ(server.stop(), 0);
}

TEST(ServeAccess, UnpublishedPagesShowNoScoreAndPublishingIsAtOnce) {
    TempDir dir;
    // A team whose name is markup.
    std::string sample = readFileBytes(kSample);
    const size_t teams = sample.find("~~~~~Teams~~~~~");
    ASSERT_NE(teams, std::string::npos);
    const size_t name = sample.find('\n', sample.find('\n', teams) + 1) + 1;  // past the count
    sample.replace(name, sample.find('\t', name) - name, "<script>alert(1)</script>");
    writeFileBytes(dir.file("c.scl"), sample);
    ServedProcess server(dir.file("c.scl"));
    ASSERT_TRUE(server.started());
    httplib::Client c = server.client();
    const char* pages[] = {"/",
                           "/index.html",
                           "/individuals.html",
                           "/teams.html",
                           "/class-1.html",
                           "/category-1.html",
                           "/team-1.html",
                           "/contestant-101.html"};
    for (const char* page : pages) {
        const auto res = c.Get(page);
        ASSERT_TRUE(res) << page;
        EXPECT_EQ(res->status, 200) << page;
        EXPECT_NE(res->body.find("Results will be published here."), std::string::npos) << page;
        EXPECT_EQ(res->body.find("<table"), std::string::npos) << page;
        EXPECT_EQ(res->body.find("<td"), std::string::npos) << page;
    }
    const std::string token = stationToken(server);
    const httplib::Headers auth = {{"Authorization", "Bearer " + token}};
    ASSERT_EQ(c.Post("/api/publish", auth, R"({"published":true})", "application/json")->status,
              200);
    for (const char* page : pages) {
        const auto res = c.Get(page);
        EXPECT_EQ(res->body.find("Results will be published here."), std::string::npos) << page;
    }
    auto teamsPage = c.Get("/teams.html");
    EXPECT_NE(teamsPage->body.find("<table"), std::string::npos);
    EXPECT_NE(teamsPage->body.find("&lt;script&gt;alert(1)&lt;/script&gt;"), std::string::npos);
    EXPECT_EQ(teamsPage->body.find("<script>"), std::string::npos);

    // An ETag per revision: 304 until a score changes the page.
    const std::string etag = teamsPage->get_header_value("ETag");
    ASSERT_FALSE(etag.empty());
    EXPECT_EQ(c.Get("/teams.html", {{"If-None-Match", etag}})->status, 304);
    ASSERT_EQ(c.Post("/api/scores", auth,
                     json{{"kind", "placing"},
                          {"class", 1},
                          {"number", 101},
                          {"value", "X"},
                          {"replace", true}}
                         .dump(),
                     "application/json")
                  ->status,
              200);
    const auto changed = c.Get("/teams.html", {{"If-None-Match", etag}});
    EXPECT_EQ(changed->status, 200);
    EXPECT_NE(changed->get_header_value("ETag"), etag);

    ASSERT_EQ(c.Post("/api/publish", auth, R"({"published":false})", "application/json")->status,
              200);
    EXPECT_NE(c.Get("/class-1.html")->body.find("Results will be published here."),
              std::string::npos);
    EXPECT_EQ(
        c.Get("/class-1.html", {{"If-None-Match", changed->get_header_value("ETag")}})->status,
        200);
    EXPECT_EQ(server.stop(), 0);
}

}  // namespace
}  // namespace scoralis
