/*
 * Turns contest text into HTML and builds the frame around each page's content. Text passes
 * through html(), which converts Windows-1252 to UTF-8 and escapes it; htmlName() does this word
 * by word. A page is pageStart(), then its content, then pageEnd(), which closes the main, body
 * and html elements that pageStart() leaves open.
 */
#include "export/html_text.h"

#include "platform/code_page.h"

namespace scoralis {

const char* const kSiteMarker = "<meta name=\"generator\" content=\"Scoralis\">";

std::string html(std::string_view windows1252) {
    const std::string utf8 = windows1252ToUtf8(windows1252);
    std::string out;
    out.reserve(utf8.size() + 8);
    for (size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        // Testing single bytes is enough: every byte of a multi-byte UTF-8 character is 0x80 or
        // above, so none can match these ASCII cases.
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&#39;";
                break;
            default:
                // Tab and line breaks count as control characters here too.
                if (c < 0x20 || c == 0x7F) {
                    out += "\xEF\xBF\xBD";
                } else if (c == 0xC2 && i + 1 < utf8.size() &&
                           static_cast<unsigned char>(utf8[i + 1]) < 0xA0) {
                    // U+0080..U+009F: the bytes Windows-1252 leaves undefined.
                    out += "\xEF\xBF\xBD";
                    // Skips the pair's second byte, which would otherwise be copied alone as
                    // broken UTF-8: C2 81 becomes one U+FFFD.
                    ++i;
                } else {
                    out.push_back(static_cast<char>(c));
                }
        }
    }
    return out;
}

std::string htmlName(std::string_view windows1252) {
    std::string out;
    size_t at = 0;
    while (at < windows1252.size()) {
        const size_t blank = windows1252.find(' ', at);
        const size_t end = blank == std::string_view::npos ? windows1252.size() : blank;
        const std::string_view word = windows1252.substr(at, end - at);
        // A browser may break a line after a hyphen ("Twin Lakes 4-" / "H"); such a word is
        // kept whole, and the name still breaks at its blanks.
        if (word.find('-') != std::string_view::npos)
            out += "<span class=\"word\">" + html(word) + "</span>";
        else
            out += html(word);
        if (end < windows1252.size())
            out += ' ';
        // Two blanks in a row give an empty word between them, so both are kept. After the last
        // word this passes the size and ends the loop.
        at = end + 1;
    }
    return out;
}

std::string pageStart(const ContestDocument& doc, const std::string& title) {
    const std::string contest = html(doc.settings.contestName);
    return pageStart(doc, title, contest.empty() ? title : title + " - " + contest);
}

// Both titles go into the page unescaped, so the caller must pass them through html() first.
std::string pageStart(const ContestDocument& doc, const std::string& title,
                      const std::string& documentTitle) {
    const ContestSettings& s = doc.settings;
    std::string out;
    out.reserve(4096);
    out += "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n";
    out += "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n";
    out += kSiteMarker;
    out += "\n<title>" + documentTitle + "</title>\n";
    out += "<link rel=\"stylesheet\" href=\"style.css\">\n</head>\n<body>\n<header>\n";
    out += "<p class=\"contest\"><span>" + html(s.contestName) + "</span> <span>" +
           html(s.divisionName) + "</span> <span>" + html(s.contestDate) + "</span></p>\n";
    out +=
        "<nav><a href=\"index.html\">Results</a> <a href=\"individuals.html\">Individuals</a> "
        "<a href=\"teams.html\">Teams</a></nav>\n</header>\n<main>\n";
    out += "<h1>" + title + "</h1>\n";
    return out;
}

std::string pageEnd() {
    return "</main>\n<footer>Tabulated by Scoralis</footer>\n</body>\n</html>\n";
}

// Digits and a minus sign need no escaping.
std::string cell(int32_t value) {
    return "<td class=\"num\">" + std::to_string(value) + "</td>";
}

}  // namespace scoralis
