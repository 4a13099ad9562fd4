/*
 * Turns a requested page name into that page's content, built from contest data and never read
 * from a file. Four names are fixed; the rest have the form prefix-number.html, which numberedName
 * splits before the number is checked against the contest. isResultsPage needs only the document,
 * so a name can be refused without a SiteData, while resultsPage builds the page from one. Both
 * hold their own list of names, so a new kind of page has to go into each.
 */
#include "server/results_pages.h"

#include <algorithm>

#include "export/html_pages.h"
#include "export/html_text.h"
#include "results/custom_report_options.h"

namespace scoralis {

namespace {

struct NumberedName {
    std::string_view prefix;
    int64_t number = 0;
};

// "class-12.html" -> {"class", 12}; the number 1 to 999999999, digits only, no leading zero.
std::optional<NumberedName> numberedName(std::string_view name) {
    constexpr std::string_view suffix = ".html";
    const size_t dash = name.find('-');
    // Something must stand between dash and suffix: "class-.html" has 11 characters, 5 + 1 + 5,
    // and is refused.
    if (dash == std::string_view::npos || name.size() <= dash + 1 + suffix.size() ||
        name.substr(name.size() - suffix.size()) != suffix)
        return std::nullopt;
    const std::string_view digits = name.substr(dash + 1, name.size() - suffix.size() - dash - 1);
    // Nine digits always fit the int32_t that contestant numbers are cast to. With no leading zero
    // the number is at least 1, so n - 1 in resultsPage cannot wrap.
    if (digits.empty() || digits.size() > 9 || digits[0] == '0')
        return std::nullopt;
    int64_t number = 0;
    for (char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        number = number * 10 + (c - '0');
    }
    return NumberedName{name.substr(0, dash), number};
}

bool namedContestant(const ContestDocument& doc, int64_t number) {
    const auto it = doc.contestants.find(static_cast<int32_t>(number));
    return it != doc.contestants.end() && !it->second.name.empty();
}

}  // namespace

bool isResultsPage(const ContestDocument& doc, std::string_view name) {
    if (name == "index.html" || name == "individuals.html" || name == "teams.html" ||
        name == "style.css")
        return true;
    const auto numbered = numberedName(name);
    if (!numbered)
        return false;
    const auto n = static_cast<size_t>(numbered->number);
    if (numbered->prefix == "class")
        return n <= doc.classes.size();
    if (numbered->prefix == "team")
        return n <= doc.teams.size();
    // A contestant page carries the contestant's own number, the key in the document; the other
    // kinds count positions from 1.
    if (numbered->prefix == "contestant")
        return namedContestant(doc, numbered->number);
    return numbered->prefix == "category" && n <= customReportCategories(doc).size();
}

std::optional<std::string> resultsPage(const SiteData& site, std::string_view name) {
    if (name == "index.html")
        return indexPage(site);
    if (name == "individuals.html")
        return individualsPage(site);
    if (name == "teams.html")
        return teamsPage(site);
    if (name == "style.css")
        return std::string(kStyleSheet);
    const auto numbered = numberedName(name);
    if (!numbered)
        return std::nullopt;
    const auto n = static_cast<size_t>(numbered->number);
    if (numbered->prefix == "class" && n <= site.doc.classes.size())
        return classPage(site, n - 1);
    if (numbered->prefix == "category" && n <= site.categories.size())
        return categoryPage(site, n - 1);
    if (numbered->prefix == "contestant" && namedContestant(site.doc, numbered->number))
        return contestantPage(site, static_cast<int32_t>(numbered->number));
    if (numbered->prefix == "team" && n <= site.doc.teams.size()) {
        // The number is a place in the container's order, not a key: team-3.html is the third
        // entry, whatever its key.
        auto it = site.doc.teams.begin();
        std::advance(it, static_cast<std::ptrdiff_t>(n - 1));
        return teamPage(site, it->second);
    }
    return std::nullopt;
}

std::string unpublishedPage(const ContestDocument& doc) {
    return pageStart(doc, "Results") + "<p>Results will be published here.</p>\n" + pageEnd();
}

const char* resultsContentType(std::string_view name) {
    return name == "style.css" ? "text/css; charset=utf-8" : "text/html; charset=utf-8";
}

}  // namespace scoralis
