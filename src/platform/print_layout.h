#pragma once
// The printed pages of a report, worked out without a printer: the heading block on every page,
// the body with its page breaks and font switches, and the footer. The Qt printer and the batch
// tool's `pages` command only draw or write what this returns.

#include <ctime>
#include <string>
#include <string_view>
#include <vector>

namespace scoralis {

// The product's web address printed in every footer.
extern const char* const kProductWebAddress;  // "www.scoralis.example"

struct PrintHeading {
    std::string contestName;
    std::string contestDate;
    std::string divisionName;
    std::string printedAt;  // "Wed Jan 02 02:03:55 1980"
};

struct PrintedLine {
    int row = 0;  // drawn at y = row x line height
    std::string text;
    bool smallFont = false;  // the font selected when the line was drawn
};

struct PrintedPage {
    int number = 1;
    std::vector<PrintedLine> lines;  // in drawing order
};

// The pages of the report for linesPerPage lines a page (at least 1), starting in the small font
// when smallFont is set. Characters after the last line feed are not printed.
std::vector<PrintedPage> layoutPrintedPages(std::string_view report, const PrintHeading& heading,
                                            int linesPerPage, bool smallFont,
                                            const std::string& webAddress = kProductWebAddress);

// The footer line of a page: "%41.41s %-2d-       visit " and the web address.
std::string printFooterLine(int page, const std::string& webAddress = kProductWebAddress);

// The classic 24-character local time form with English names: "Wed Jan 02 02:03:55 1980".
std::string formatPrintedAt(const std::tm& time);
std::string printedAtNow();

// The pages as text: each page's rows from the top, the text last drawn on each row (an empty
// line where nothing was drawn), pages separated by a form feed.
std::string formatPrintedPages(const std::vector<PrintedPage>& pages);

}  // namespace scoralis
