// A real browser (headless chromium) at a phone's width draws a results page and a station page
// the server sends.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "support/fake_services.h"
#include "support/served_process.h"

namespace scoralis {
namespace {

using testing::readFileBytes;
using testing::ServedProcess;
using testing::TempDir;
using testing::writeFileBytes;

const std::string kSample = std::string(SCORALIS_SOURCE_DIR) + "/examples/sample-contest.scl";

// Tries the two paths in order and gives the first one this user may execute. An empty string
// means neither can be run, which the test turns into a skip instead of a failure.
std::string chromium() {
    for (const char* path : {"/usr/bin/chromium", "/usr/bin/chromium-browser"})
        if (::access(path, X_OK) == 0)
            return path;
    return {};
}

// Runs chromium on the URL at 390 x 844; the DOM it ended with, and a screenshot.
std::string render(const std::string& browser, const TempDir& dir, const std::string& url,
                   const std::string& png) {
    // Each piece added to the command starts with a blank, because the pieces are joined straight
    // onto the browser's path.
    std::string flags =
        " --headless --disable-gpu --disable-quic --no-first-run --disable-background-networking"
        " --disable-component-update --disable-sync --window-size=390,844 --hide-scrollbars";
    // Chromium will not start as root with its sandbox on, as happens in many containers.
    if (::geteuid() == 0)
        flags += " --no-sandbox";
    // The profile is named after the picture, so the two pages share no cookies or cache, while
    // both runs for one page use the same profile.
    const std::string profile = " --user-data-dir='" + dir.file("profile-" + png) + "'";
    std::system((browser + flags + profile + " --screenshot='" + dir.file(png) + "' '" + url +
                 "' >/dev/null 2>&1")
                    .c_str());
    const std::string dom = dir.file(png + ".html");
    // The page is loaded a second time for its DOM, which goes through a file because std::system
    // hands back only an exit status.
    std::system((browser + flags + profile + " --dump-dom '" + url + "' >'" + dom + "' 2>/dev/null")
                    .c_str());
    return readFileBytes(dom);
}

// The width and height in a PNG's header.
std::pair<int, int> pngSize(const std::string& bytes) {
    // Width and height end at byte 24: 8 bytes of signature, 4 of length, 4 of chunk type, then
    // two 4-byte numbers. Checking the size first keeps word() from reading past the end.
    if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0)
        return {0, 0};
    const auto word = [&](size_t at) {
        // PNG numbers are big-endian: 390 is stored as 0, 0, 1, 134, and 1 * 256 + 134 = 390.
        // Without the unsigned cast, 134 could become a negative char and spoil the higher bits.
        return (static_cast<unsigned char>(bytes[at]) << 24) |
               (static_cast<unsigned char>(bytes[at + 1]) << 16) |
               (static_cast<unsigned char>(bytes[at + 2]) << 8) |
               static_cast<unsigned char>(bytes[at + 3]);
    };
    return {word(16), word(20)};
}

TEST(ServePhone, ChromiumDrawsAResultsPageAndAStationPageAt390Pixels) {
    const std::string browser = chromium();
    if (browser.empty())
        GTEST_SKIP() << "chromium is not installed";
    TempDir dir;
    writeFileBytes(dir.file("c.scl"), readFileBytes(kSample));
    ServedProcess server(dir.file("c.scl"), {"--publish"});
    ASSERT_TRUE(server.started());
    const std::string base = "http://127.0.0.1:" + std::to_string(server.port);

    const std::string results = render(browser, dir, base + "/class-1.html", "results.png");
    EXPECT_NE(results.find("<table"), std::string::npos);
    EXPECT_NE(results.find("Market Steers"), std::string::npos);
    EXPECT_EQ(pngSize(readFileBytes(dir.file("results.png"))), std::make_pair(390, 844));

    const std::string station = render(browser, dir, base + "/station/", "station.png");
    EXPECT_NE(station.find("Station PIN"), std::string::npos);
    // The station page asks for the PIN but must not give it away.
    EXPECT_EQ(station.find(server.pin), std::string::npos);
    EXPECT_EQ(pngSize(readFileBytes(dir.file("station.png"))), std::make_pair(390, 844));
    if (const char* keep = std::getenv("SCORALIS_KEEP_SCREENSHOTS")) {
        std::system(("cp '" + dir.file("results.png") + "' '" + dir.file("station.png") + "' '" +
                     keep + "'")
                        .c_str());
    }
    EXPECT_EQ(server.stop(), 0);
}

}  // namespace
}  // namespace scoralis
