// The score card pages of the results site printed by a real browser: chromium, headless,
// prints a contestant's and a team's card to PDF for contests of 1 to 40 classes, so that the
// "Places" heading falls at every height of a page, and pdftotext reads each page back. The
// heading must never be the last text of a page. Skipped where chromium or pdftotext is not
// installed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <future>
#include <sstream>
#include <string>
#include <vector>

#include "export/html_site.h"
#include "export/site_test_contest.h"
#include "support/fake_services.h"

namespace scoralis {
namespace {

using testing::runCommand;
using testing::TempDir;

bool installed(const std::string& program) {
    std::string out;
    return runCommand("command -v " + program, out) == 0;
}

std::string trimmed(const std::string& line) {
    const size_t from = line.find_first_not_of(" \t");
    if (from == std::string::npos)
        return {};
    return line.substr(from, line.find_last_not_of(" \t\r") - from + 1);
}

// Each printed page's lines of text, blank lines left out.
std::vector<std::vector<std::string>> pagesOf(const std::string& text) {
    std::vector<std::vector<std::string>> pages(1);
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        for (size_t feed; (feed = line.find('\f')) != std::string::npos;) {
            if (!trimmed(line.substr(0, feed)).empty())
                pages.back().push_back(trimmed(line.substr(0, feed)));
            pages.emplace_back();
            line.erase(0, feed + 1);
        }
        if (!trimmed(line).empty())
            pages.back().push_back(trimmed(line));
    }
    while (!pages.empty() && pages.back().empty())
        pages.pop_back();
    return pages;
}

// The card fixture with `count` classes, the ones past its own made like its first.
ContestDocument contestWithClasses(size_t count) {
    ContestDocument doc = testing::siteTestContest();
    const ContestClass first = doc.classes.front();
    doc.classes.resize(count, first);
    for (size_t c = 0; c < count; ++c)
        doc.classes[c].name = "Class " + std::to_string(c + 1);
    return doc;
}

struct Printed {
    std::string page;  // the classes and the page: 12-team-1.html
    std::string text;  // pdftotext's, pages split by form feeds
    std::string log;
};

Printed printPage(const std::string& folder, const std::string& page, const std::string& pdf,
                  const std::string& profile) {
    Printed printed{std::filesystem::path(pdf).stem().string(), {}, {}};
    runCommand(std::string("chromium") + (::geteuid() == 0 ? " --no-sandbox" : "") +
                   " --headless --disable-gpu --disable-quic --no-first-run"
                   " --disable-background-networking --disable-component-update --disable-sync"
                   " --no-pdf-header-footer --user-data-dir=" +
                   profile + " --print-to-pdf=" + pdf + " file://" + folder + "/" + page,
               printed.log);
    runCommand("pdftotext -layout " + pdf + " -", printed.text);
    return printed;
}

TEST(SiteInPrint, PlacesHeadingNeverEndsAPrintedPage) {
    if (!installed("chromium") || !installed("pdftotext"))
        GTEST_SKIP() << "chromium or pdftotext is not installed";
    TempDir dir;
    struct Job {
        std::string site, page, name;
    };
    std::vector<Job> jobs;
    for (size_t classes = 1; classes <= 40; ++classes) {
        const std::string site = dir.file("site-" + std::to_string(classes));
        ASSERT_TRUE(exportHtmlSite(contestWithClasses(classes), site, false).ok);
        for (const char* page : {"contestant-101.html", "team-1.html"})
            jobs.push_back({site, page, std::to_string(classes) + "-" + page});
    }
    // A few browsers at once, each with a profile of its own.
    std::vector<Printed> printed;
    for (size_t from = 0; from < jobs.size(); from += 8) {
        std::vector<std::future<Printed>> running;
        for (size_t j = from; j < std::min(from + 8, jobs.size()); ++j)
            running.push_back(std::async(std::launch::async, printPage, jobs[j].site, jobs[j].page,
                                         dir.file(jobs[j].name + ".pdf"),
                                         dir.file("profile-" + jobs[j].name)));
        for (auto& job : running)
            printed.push_back(job.get());
    }

    int movedToANewPage = 0;
    for (const Printed& p : printed) {
        const auto pages = pagesOf(p.text);
        int headings = 0;
        for (size_t n = 0; n < pages.size(); ++n)
            for (size_t line = 0; line < pages[n].size(); ++line) {
                if (pages[n][line] != "Places")
                    continue;
                ++headings;
                EXPECT_LT(line + 1, pages[n].size())
                    << p.page << ": \"Places\" ends page " << n + 1;
                if (line + 1 < pages[n].size())
                    EXPECT_EQ(pages[n][line + 1].rfind("Ranking", 0), 0u)
                        << p.page << ": \"Places\" on page " << n + 1 << " is followed by "
                        << pages[n][line + 1];
                if (line == 0 && n > 0)
                    ++movedToANewPage;
            }
        EXPECT_EQ(headings, 1) << p.page << " was not printed\n" << p.log;
    }
    // The heights tried reach the foot of a page: there the section went over whole.
    EXPECT_GT(movedToANewPage, 0);
}

}  // namespace
}  // namespace scoralis
