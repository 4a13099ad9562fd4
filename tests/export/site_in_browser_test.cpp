// The results site in a real browser: chromium, headless, draws the index and a class page, and
// the class page's chart shows its bars and the official placing in their colours. Skipped where
// chromium or ImageMagick is not installed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <map>
#include <regex>

#include "export/html_site.h"
#include "export/site_test_contest.h"
#include "support/fake_services.h"

namespace scoralis {
namespace {

using testing::runCommand;
using testing::TempDir;

std::string chromium() {
    for (const char* name : {"chromium", "chromium-browser", "google-chrome"}) {
        std::string out;
        if (runCommand(std::string("command -v ") + name, out) == 0)
            return name;
    }
    return {};
}

// Pixel counts by colour ("#2F6DB5" -> n) of a picture, from ImageMagick's histogram.
std::map<std::string, long> colours(const std::string& png) {
    std::string out;
    std::map<std::string, long> counts;
    if (runCommand("convert " + png + " -alpha off -format %c histogram:info:-", out) != 0)
        return counts;
    static const std::regex line("\\s*(\\d+):.*?(#[0-9A-Fa-f]{6})");
    for (auto it = std::sregex_iterator(out.begin(), out.end(), line); it != std::sregex_iterator();
         ++it)
        counts[(*it)[2].str()] += std::stol((*it)[1]);
    return counts;
}

TEST(SiteInBrowser, IndexAndClassPageAreDrawnWithTheChart) {
    const std::string browser = chromium();
    std::string ignored;
    if (browser.empty() || runCommand("command -v convert", ignored) != 0)
        GTEST_SKIP() << "chromium or ImageMagick is not installed";
    TempDir dir;
    const std::string site = dir.file("site");
    ASSERT_TRUE(exportHtmlSite(testing::siteTestContest(), site, false).ok);

    for (const char* page : {"index.html", "class-1.html"}) {
        const std::string png = dir.file(std::string(page) + ".png");
        std::string log;
        runCommand(browser + (::geteuid() == 0 ? " --no-sandbox" : "") +
                       " --headless --disable-gpu --disable-quic --no-first-run"
                       " --disable-background-networking --disable-component-update"
                       " --disable-sync --hide-scrollbars" +
                       " --user-data-dir=" + dir.file("profile") + " --window-size=900,1200" +
                       " --screenshot=" + png + " file://" + site + "/" + page,
                   log);
        const std::map<std::string, long> seen = colours(png);
        ASSERT_FALSE(seen.empty()) << page << " was not drawn\n" << log;
        long most = 0, all = 0;
        for (const auto& [colour, n] : seen) {
            most = std::max(most, n);
            all += n;
        }
        // Not blank: no single colour covers nearly the whole picture.
        EXPECT_LT(most, all * 97 / 100) << page;
        // The heading band is drawn from the style sheet.
        EXPECT_GT(seen.count("#1F4E8C") ? seen.at("#1F4E8C") : 0, 1000) << page;
        if (std::string(page) == "class-1.html") {
            // Steers: official A; the fixture's placings give bars of both colours.
            EXPECT_GT(seen.count("#2F6DB5") ? seen.at("#2F6DB5") : 0, 200) << "placing bars";
            EXPECT_GT(seen.count("#E07B00") ? seen.at("#E07B00") : 0, 200) << "official bar";
        }
    }
}

}  // namespace
}  // namespace scoralis
