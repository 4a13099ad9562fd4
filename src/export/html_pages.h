#pragma once
// The pages of the results site, each as the bytes of its file.

#include <string>

#include "export/html_site_data.h"

namespace scoralis {

std::string indexPage(const SiteData& site);
std::string individualsPage(const SiteData& site);
std::string teamsPage(const SiteData& site);
std::string categoryPage(const SiteData& site, size_t category);
std::string classPage(const SiteData& site, size_t classIndex);
std::string contestantPage(const SiteData& site, int32_t number);
std::string teamPage(const SiteData& site, const Team& team);

// The inline chart of how often each of the 24 placings was handed in, the official one marked.
struct PlacingCounts {
    int32_t count[24] = {};
};
std::string placingChart(const ContestClass& cls, const PlacingCounts& counts);

extern const char* const kStyleSheet;  // style.css

}  // namespace scoralis
