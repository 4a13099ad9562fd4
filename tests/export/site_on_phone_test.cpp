// The results site on a phone's screen (390 CSS pixels wide) in a real browser: chromium,
// headless, lays out each page with a measuring script added at its end, and the page must not
// scroll sideways, nor any table inside its box, and the class chart's text must be at least 12
// pixels tall. Skipped where chromium is not installed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "export/html_site.h"
#include "export/site_test_contest.h"
#include "support/fake_services.h"

namespace scoralis {
namespace {

using testing::readFileBytes;
using testing::runCommand;
using testing::TempDir;
using testing::writeFileBytes;

std::string chromium() {
    for (const char* name : {"chromium", "chromium-browser"}) {
        std::string out;
        if (runCommand(std::string("command -v ") + name, out) == 0)
            return name;
    }
    return {};
}

// A page that shows each page of the site in a frame 390 pixels wide (a phone's screen; a browser
// window cannot be made that narrow) and, once all are loaded, writes one line per page and per
// fault into <pre id="measured">, which --dump-dom then shows.
std::string measuringPage(const std::vector<std::string>& pages) {
    std::string out = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"></head><body>\n";
    for (const std::string& page : pages)
        out += "<iframe src=\"" + page + "\" width=\"390\" height=\"800\"></iframe>\n";
    out += R"js(<script>
window.addEventListener("load", function () {
  var lines = [];
  document.querySelectorAll("iframe").forEach(function (frame) {
    var doc = frame.contentDocument, win = frame.contentWindow;
    lines.push(frame.getAttribute("src") + ": width " + win.innerWidth + ", " +
               doc.querySelectorAll("svg.chart").length + " charts");
    if (doc.documentElement.scrollWidth > win.innerWidth)
      lines.push("  the page is " + doc.documentElement.scrollWidth + " px wide");
    doc.querySelectorAll(".scroll").forEach(function (box) {
      if (box.scrollWidth > box.clientWidth + 1)
        lines.push("  a table needs " + box.scrollWidth + " px in a box of " + box.clientWidth +
                   " px: " + box.querySelector("tr").textContent.slice(0, 60));
    });
    doc.querySelectorAll("svg text").forEach(function (text) {
      var px = parseFloat(win.getComputedStyle(text).fontSize) * text.getScreenCTM().a;
      if (!(px >= 12))
        lines.push("  chart text " + JSON.stringify(text.textContent) + " is " + px.toFixed(1) +
                   " px");
    });
  });
  var out = document.createElement("pre");
  out.id = "measured";
  out.textContent = lines.join("\n") + "\n";
  document.body.appendChild(out);
});
</script>
</body></html>
)js";
    return out;
}

// What the measuring page found, or the browser's output when it found nothing.
std::string measured(const std::string& browser, const std::string& folder,
                     const std::vector<std::string>& pages, const std::string& profile) {
    writeFileBytes(folder + "/measure.html", measuringPage(pages));
    std::string out;
    // The frames are files of the same folder; reading into them needs file access between files.
    runCommand(browser + (::geteuid() == 0 ? " --no-sandbox" : "") +
                   " --headless --disable-gpu --disable-quic --no-first-run"
                   " --disable-background-networking --disable-component-update --disable-sync"
                   " --allow-file-access-from-files --hide-scrollbars --user-data-dir=" +
                   profile +
                   " --window-size=1200,900 --virtual-time-budget=10000 --dump-dom file://" +
                   folder + "/measure.html",
               out);
    const size_t from = out.find("<pre id=\"measured\">");
    if (from == std::string::npos)
        return "the pages were not measured:\n" + out;
    const size_t text = from + 19;
    return out.substr(text, out.find("</pre>", text) - text);
}

TEST(SiteOnPhone, NoPageScrollsSidewaysAndChartTextIsReadable) {
    const std::string browser = chromium();
    if (browser.empty())
        GTEST_SKIP() << "chromium is not installed";
    TempDir dir;
    const std::string site = dir.file("site");
    ContestDocument doc = testing::siteTestContest();
    // Long words a phone cannot wrap: a hyphenated team name and a class name.
    doc.classes[1].name = "Commercial-Heifers";
    ASSERT_TRUE(exportHtmlSite(doc, site, false).ok);
    const std::vector<std::string> pages = {
        "index.html",   "individuals.html", "teams.html",          "category-1.html",
        "class-1.html", "class-2.html",     "contestant-103.html", "contestant-111.html",
        "team-1.html",  "team-2.html"};
    std::string expected;
    for (const std::string& page : pages)
        expected += page + ": width 390, " + (page.starts_with("class-") ? "1" : "0") + " charts\n";
    EXPECT_EQ(measured(browser, site, pages, dir.file("profile")), expected);
}

}  // namespace
}  // namespace scoralis
