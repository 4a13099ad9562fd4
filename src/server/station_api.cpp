// The stations' JSON API: a session for the PIN, then the contest's classes and groups, scores
// keyed one at a time, a contestant's scores, and publishing the results.

#include "platform/code_page.h"
#include "server/served_snapshot.h"
#include "server/server_routes.h"

namespace scoralis {

namespace {

using nlohmann::json;

// The longest station name kept.
constexpr size_t kStationNameBytes = 64;

// Parsing runs with exceptions off, so malformed text comes back as a discarded value instead of
// throwing. An array or a bare number is refused as well, which lets callers look up keys without
// checking the type again.
std::optional<json> bodyJson(const httplib::Request& req) {
    json body = json::parse(req.body, nullptr, false);
    if (body.is_discarded() || !body.is_object())
        return std::nullopt;
    return body;
}

void badRequest(httplib::Response& res, const std::string& message) {
    sendJson(res, 400, {{"message", message}});
}

// Either returns the session or has already written the 401 answer, so a caller that gets nothing
// must return without touching the response.
std::optional<StationSession> authorised(StationAccess& access, const httplib::Request& req,
                                         httplib::Response& res) {
    const std::string header = req.get_header_value("Authorization");
    constexpr std::string_view bearer = "Bearer ";
    // A header shorter than the prefix simply compares unequal, and substr is reached only after a
    // match, so its offset is always within the header.
    if (header.compare(0, bearer.size(), bearer) == 0)
        if (auto session = access.session(std::string_view(header).substr(bearer.size())))
            return session;
    res.set_header("WWW-Authenticate", "Bearer");
    sendJson(res, 401, {{"message", "A station session is needed: POST /api/session."}});
    return std::nullopt;
}

// Classes are numbered from 1 outside and from 0 in the document. The document's text is
// Windows-1252 and has to be converted, because the JSON library throws when it writes out a
// string that is not UTF-8.
json shownJson(const ShownScore& shown) {
    return {{"number", shown.number},
            {"class", shown.classIndex + 1},
            {"placing", windows1252ToUtf8(shown.input)},
            {"placing_score", shown.placingScore},
            {"reasons", shown.reasons},
            {"questions", shown.questions}};
}

// The station's name as it is kept: UTF-8, at most kStationNameBytes, on one line.
std::string stationName(std::string name) {
    // A name that is not valid UTF-8 is replaced whole; the byte tests further down rely on the
    // encoding being right.
    if (!isUtf8(name))
        name = "?";
    for (char& c : name)
        if (static_cast<unsigned char>(c) < 0x20)
            c = ' ';
    // The cut moves back while it stands on a continuation byte, so no character is split. With a
    // two-byte character in bytes 63 and 64, name[64] is a continuation byte, the cut becomes 63
    // and the whole character goes.
    if (name.size() > kStationNameBytes) {
        size_t cut = kStationNameBytes;
        while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80)
            --cut;
        name.resize(cut);
    }
    return name;
}

void postSession(StationAccess& access, const httplib::Request& req, httplib::Response& res) {
    const auto body = bodyJson(req);
    // The PIN has to be a string: a JSON number could not carry a leading zero. A missing station
    // name, or one that is not a string, is accepted and kept as an empty name.
    if (!body || !body->contains("pin") || !(*body)["pin"].is_string())
        return badRequest(res, "Send {\"pin\": \"...\", \"station\": \"...\"}.");
    std::string station;
    if (body->contains("station") && (*body)["station"].is_string())
        station = (*body)["station"].get<std::string>();
    const auto login =
        access.login(req.remote_addr, (*body)["pin"].get<std::string>(), stationName(station));
    switch (login.outcome) {
        case StationAccess::Login::Granted:
            return sendJson(res, 200, {{"token", login.token}});
        case StationAccess::Login::WrongPin:
            return sendJson(res, 403, {{"message", "Wrong PIN."}});
        case StationAccess::Login::LockedOut: {
            // The lockout may run out between the login call and this one, which would give 0; the
            // station is then told to wait one second.
            const int64_t wait = std::max<int64_t>(1, access.lockedForSeconds(req.remote_addr));
            res.set_header("Retry-After", std::to_string(wait));
            return sendJson(res, 429,
                            {{"message", "Too many wrong PINs: try again in " +
                                             std::to_string(wait) + " seconds."}});
        }
    }
}

void getContest(ContestServer& server, httplib::Response& res) {
    // The one snapshot is held for the whole answer, so the revision sent belongs to the classes
    // and groups sent with it. The published flag is asked of the server separately.
    const auto snapshot = server.snapshot();
    if (!snapshot)
        return sendJson(res, 503, {{"message", "The server is stopping."}});
    const ContestDocument& doc = snapshot->doc;
    json classes = json::array();
    for (size_t i = 0; i < doc.classes.size(); ++i)
        classes.push_back({{"number", i + 1},
                           {"name", windows1252ToUtf8(doc.classes[i].name)},
                           {"reasons", doc.classes[i].hasReasons},
                           {"questions", doc.classes[i].hasQuestions}});
    json groups = json::array();
    for (char letter : doc.groupLetters)
        groups.push_back(windows1252ToUtf8(std::string(1, letter)));
    sendJson(res, 200,
             {{"revision", snapshot->revision},
              {"published", server.published()},
              {"classes", classes},
              {"groups", groups}});
}

// A whole number from a JSON number or a string of digits.
std::optional<int64_t> wholeNumber(const json& value) {
    // Decided by how the number was written: 3 is taken, while 3.0 parses as a floating-point
    // value and gives nothing.
    if (value.is_number_integer())
        return value.get<int64_t>();
    return std::nullopt;
}

// Keys one score for the session's station. A body of the wrong shape is answered 400 here; a
// well-formed body with an impossible class, number or value goes on to the keying, whose own
// refusal comes back as 422.
void postScore(ContestServer& server, const StationSession& session, const httplib::Request& req,
               httplib::Response& res) {
    const auto body = bodyJson(req);
    if (!body)
        return badRequest(res, "The body must be a JSON object.");
    const json& b = *body;
    const auto kind = b.contains("kind") && b["kind"].is_string()
                          ? scoreValueNamed(b["kind"].get<std::string>())
                          : std::nullopt;
    const auto cls = b.contains("class") ? wholeNumber(b["class"]) : std::nullopt;
    const auto number = b.contains("number") ? wholeNumber(b["number"]) : std::nullopt;
    if (!kind || !cls || !number || !b.contains("value") ||
        !(b["value"].is_string() || b["value"].is_number_integer()) ||
        (b.contains("replace") && !b["replace"].is_boolean()))
        return badRequest(res,
                          "Send {\"kind\": \"placing\"|\"reasons\"|\"questions\", \"class\": N, "
                          "\"number\": N, \"value\": \"...\", \"replace\": false}.");
    StationEntry entry;
    entry.kind = *kind;
    const int64_t classNumber = cls.value_or(0);
    const int64_t contestant = number.value_or(0);
    // The range is checked in 64 bits before narrowing, so a huge number cannot wrap round to a
    // real class. Class 3 becomes index 2; 0 or 1'000'001 becomes -1, which no class has.
    entry.classIndex =
        classNumber >= 1 && classNumber <= 1'000'000 ? static_cast<int32_t>(classNumber - 1) : -1;
    entry.number = contestant >= INT32_MIN && contestant <= INT32_MAX
                       ? static_cast<int32_t>(contestant)
                       : INT32_MIN;
    // An integer is turned into its digits, so 45 and "45" are keyed alike. A string goes into the
    // document's code page first.
    entry.value = b["value"].is_string() ? utf8ToWindows1252(b["value"].get<std::string>())
                                         : std::to_string(b["value"].get<int64_t>());
    entry.replace = b.contains("replace") && b["replace"].get<bool>();

    const KeyedAnswer answer = keyThroughOwner(server, entry, session.station);
    // Both flags come before the verdict: a verdict on its own does not tell whether the change
    // reached the journal and was kept.
    if (!answer.reached || !answer.journalled)
        return sendJson(res, 503,
                        {{"stored", false}, {"message", "The score was not stored: try again."}});
    const StationOutcome& outcome = answer.outcome;
    switch (outcome.verdict) {
        // Also the answer when the same value was already there, so a station that lost the first
        // reply can send the score again and get a success.
        case StationVerdict::Stored: {
            json out = shownJson(outcome.shown);
            out["stored"] = true;
            out["revision"] = answer.revision;
            return sendJson(res, 200, out);
        }
        case StationVerdict::Refused:
            return sendJson(res, 422,
                            {{"stored", false}, {"message", windows1252ToUtf8(outcome.message)}});
        case StationVerdict::Empty:
            return sendJson(res, 422, {{"stored", false}, {"message", "No score was given."}});
        // The score already entered goes back with the refusal, so the station can show both
        // before it sends the entry again with replace set to true.
        case StationVerdict::Conflict:
            return sendJson(res, 409,
                            {{"stored", false},
                             {"message", outcome.message},
                             {"current", shownJson(outcome.shown)}});
    }
}

void getScores(ContestServer& server, const std::string& digits, httplib::Response& res) {
    const auto snapshot = server.snapshot();
    if (!snapshot)
        return sendJson(res, 503, {{"message", "The server is stopping."}});
    const ContestDocument& doc = snapshot->doc;
    // Nine digits at most fit an int (999999999 is below 2147483647), so stoi cannot overflow and
    // throw; a longer number is treated as an unknown contestant. The route's pattern lets only
    // digits through, and at least one.
    const auto it =
        digits.size() <= 9 ? doc.contestants.find(std::stoi(digits)) : doc.contestants.end();
    if (it == doc.contestants.end())
        return sendJson(res, 404, {{"message", "Error:  Contestant Number doesn't exist."}});
    const int32_t number = it->first;
    json entries = json::array();
    for (size_t c = 0; c < doc.classes.size(); ++c) {
        const ShownScore shown = shownScore(doc, number, static_cast<int32_t>(c));
        json entry = shownJson(shown);
        // The number stands once at the top of the answer, so it is dropped from each class's
        // entry.
        entry.erase("number");
        entry["name"] = windows1252ToUtf8(doc.classes[c].name);
        entry["official"] = windows1252ToUtf8(shown.official);
        entry["cuts"] = shown.cuts;
        entries.push_back(entry);
    }
    sendJson(res, 200,
             {{"number", number},
              {"name", windows1252ToUtf8(it->second.name)},
              {"team", windows1252ToUtf8(teamOfContestant(doc, number))},
              {"group", windows1252ToUtf8(std::string(1, it->second.group))},
              {"revision", snapshot->revision},
              {"entries", entries}});
}

void postPublish(ContestServer& server, const httplib::Request& req, httplib::Response& res) {
    const auto body = bodyJson(req);
    if (!body || !body->contains("published") || !(*body)["published"].is_boolean())
        return badRequest(res, "Send {\"published\": true|false}.");
    // The answer carries the state read back from the server rather than an echo of the request.
    server.setPublished((*body)["published"].get<bool>());
    sendJson(res, 200, {{"published", server.published()}});
}

}  // namespace

