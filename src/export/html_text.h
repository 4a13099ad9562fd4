#pragma once
// Text for the results site: contest text (Windows-1252) as escaped UTF-8, and the frame every
// page shares.

#include <string>
#include <string_view>

#include "model/contest_document.h"

namespace scoralis {

// What the site's index.html carries so that a later export knows the folder holds a site.
extern const char* const kSiteMarker;  // <meta name="generator" content="Scoralis">

// Contest text as UTF-8 with & < > " ' escaped; control characters, which a page cannot hold,
// become U+FFFD.
std::string html(std::string_view windows1252);

// A name for the page's text (not for its title): as html(), with each word that holds a hyphen
// kept from breaking at it.
std::string htmlName(std::string_view windows1252);

// The page up to its main content: the contest heading, the links back, and the page's title.
std::string pageStart(const ContestDocument& doc, const std::string& title);
// The same with the browser's title for the page given ("TITLE - CONTEST" above).
std::string pageStart(const ContestDocument& doc, const std::string& title,
                      const std::string& documentTitle);
std::string pageEnd();

// A number for a table cell.
std::string cell(int32_t value);

}  // namespace scoralis
