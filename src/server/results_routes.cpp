// The results pages for phones: public, the same names as the exported site, made from the
// contest at its current revision and kept per revision; an ETag per revision answers a phone
// that already has the page with 304.

#include "server/results_pages.h"
#include "server/served_snapshot.h"
#include "server/server_routes.h"

namespace scoralis {

namespace {

// How often a results page reloads itself on a phone (no JavaScript needed).
constexpr const char* kRefreshSeconds = "30";

void answerPage(ContestServer& server, const httplib::Request& req, httplib::Response& res,
                std::string name) {
    if (name.empty())
        name = "index.html";
    const auto snapshot = server.snapshot();
    if (!snapshot) {
        res.status = 503;
        res.set_content("The server is stopping.\n", "text/plain; charset=utf-8");
        return;
    }
    const bool published = server.published();
    const bool isPage = published || name == "style.css" || isResultsPage(snapshot->doc, name);
    if (!isPage) {
        res.status = 404;
        return;
    }
    const std::string etag = "\"" + std::to_string(snapshot->revision) +
                             (published || name == "style.css" ? "p" : "u") + "\"";
    std::shared_ptr<const std::string> bytes;
    if (published || name == "style.css") {
        bytes = snapshot->page(name, [&] { return resultsPage(snapshot->site(), name); });
    } else {
        bytes = snapshot->page("(unpublished)", [&] {
            return std::optional<std::string>(unpublishedPage(snapshot->doc));
        });
    }
    if (!bytes) {
        res.status = 404;
        return;
    }
    res.set_header("ETag", etag);
    res.set_header("Cache-Control", "no-cache");
    if (name != "style.css")
        res.set_header("Refresh", kRefreshSeconds);
    if (req.get_header_value("If-None-Match") == etag) {
        res.status = 304;
        return;
    }
    res.status = 200;
    res.set_content(*bytes, resultsContentType(name));
}

}  // namespace

void addResultsRoutes(httplib::Server& http, ContestServer& server) {
    // One level of names only: anything with a further slash is no page.
    http.Get(R"(/([A-Za-z0-9.-]*))",
             [&server](const httplib::Request& req, httplib::Response& res) {
                 answerPage(server, req, res, req.matches[1]);
             });
}

}  // namespace scoralis
