#pragma once
// The results site's pages by the names `export html` gives their files, made from the document
// rather than read from disk: a name is only ever matched against the pages the contest has.

#include <optional>
#include <string>
#include <string_view>

#include "export/html_site_data.h"

namespace scoralis {

// The page's bytes, or nothing when the contest has no page of that name.
std::optional<std::string> resultsPage(const SiteData& site, std::string_view name);
// Whether the name would be a page of the contest (without making it).
bool isResultsPage(const ContestDocument& doc, std::string_view name);
// What every results page shows while the results are held back: no score, no place.
std::string unpublishedPage(const ContestDocument& doc);
// "text/css" for the style sheet, HTML for the rest.
const char* resultsContentType(std::string_view name);

}  // namespace scoralis