// The handlers keep references to the server and the access object, so both must outlive the HTTP
// server's use of these routes.
void addStationApi(httplib::Server& http, ContestServer& server, StationAccess& access) {
    http.Post("/api/session", [&access](const httplib::Request& req, httplib::Response& res) {
        postSession(access, req, res);
    });
    http.Get("/api/contest", [&](const httplib::Request& req, httplib::Response& res) {
        if (authorised(access, req, res))
            getContest(server, res);
    });
    http.Post("/api/scores", [&](const httplib::Request& req, httplib::Response& res) {
        // The session is passed on because its station name travels with the score into the
        // journal entry.
        if (auto session = authorised(access, req, res))
            postScore(server, *session, req, res);
    });
    http.Get(R"(/api/scores/([0-9]+))", [&](const httplib::Request& req, httplib::Response& res) {
        if (authorised(access, req, res))
            getScores(server, req.matches[1], res);
    });
    http.Post("/api/publish", [&](const httplib::Request& req, httplib::Response& res) {
        if (authorised(access, req, res))
            postPublish(server, req, res);
    });
    // Every other /api/ path: 401 without a session, 404 with one.
    const auto unknown = [&access](const httplib::Request& req, httplib::Response& res) {
        if (authorised(access, req, res))
            sendJson(res, 404, {{"message", "No such call."}});
    };
    // Registered after the real calls: httplib tries its patterns in the order they were added, so
    // these would otherwise swallow GET and POST requests meant for the calls above.
    http.Get(R"(/api/.*)", unknown);
    http.Post(R"(/api/.*)", unknown);
}

}  // namespace scoralis
