// The stations' browser pages: plain HTML forms that work without JavaScript, keyboard first.
// /station/ asks for the PIN and a station name; then the three score-entry-by-group flows
// (choose the class and the group, then contestant number and score, Enter stores, the last
// score entered shown as the dialogs show it) and a lookup of one contestant's scores. Every form
// carries the session's CSRF token and every POST checks it; the session cookie is HttpOnly and
// SameSite=Strict.

#include <cstdio>

#include "export/html_text.h"
#include "model/group_walk.h"
#include "model/score_entry.h"
#include "platform/code_page.h"
#include "server/served_snapshot.h"
#include "server/server_routes.h"

namespace scoralis {

namespace {

// Names the cookie holding the session token, set once the PIN has been accepted.
constexpr const char* kSessionCookie = "scoralis_station";
// Carries the sign-in form's own token, needed because no session exists yet whose CSRF token the
// form could use.
constexpr const char* kLoginCookie = "scoralis_login";

// One by-group flow as a row of data: path is both the last part of its page address and the stem
// of its form targets, and kind decides which classes, groups and fields the shared functions
// below use.
struct Flow {
    const char* path;  // "placings"
    const char* title;
    ScoreValue kind;
    const char* word;  // as the re-entry question says it
};
// The route handlers keep references to these rows, so the table must live as long as the program
// does.
constexpr Flow kFlows[] = {
    {"placings", "Input Placings By Group", ScoreValue::Placing, "placings"},
    {"reasons", "Input Reasons By Group", ScoreValue::Reasons, "reasons"},
    {"questions", "Input Questions By Group", ScoreValue::Questions, "questions"},
};

// Returns the first cookie of that name, or an empty string. The name is compared together with
// its "=", so a longer name that begins the same does not match. In "a=1; scoralis_login=ab" the
// first part ends at index 3, the second starts at 4, its blank is skipped, and "ab" comes back.
std::string cookieValue(const httplib::Request& req, const std::string& name) {
    const std::string header = req.get_header_value("Cookie");
    size_t at = 0;
    while (at < header.size()) {
        size_t end = header.find(';', at);
        if (end == std::string::npos)
            end = header.size();
        size_t start = at;
        while (start < end && header[start] == ' ')
            ++start;
        const std::string part = header.substr(start, end - start);
        if (part.compare(0, name.size() + 1, name + "=") == 0)
            return part.substr(name.size() + 1);
        at = end + 1;
    }
    return {};
}

// UTF-8 text (what a browser sent) escaped for a page.
std::string text(const std::string& utf8) {
    // html() is given Windows-1252 throughout these pages, as the document's own strings are, so
    // text from a browser is converted before it is escaped.
    return html(utf8ToWindows1252(utf8));
}

// Title and body are pasted in as they stand; whoever builds them must already have escaped what
// came from a user or from the document.
std::string pageOf(const std::string& title, const std::string& body) {
    return "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
           "<title>" +
           title +
           "</title>\n<style>\n"
           "body{font-family:sans-serif;margin:0 auto;max-width:40em;padding:0.5em 1em;}\n"
           "label{display:block;margin:0.6em 0 0.2em;font-weight:bold;}\n"
           "input,select,button{font-size:1.2em;padding:0.3em;box-sizing:border-box;}\n"
           "input[type=text],input[type=password],select{width:100%;max-width:20em;}\n"
           "button{margin-top:0.8em;min-width:8em;}\n"
           ".message{border:2px solid #a00;background:#fee;padding:0.5em;white-space:pre-wrap;}\n"
           "table{border-collapse:collapse;margin:0.5em 0;}\n"
           "th,td{border:1px solid #999;padding:0.2em 0.3em;text-align:left;}\n"
           "nav a{margin-right:1em;}\n"
           "</style>\n</head>\n<body>\n" +
           body + "</body>\n</html>\n";
}

// Every full page goes out through here and so gets the same headers. Nothing is cached, since
// pages hold scores and form tokens. The policy blocks all scripts; 'unsafe-inline' for styles is
// needed by the style block in pageOf, and form-action 'self' by the forms.
void sendPage(httplib::Response& res, int status, const std::string& title,
              const std::string& body) {
    res.status = status;
    res.set_header("Cache-Control", "no-store");
    res.set_header("X-Frame-Options", "DENY");
    res.set_header("Content-Security-Policy",
                   "default-src 'none'; style-src 'unsafe-inline'; form-action 'self'; "
                   "frame-ancestors 'none'");
    res.set_content(pageOf(title, body), "text/html; charset=utf-8");
}

void redirect(httplib::Response& res, const std::string& to) {
    // 303 makes the browser fetch the target with GET even after a POST, so reloading the page
    // that follows does not send the score a second time.
    res.status = 303;
    res.set_header("Location", to);
    res.set_header("Cache-Control", "no-store");
}

// The message goes into the page unescaped: callers pass fixed text or something already run
// through html().
std::string messageBlock(const std::string& message) {
    if (message.empty())
        return {};
    return "<p class=\"message\" role=\"alert\">" + message + "</p>\n";
}

// The value is converted from UTF-8 and escaped, so callers pass it raw; the name is written as it
// is and must be a plain literal.
std::string hidden(const std::string& name, const std::string& value) {
    return "<input type=\"hidden\" name=\"" + name + "\" value=\"" + text(value) + "\">\n";
}

struct Station {
    StationSession session;
};

std::optional<StationSession> stationOf(StationAccess& access, const httplib::Request& req) {
    // A request without the cookie gives an empty token, which session() turns away by its length.
    return access.session(cookieValue(req, kSessionCookie));
}

bool formChecked(const StationSession& session, const httplib::Request& req) {
    // A missing field reads as an empty string and fails, because its length differs from that of
    // the session's token.
    return sameSecret(session.csrf, req.get_param_value("csrf"));
}

// Reads digits only: "007" gives 7, while an empty text, a sign, a blank or a tenth digit gives
// nothing. Nine digits cannot overflow an int32_t, so the sum needs no check of its own.
std::optional<int32_t> smallNumber(const std::string& digits) {
    if (digits.empty() || digits.size() > 9)
        return std::nullopt;
    int32_t value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// ---- signing in -------------------------------------------------------------------------------

void loginPage(httplib::Response& res, int status, const std::string& message) {
    // The same token goes into a cookie and into the form, and postLogin wants the two to agree.
    // Each showing makes a new one, so a sign-in page left open in another tab stops working once
    // this one has replaced the cookie.
    const std::string csrf = randomToken();
    res.set_header("Set-Cookie", std::string(kLoginCookie) + "=" + csrf +
                                     "; Path=/station/; HttpOnly; SameSite=Strict");
    sendPage(res, status, "Station",
             "<h1>Data-entry station</h1>\n" + messageBlock(message) +
                 "<form method=\"post\" action=\"/station/login\">\n" + hidden("csrf", csrf) +
                 "<label for=\"pin\">Station PIN</label>\n"
                 "<input type=\"password\" id=\"pin\" name=\"pin\" inputmode=\"numeric\" "
                 "autocomplete=\"off\" autofocus required>\n"
                 "<label for=\"station\">Station name</label>\n"
                 "<input type=\"text\" id=\"station\" name=\"station\" maxlength=\"64\" "
                 "placeholder=\"Table 2\">\n"
                 "<div><button type=\"submit\">Start</button></div>\n</form>\n");
}

void postLogin(StationAccess& access, const httplib::Request& req, httplib::Response& res) {
    const std::string expected = cookieValue(req, kLoginCookie);
    // Checked before the PIN is looked at, so an expired form does not count as a wrong PIN
    // against the address. An empty cookie is refused outright.
    if (expected.empty() || !sameSecret(expected, req.get_param_value("csrf")))
        return loginPage(res, 403, "The form had expired: please sign in again.");
    std::string station = req.get_param_value("station");
    // The limit is in bytes, whereas the input box's maxlength counts characters: 40 two-byte
    // letters pass the box but make 80 bytes, and the name becomes "?".
    if (!isUtf8(station) || station.size() > 64)
        station = "?";
    const auto login = access.login(req.remote_addr, req.get_param_value("pin"), station);
    switch (login.outcome) {
        case StationAccess::Login::Granted:
            // No lifetime is given, so the browser drops the cookie when its own session ends. The
            // path is the whole site, wider than that of the sign-in cookie.
            res.set_header("Set-Cookie", std::string(kSessionCookie) + "=" + login.token +
                                             "; Path=/; HttpOnly; SameSite=Strict");
            return redirect(res, "/station/");
        case StationAccess::Login::WrongPin:
            return loginPage(res, 403, "Wrong PIN.");
        case StationAccess::Login::LockedOut:
            // The lockout may end between the two calls; the header then says 1 rather than 0.
            res.set_header("Retry-After", std::to_string(std::max<int64_t>(
                                              1, access.lockedForSeconds(req.remote_addr))));
            return loginPage(res, 429, "Too many wrong PINs: wait 30 seconds, then try again.");
    }
}

void menuPage(const StationSession& session, httplib::Response& res) {
    std::string body =
        "<h1>Data-entry station</h1>\n<p>Station: " + text(session.station) + "</p>\n<ul>\n";
    // The menu is built from the same table as the routes, so a flow added there appears here with
    // its pages.
    for (const Flow& flow : kFlows)
        body +=
            std::string("<li><a href=\"/station/") + flow.path + "\">" + flow.title + "</a></li>\n";
    body +=
        "<li><a href=\"/station/lookup\">Lookup Scores</a></li>\n</ul>\n"
        "<p><a href=\"/\">Results</a></p>\n";
    sendPage(res, 200, "Station", body);
}

// ---- the by-group flows -----------------------------------------------------------------------

bool classListed(const ContestDocument& doc, const Flow& flow, size_t c) {
    // The index is used unchecked; callers either loop over the classes or test the range first.
    const ContestClass& cls = doc.classes[c];
    return flow.kind == ScoreValue::Placing ||
           (flow.kind == ScoreValue::Reasons && cls.hasReasons) ||
           (flow.kind == ScoreValue::Questions && cls.hasQuestions);
}

// Reasons groups are the columns of the reasons order, counted on its first row. With no table
// there are 0 groups, so every choice of a reasons group is then refused.
size_t groupCount(const ContestDocument& doc, const Flow& flow) {
    if (flow.kind == ScoreValue::Reasons)
        return doc.reasonsOrder.table.empty() ? 0 : doc.reasonsOrder.table[0].size();
    return doc.groupLetters.size();
}

std::string groupName(const ContestDocument& doc, const Flow& flow, size_t g) {
    // Reasons groups have no letter and are shown by number, counted from 1.
    if (flow.kind == ScoreValue::Reasons)
        return std::to_string(g + 1);
    return html(std::string(1, doc.groupLetters[g]));
}

// The contestants of a group in the order they are to be keyed, which entryPage uses to propose
// the next number. The group is counted from 0.
std::vector<int32_t> walkOf(const ContestDocument& doc, const Flow& flow, int32_t group) {
    if (flow.kind == ScoreValue::Reasons)
        return reasonsColumnWalk(doc.reasonsOrder, group);
    // A negative group becomes a huge unsigned number here, so the one comparison catches both
    // ends and gives an empty walk.
    const auto g = static_cast<size_t>(group);
    return g < doc.groupLetters.size() ? groupLetterMembers(doc, doc.groupLetters[g])
                                       : std::vector<int32_t>{};
}

// What a chosen class and group are, when both are there.
struct Choice {
    // Both indexes count from 0, while forms and addresses count from 1; choiceOf and flowUrl
    // convert between the two.
    int32_t classIndex = -1;
    int32_t group = -1;
};
// Reads the choice from the form or the address and checks it against the document given, on each
// request, so an old link to a class or group that has gone yields nothing. For example, class=2
// and group=1 give {1, 0}.
std::optional<Choice> choiceOf(const ContestDocument& doc, const Flow& flow,
                               const httplib::Request& req) {
    const auto cls = smallNumber(req.get_param_value("class"));
    const auto group = smallNumber(req.get_param_value("group"));
    // The order matters: the class must be known to be in range before classListed uses it as an
    // index.
    if (!cls || !group || *cls < 1 || static_cast<size_t>(*cls) > doc.classes.size() ||
        !classListed(doc, flow, static_cast<size_t>(*cls - 1)) || *group < 1 ||
        static_cast<size_t>(*group) > groupCount(doc, flow))
        return std::nullopt;
    return Choice{*cls - 1, *group - 1};
}

// Builds the entry page's address, which carries all the state between two scores. Class index 1,
// group index 0, replace and last 17 on the placings flow give
// /station/placings?class=2&group=1&replace=1&last=17. A last of 0 means no score yet and is left
// out.
std::string flowUrl(const Flow& flow, const Choice& choice, bool replace, int32_t last) {
    std::string url = std::string("/station/") + flow.path +
                      "?class=" + std::to_string(choice.classIndex + 1) +
                      "&group=" + std::to_string(choice.group + 1);
    if (replace)
        url += "&replace=1";
    if (last)
        url += "&last=" + std::to_string(last);
    return url;
}

void choosePage(const ContestDocument& doc, const Flow& flow, const StationSession& session,
                httplib::Response& res, const std::string& message) {
    std::string body = std::string("<nav><a href=\"/station/\">Station</a></nav>\n<h1>") +
                       flow.title + "</h1>\n" + messageBlock(message) +
                       "<form method=\"post\" action=\"/station/" + flow.path + "/choose\">\n" +
                       hidden("csrf", session.csrf) +
                       "<label for=\"class\">Class</label>\n<select id=\"class\" name=\"class\" "
                       "autofocus>\n";
    // The options keep the class's own number: if only classes 1 and 3 have reasons, the reasons
    // list offers 1 and 3, and the posted value is still right for choiceOf.
    for (size_t c = 0; c < doc.classes.size(); ++c)
        if (classListed(doc, flow, c))
            body += "<option value=\"" + std::to_string(c + 1) + "\">" + std::to_string(c + 1) +
                    ". " + html(doc.classes[c].name) + "</option>\n";
    body += std::string("</select>\n<label for=\"group\">") +
            (flow.kind == ScoreValue::Reasons ? "Reasons group" : "Group") +
            "</label>\n<select id=\"group\" name=\"group\">\n";
    for (size_t g = 0; g < groupCount(doc, flow); ++g)
        body += "<option value=\"" + std::to_string(g + 1) + "\">" + groupName(doc, flow, g) +
                "</option>\n";
    body += "</select>\n<div><button type=\"submit\">Choose</button></div>\n</form>\n";
    // A message means that a choice was refused, so it also decides the status.
    sendPage(res, message.empty() ? 200 : 422, flow.title, body);
}

// Leads to the entry page at once when the group has no scores of this kind yet. Otherwise it asks
// first, and the answer Yes comes back to this same function with reenter set.
void postChoose(ContestServer& server, const Flow& flow, const StationSession& session,
                const httplib::Request& req, httplib::Response& res) {
    const auto snapshot = server.snapshot();
    if (!snapshot)
        return sendPage(res, 503, flow.title, "<p>The server is stopping.</p>\n");
    const ContestDocument& doc = snapshot->doc;
    const auto choice = choiceOf(doc, flow, req);
    if (!choice)
        return choosePage(doc, flow, session, res,
                          flow.kind == ScoreValue::Reasons
                              ? "You must select a class and a reasons group."
                              : "You must select a class and a group.");
    // Replace mode is put into the address, so it stays on from score to score without the server
    // remembering anything about the station.
    if (req.get_param_value("reenter") == "yes")
        return redirect(res, flowUrl(flow, *choice, true, 0));
    // The dialog's count for its re-entry question.
    const auto [count, size] =
        enteredInGroup(doc, flow.kind, choice->classIndex, choice->group,
                       flow.kind == ScoreValue::Reasons ? std::vector<int32_t>()
                                                        : walkOf(doc, flow, choice->group));
    if (count == 0)
        return redirect(res, flowUrl(flow, *choice, false, 0));
    // Two ints of at most 11 characters and the longest flow word leave the sentence well under
    // 160 bytes.
    char sentence[160];
    std::snprintf(sentence, sizeof sentence,
                  "This group has %d (out of %d) %s scores that have already been entered.", count,
                  size, flow.word);
    // Yes posts the same class and group again with reenter; No is a plain link back to the
    // choosing page, without a choice.
    sendPage(res, 200, flow.title,
             std::string("<nav><a href=\"/station/\">Station</a></nav>\n<h1>") + flow.title +
                 "</h1>\n<p>" + sentence +
                 "</p>\n<p>Would you like to re-enter scores for this group?</p>\n"
                 "<form method=\"post\" action=\"/station/" +
                 flow.path + "/choose\">\n" + hidden("csrf", session.csrf) +
                 hidden("class", std::to_string(choice->classIndex + 1)) +
                 hidden("group", std::to_string(choice->group + 1)) + hidden("reenter", "yes") +
                 "<button type=\"submit\" autofocus>Yes</button>\n</form>\n"
                 "<p><a href=\"/station/" +
                 flow.path + "\">No</a></p>\n");
}

std::string lastScoreBlock(const ContestDocument& doc, const Flow& flow, const Choice& choice,
                           int32_t number) {
    // The number may come straight from the address, so 0 or a contestant not in the document
    // shows no block at all.
    if (!number || !doc.contestants.contains(number))
        return {};
    const ShownScore shown = shownScore(doc, number, choice.classIndex);
    std::string out = "<h2>Last Score Entered</h2>\n<table>\n";
    if (flow.kind == ScoreValue::Placing) {
        out +=
            "<tr><th>Number</th><th>Input</th><th>Official</th><th>Cuts</th><th>Score</th>"
            "</tr>\n<tr><td>" +
            std::to_string(number) + "</td><td>" + html(shown.input) + "</td><td>" +
            html(shown.official) + "</td><td>" + html(shown.cuts) + "</td><td>" +
            std::to_string(shown.placingScore) + "</td></tr>\n";
    } else {
        // Reasons and questions have a single figure each, so they share one small table that
        // differs in heading and field.
        const bool reasons = flow.kind == ScoreValue::Reasons;
        out += std::string("<tr><th>Number</th><th>") + (reasons ? "Reasons" : "Questions") +
               "</th></tr>\n<tr><td>" + std::to_string(number) + "</td><td>" +
               std::to_string(reasons ? shown.reasons : shown.questions) + "</td></tr>\n";
    }
    return out + "</table>\n";
}

// The number proposed after `last` in the group's order: the first when nothing was keyed yet,
// none past the end.
int32_t proposedAfter(const std::vector<int32_t>& walk, int32_t last) {
    // With the walk 4, 9, 12: a last of 0 proposes 4, 4 proposes 9, and 12 proposes nothing. A
    // number outside the group, such as 7, also proposes nothing, because there is no place to go
    // on from.
    if (!last)
        return walk.empty() ? 0 : walk.front();
    for (size_t i = 0; i < walk.size(); ++i)
        if (walk[i] == last)
            return i + 1 < walk.size() ? walk[i + 1] : 0;
    return 0;
}

// What the entry page shows again after a score was not taken. Number and value are the browser's
// text and are escaped when written; message must already be escaped. The value is used only for
// the replace form, as the score box itself always starts empty.
struct EntryForm {
    std::string number;
    std::string value;
    std::string message;
    bool offerReplace = false;
    bool focusValue = false;  // a refused value: typed again at once, as the dialog's box is
};

// Draws the page for a fresh entry, a refusal and a conflict alike; form and status tell them
// apart. The class is indexed without a check, so choice has to come from choiceOf.
void entryPage(const ContestDocument& doc, const Flow& flow, const StationSession& session,
               const Choice& choice, bool replace, int32_t last, const EntryForm& form, int status,
               httplib::Response& res) {
    const int32_t proposed = proposedAfter(walkOf(doc, flow, choice.group), last);
    const bool placing = flow.kind == ScoreValue::Placing;
    // The proposed number is sent back with the form, so leaving the number box empty means the
    // number the official saw, even if the document has changed since. With none left it is sent
    // empty, which postScore answers with a message.
    std::string fields = hidden("csrf", session.csrf) +
                         hidden("class", std::to_string(choice.classIndex + 1)) +
                         hidden("group", std::to_string(choice.group + 1)) +
                         hidden("proposed", proposed ? std::to_string(proposed) : "") +
                         hidden("replace", replace ? "1" : "0");
    std::string body = std::string("<nav><a href=\"/station/\">Station</a> <a href=\"/station/") +
                       flow.path + "\">Another group</a></nav>\n<h1>" + flow.title +
                       "</h1>\n<p>Class " + std::to_string(choice.classIndex + 1) + ". " +
                       html(doc.classes[static_cast<size_t>(choice.classIndex)].name) + ", " +
                       (flow.kind == ScoreValue::Reasons ? "reasons group " : "group ") +
                       groupName(doc, flow, static_cast<size_t>(choice.group)) + "</p>\n" +
                       messageBlock(form.message);
    // A second form that sends the conflicting number and value again with replace set to 1, so
    // nothing has to be typed twice.
    if (form.offerReplace)
        body += "<form method=\"post\" action=\"/station/" + std::string(flow.path) +
                "/score\">\n" + hidden("csrf", session.csrf) +
                hidden("class", std::to_string(choice.classIndex + 1)) +
                hidden("group", std::to_string(choice.group + 1)) + hidden("number", form.number) +
                hidden("value", form.value) + hidden("replace", "1") +
                "<button type=\"submit\">Replace it</button>\n</form>\n";
    // Only one box takes the cursor: the score after a refusal, otherwise the number. When a
    // replacement is offered the number box is left empty, because the number is already in the
    // form above. Its maxlength of 9 agrees with smallNumber.
    body += "<form method=\"post\" action=\"/station/" + std::string(flow.path) + "/score\">\n" +
            fields +
            "<label for=\"number\">Contestant number</label>\n"
            "<input type=\"text\" id=\"number\" name=\"number\" inputmode=\"numeric\" "
            "pattern=\"[0-9]*\" maxlength=\"9\" autocomplete=\"off\"" +
            (form.focusValue ? std::string() : std::string(" autofocus")) + " placeholder=\"" +
            (proposed ? std::to_string(proposed) : std::string()) + "\" value=\"" +
            text(form.offerReplace ? "" : form.number) + "\">\n<label for=\"value\">" +
            (placing                            ? "Placing (A to X, Z = zero)"
             : flow.kind == ScoreValue::Reasons ? "Reasons score (0 to 50)"
                                                : "Questions score (0 to 50)") +
            "</label>\n<input type=\"text\" id=\"value\" name=\"value\" autocomplete=\"off\" " +
            (form.focusValue ? std::string("autofocus ") : std::string()) +
            (placing ? "maxlength=\"2\" autocapitalize=\"characters\""
                     : "maxlength=\"3\" inputmode=\"numeric\"") +
            ">\n<div><button type=\"submit\">Score</button></div>\n</form>\n" +
            "<p>Leave the number empty for the one proposed" +
            (proposed ? " (" + std::to_string(proposed) + ")" : std::string(" (none left)")) +
            ".</p>\n" + lastScoreBlock(doc, flow, choice, last);
    sendPage(res, status, flow.title, body);
}

// One address serves two pages: without a valid class and group it shows the choosing page, with
// no message and status 200, and with them the entry page.
void getFlow(ContestServer& server, const Flow& flow, const StationSession& session,
             const httplib::Request& req, httplib::Response& res) {
    const auto snapshot = server.snapshot();
    if (!snapshot)
        return sendPage(res, 503, flow.title, "<p>The server is stopping.</p>\n");
    const ContestDocument& doc = snapshot->doc;
    const auto choice = choiceOf(doc, flow, req);
    if (!choice)
        return choosePage(doc, flow, session, res, "");
    // A missing or malformed last counts as 0, so the proposals start again at the head of the
    // group.
    const int32_t last = smallNumber(req.get_param_value("last")).value_or(0);
    entryPage(doc, flow, session, *choice, req.get_param_value("replace") == "1", last, {}, 200,
              res);
}

// Keys one score through the owner and shows the result. Two snapshots are used: the one taken
// before checks the choice, and the one taken after the owner has answered feeds the pages that
// follow, so that they show the newer scores.
void postScore(ContestServer& server, const Flow& flow, const StationSession& session,
               const httplib::Request& req, httplib::Response& res) {
    const auto before = server.snapshot();
    if (!before)
        return sendPage(res, 503, flow.title, "<p>The server is stopping.</p>\n");
    const auto choice = choiceOf(before->doc, flow, req);
    if (!choice)
        return choosePage(before->doc, flow, session, res,
                          "You must select a class before entering a score.");
    const bool replace = req.get_param_value("replace") == "1";
    EntryForm form{req.get_param_value("number"), req.get_param_value("value"), {}, false};
    // An empty box stands for the number proposed on the form; what was typed always wins over the
    // proposal.
    std::string typedNumber = form.number.empty() ? req.get_param_value("proposed") : form.number;
    const auto number = smallNumber(typedNumber);
    // Reached only when the box was empty and the form had no proposal either, as at the end of a
    // group.
    if (typedNumber.empty()) {
        form.message = flow.kind == ScoreValue::Reasons ? "Error:  no member number entered."
                                                        : "Error:  no member number available.";
        return entryPage(before->doc, flow, session, *choice, replace, 0, form, 422, res);
    }
    StationEntry entry;
    entry.kind = flow.kind;
    entry.classIndex = choice->classIndex;
    // Something typed that is not a number, such as "12a", goes on as -1 and is left to the keying
    // checks, so that the refusal is worded in one place.
    entry.number = number.value_or(-1);
    entry.value = utf8ToWindows1252(form.value);
    entry.replace = replace;
    const KeyedAnswer answer = keyThroughOwner(server, entry, session.station);
    const auto after = server.snapshot();
    // Tested before the verdict, which counts for nothing unless the owner answered and the
    // journal took the change. The later pages also need the second snapshot.
    if (!answer.reached || !answer.journalled || !after)
        return sendPage(res, 503, flow.title,
                        "<p class=\"message\">The score was not stored: try again.</p>\n");
    switch (answer.outcome.verdict) {
        case StationVerdict::Stored:
        case StationVerdict::Empty:
            // Passing the number on as last moves the proposal along: with the walk 4, 9, 12,
            // keying 9 leads to a page proposing 12. An empty score does the same, so Enter on an
            // empty score box steps past a contestant without storing anything.
            return redirect(res, flowUrl(flow, *choice, replace, entry.number));
        case StationVerdict::Refused:
            // The message is already Windows-1252, so it is escaped with html() directly and not
            // through text().
            form.message = html(answer.outcome.message);
            // The number is filled in even if it was only proposed. The page is drawn with last 0,
            // which starts the proposals over, so the box has to hold on to the contestant being
            // corrected.
            form.number = typedNumber;
            form.focusValue = true;
            return entryPage(after->doc, flow, session, *choice, replace, 0, form, 422, res);
        case StationVerdict::Conflict:
            form.message = html(answer.outcome.message);
            form.number = typedNumber;
            form.offerReplace = true;
            // Here the number is passed as last, so the table at the foot shows the score already
            // in the document beside the offer to replace it, and the proposal moves to the next
            // contestant.
            return entryPage(after->doc, flow, session, *choice, replace, entry.number, form, 409,
                             res);
    }
}

// ---- lookup -----------------------------------------------------------------------------------

void lookupPage(const ContestDocument* doc, const StationSession& session, const std::string& typed,
                httplib::Response& res) {
    // With a null document only the form is shown, which is what the GET route asks for; with one,
    // the result follows beneath the same form, ready for the next lookup.
    std::string body =
        "<nav><a href=\"/station/\">Station</a></nav>\n<h1>Lookup Scores</h1>\n"
        "<form method=\"post\" action=\"/station/lookup\">\n" +
        hidden("csrf", session.csrf) +
        "<label for=\"number\">Contestant number</label>\n"
        "<input type=\"text\" id=\"number\" name=\"number\" inputmode=\"numeric\" maxlength=\"9\" "
        "autocomplete=\"off\" autofocus>\n<div><button type=\"submit\">Lookup</button></div>\n"
        "</form>\n";
    int status = 200;
    if (doc) {
        const auto number = smallNumber(typed);
        // Text that is not a number ends the same way as an unknown contestant: the same message
        // and a 404.
        const auto it = number ? doc->contestants.find(*number) : doc->contestants.end();
        if (it == doc->contestants.end()) {
            body += messageBlock("Error:  Contestant Number doesn't exist.");
            status = 404;
        } else {
            body += "<h2>" + std::to_string(it->first) + " " + html(it->second.name) + "</h2>\n" +
                    "<p>Team: " + html(teamOfContestant(*doc, it->first)) + "</p>\n<table>\n" +
                    "<tr><th>Class</th><th>Placing</th><th>Score</th><th>Reasons</th>"
                    "<th>Questions</th></tr>\n";
            for (size_t c = 0; c < doc->classes.size(); ++c) {
                const ShownScore s = shownScore(*doc, it->first, static_cast<int32_t>(c));
                // The reasons and questions cells stay blank where the class has none, so a 0
                // there belongs to a class that does take that score.
                body += "<tr><td>" + std::to_string(c + 1) + ". " + html(doc->classes[c].name) +
                        "</td><td>" + html(s.input) + "</td><td>" + std::to_string(s.placingScore) +
                        "</td><td>" + (s.classHasReasons ? std::to_string(s.reasons) : "") +
                        "</td><td>" + (s.classHasQuestions ? std::to_string(s.questions) : "") +
                        "</td></tr>\n";
            }
            body += "</table>\n";
        }
    }
    sendPage(res, status, "Lookup Scores", body);
}

}  // namespace

// The handlers hold references to the server and the access object, so both must stay alive for as
// long as the HTTP server can call these routes.
void addStationPages(httplib::Server& http, ContestServer& server, StationAccess& access) {
    // Every page but the sign-in needs a session; without one, back to the sign-in.
    const auto guarded = [&access](auto handler) {
        // The handler is copied into the route, because guarded's own parameter is gone long
        // before the first request arrives.
        return [&access, handler](const httplib::Request& req, httplib::Response& res) {
            const auto session = stationOf(access, req);
            if (!session)
                return redirect(res, "/station/");
            // Only a POST changes or looks up anything from a form, so only a POST needs the
            // token. The session comes first, since the token is compared with the one it holds.
            if (req.method == "POST" && !formChecked(*session, req))
                return sendPage(res, 403, "Station",
                                "<p class=\"message\">The form had expired: open it again from "
                                "<a href=\"/station/\">the station page</a>.</p>\n");
            handler(*session, req, res);
        };
    };
    http.Get("/station",
             [](const httplib::Request&, httplib::Response& res) { redirect(res, "/station/"); });
    // Left outside guarded, which sends visitors without a session here; guarding this page as
    // well would redirect it to itself without end.
    http.Get("/station/", [&access](const httplib::Request& req, httplib::Response& res) {
        if (const auto session = stationOf(access, req))
            return menuPage(*session, res);
        loginPage(res, 200, "");
    });
    // Also unguarded, as there is no session before the sign-in; postLogin checks the form against
    // its own cookie instead.
    http.Post("/station/login", [&access](const httplib::Request& req, httplib::Response& res) {
        postLogin(access, req, res);
    });
    // The reference is to a row of kFlows, not to a copy inside the loop, so the handlers may keep
    // it after the loop has ended.
    for (const Flow& flow : kFlows) {
        const std::string base = std::string("/station/") + flow.path;
        http.Get(base,
                 guarded([&server, &flow](const StationSession& s, const httplib::Request& req,
                                          httplib::Response& res) {
                     getFlow(server, flow, s, req, res);
                 }));
        http.Post(base + "/choose",
                  guarded([&server, &flow](const StationSession& s, const httplib::Request& req,
                                           httplib::Response& res) {
                      postChoose(server, flow, s, req, res);
                  }));
        http.Post(base + "/score",
                  guarded([&server, &flow](const StationSession& s, const httplib::Request& req,
                                           httplib::Response& res) {
                      postScore(server, flow, s, req, res);
                  }));
    }
    http.Get("/station/lookup",
             guarded([](const StationSession& s, const httplib::Request&, httplib::Response& res) {
                 lookupPage(nullptr, s, "", res);
             }));
    http.Post(
        "/station/lookup", guarded([&server](const StationSession& s, const httplib::Request& req,
                                             httplib::Response& res) {
            // The page gets a pointer into this snapshot, so the snapshot has to be held here
            // until the page has been built.
            const auto snapshot = server.snapshot();
            if (!snapshot)
                return sendPage(res, 503, "Lookup Scores", "<p>The server is stopping.</p>\n");
            lookupPage(&snapshot->doc, s, req.get_param_value("number"), res);
        }));
}

}  // namespace scoralis
