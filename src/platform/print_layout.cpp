/*
 * Lays a report out as numbered pages of positioned text lines, and can flatten such pages to
 * plain text. layoutPrintedPages builds the heading block once, from the heading data and the
 * report's first four lines, then passes the rest line by line to a PageWriter that collects the
 * pages. Each page gets its footer before the next one starts, and marker lines in the body force
 * a page break or switch the font. The time functions produce text in the form the heading's
 * printed time uses.
 */
#include "platform/print_layout.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "model/report_text.h"

namespace scoralis {

const char* const kProductWebAddress = "www.scoralis.example";

namespace {

constexpr int kFirstBodyLine = 8;  // the heading block fills the seven lines above
constexpr int kFooterReserve = 4;

// Keeps references to the heading block and the address, so both must outlive it. startPage must
// run before draw or footer, which work on the last page.
struct PageWriter {
    const std::vector<std::string>& headingBlock;
    const std::string& webAddress;
    bool smallFont;
    std::vector<PrintedPage> pages;

    void draw(int row, std::string text) {
        pages.back().lines.push_back({row, std::move(text), smallFont});
    }

    void startPage() {
        pages.push_back({static_cast<int>(pages.size()) + 1, {}});
        for (size_t k = 0; k < headingBlock.size(); ++k)
            draw(static_cast<int>(k), headingBlock[k]);
    }

    // Three blank lines below the current one, the footer on the last of them.
    void footer(int n) {
        for (int i = 0; i < 3; ++i) {
            ++n;
            draw(n - 1, " ");
        }
        // This shares a row with the last blank and must be drawn after it, because the later text
        // wins in formatPrintedPages. footer(57) draws blanks on rows 57 to 59 and the footer on
        // row 59.
        draw(n - 1, printFooterLine(pages.back().number, webAddress));
    }
};

std::vector<std::string> buildHeadingBlock(std::string_view report, const PrintHeading& heading) {
    std::vector<std::string> block;
    block.push_back(heading.contestName + "         " + heading.contestDate);
    block.push_back(heading.divisionName + " - Printed " + heading.printedAt);
    block.push_back("");
    std::string line;
    for (const char c : report) {
        // Three lines from the heading data and four from the report. A report with fewer line
        // feeds gives a shorter block, without its unfinished last line.
        if (block.size() == 7)
            break;
        if (c == '\n') {
            block.push_back(line);
            line.clear();
        } else if (c == '\t') {
            line.push_back(' ');
        } else {
            // Only the heading replaces '~'; body lines keep it.
            line.push_back(c == '~' ? '-' : c);
        }
    }
    return block;
}

// Where the body starts: after the fourth line feed, or nothing when there are fewer.
size_t bodyStart(std::string_view report) {
    size_t pos = 0;
    for (int feeds = 0; feeds < 4; ++feeds) {
        const size_t feed = report.find('\n', pos);
        if (feed == std::string_view::npos)
            return report.size();
        pos = feed + 1;
    }
    return pos;
}

}  // namespace

std::string printFooterLine(int page, const std::string& webAddress) {
    char buffer[128];
    // The first field is exactly 41 characters wide and the whole stays well below the buffer
    // size. The address is appended outside the buffer, so its length is not limited.
    std::snprintf(buffer, sizeof buffer, "%41.41s %-2d-       visit ",
                  "Tabulated by Scoralis       -Page", page);
    return buffer + webAddress;
}

std::vector<PrintedPage> layoutPrintedPages(std::string_view report, const PrintHeading& heading,
                                            int linesPerPage, bool smallFont,
                                            const std::string& webAddress) {
    const int lines = std::max(1, linesPerPage);
    const std::vector<std::string> block = buildHeadingBlock(report, heading);
    PageWriter writer{block, webAddress, smallFont, {}};
    writer.startPage();

    int n = kFirstBodyLine;
    std::string current;
    for (size_t i = bodyStart(report); i < report.size(); ++i) {
        const char c = report[i];
        if (c == '\t') {
            current.push_back(' ');
            continue;
        }
        if (c != '\n') {
            current.push_back(c);
            continue;
        }
        // A marker counts only when it fills the whole line. A page break sets n just past the
        // limit tested below, 57 for 60 lines, so the footer lands where a full page has it.
        if (current == kPageBreakMarker) {
            // The two empty lines that follow every marker are not printed.
            n = lines - 3;
            i += 2;
        } else if (current == kSmallFontMarker || current == kLargeFontMarker) {
            // Font markers take up no row. The font carries over to later pages, including their
            // headings and footers.
            writer.smallFont = current == kSmallFontMarker;
        } else {
            writer.draw(n - 1, current);
            ++n;
        }
        current.clear();
        if (n > lines - kFooterReserve) {
            writer.footer(n);
            writer.startPage();
            n = kFirstBodyLine;
        }
    }
    // The last page has its footer near the bottom however short its body is: on row 58 for 60
    // lines.
    writer.footer(lines - kFooterReserve);
    return std::move(writer.pages);
}

std::string formatPrintedAt(const std::tm& time) {
    static const char* const kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const char* day = time.tm_wday >= 0 && time.tm_wday < 7 ? kDays[time.tm_wday] : "???";
    const char* month = time.tm_mon >= 0 && time.tm_mon < 12 ? kMonths[time.tm_mon] : "???";
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%s %s %02d %02d:%02d:%02d %d", day, month, time.tm_mday,
                  time.tm_hour, time.tm_min, time.tm_sec, time.tm_year + 1900);
    return buffer;
}

std::string printedAtNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return formatPrintedAt(local);
}

std::string formatPrintedPages(const std::vector<PrintedPage>& pages) {
    std::string out;
    for (size_t p = 0; p < pages.size(); ++p) {
        // The separator is written before the test for an empty page, so such a page still counts
        // in the output.
        if (p > 0)
            out.push_back('\f');
        // Negative rows are left out: with one line a page, the last footer falls on row -1.
        std::map<int, const std::string*> rows;
        for (const auto& line : pages[p].lines)
            if (line.row >= 0)
                rows[line.row] = &line.text;
        if (rows.empty())
            continue;
        const int lastRow = rows.rbegin()->first;
        for (int row = 0; row <= lastRow; ++row) {
            const auto it = rows.find(row);
            if (it != rows.end())
                out += *it->second;
            out.push_back('\n');
        }
    }
    return out;
}

}  // namespace scoralis
