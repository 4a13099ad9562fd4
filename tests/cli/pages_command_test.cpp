// `scoralis-cli pages`: the printed pages of a report as text.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "support/fake_services.h"

namespace scoralis {
namespace {

// Runs the pages command as a process and checks the plain text it prints for a paged report.
// runPages collects the exit code, the pages and the error text in a PagesRun. The tests then look
// at the refusals, which must print no pages, and at the layout of a two-page report, split at its
// form feeds and checked for heading, footer and number of lines.
struct PagesRun {
    // The tool's exit code, or -1 if it did not end by exiting, for example when a signal killed
    // it.
    int code;
    std::string out;
    std::string err;
};

// Only standard output comes through the pipe; standard error goes to a file in a temporary
// directory, which has to last until it is read in the return statement.
PagesRun runPages(const std::string& arguments) {
    testing::TempDir dir;
    const std::string errFile = dir.file("stderr");
    const std::string command = std::string(SCORALIS_CLI) + " pages " + arguments + " 2>" + errFile;
    FILE* pipe = ::popen(command.c_str(), "r");
    std::string out;
    char buf[4096];
    size_t n;
    // Reads to the end before pclose(), which closes this end of the pipe; a tool still writing
    // would then lose its output.
    while ((n = std::fread(buf, 1, sizeof buf, pipe)) > 0)
        out.append(buf, n);
    const int status = ::pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out, testing::readFileBytes(errFile)};
}

TEST(PagesCommand, RefusesWrongUsage) {
    const std::string sample = std::string(SCORALIS_SOURCE_DIR) + "/examples/sample-contest.scl";
    // The second command line has a valid page length, so the unknown report is its only fault.
    for (const std::string& args :
         {std::string(""), std::string("no-such-report " + sample + " --lines-per-page 60")}) {
        const PagesRun run = runPages(args);
        EXPECT_EQ(run.code, 2) << args;
        EXPECT_EQ(run.err.rfind("usage: scoralis-cli pages ", 0), 0u) << run.err;
        EXPECT_TRUE(run.out.empty());
    }
}

TEST(PagesCommand, PrintsEveryPageWithHeadingAndFooter) {
    const std::string sample = std::string(SCORALIS_SOURCE_DIR) + "/examples/sample-contest.scl";
    const PagesRun run = runPages("tie-breakers " + sample +
                                  " --lines-per-page 30 --printed-at 'Wed Jan 02 02:03:55 1980'");
    ASSERT_EQ(run.code, 0) << run.err;
    // 36 report lines: the first four head every page; 32 body lines at 19 a page of 30 lines.
    std::vector<std::string> pages;
    size_t start = 0;
    // A form feed separates pages and none follows the last, so one feed gives two pages. The text
    // after the last feed is added before the loop ends.
    for (size_t ff = run.out.find('\f');; ff = run.out.find('\f', start)) {
        pages.push_back(
            run.out.substr(start, ff == std::string::npos ? std::string::npos : ff - start));
        if (ff == std::string::npos)
            break;
        start = ff + 1;
    }
    // The 32 body lines split into 19 on the first page and 13 on the second.
    ASSERT_EQ(pages.size(), 2u);
    const std::string heading =
        "Tri-County Livestock Judging Contest         April 18, 2026\n"
        "Senior Division - Printed Wed Jan 02 02:03:55 1980\n"
        "\n\n\n                   Rules for Breaking Ties\n\n";
    for (size_t p = 0; p < pages.size(); ++p) {
        // rfind with position 0 matches only at the very start, so this tests for a prefix.
        EXPECT_EQ(pages[p].rfind(heading, 0), 0u) << p;
        const std::string footer = "        Tabulated by Scoralis       -Page " +
                                   std::to_string(p + 1) + " -       visit www.scoralis.example\n";
        // Keeps the subtraction below from wrapping around on a page shorter than its footer,
        // which would make substr throw.
        ASSERT_GE(pages[p].size(), footer.size());
        EXPECT_EQ(pages[p].substr(pages[p].size() - footer.size()), footer) << p;
        const auto rows = std::count(pages[p].begin(), pages[p].end(), '\n');
        EXPECT_EQ(rows, p + 1 < pages.size() ? 30 : 29)
            << p;  // the last page's footer is a line higher
    }
    // A tab prints as one blank.
    EXPECT_NE(pages[0].find("\n   1. Highest total score overall wins"), std::string::npos);
}

// Zero, a negative number, text and a number that is too large are refused as wrong usage, before
// any page is printed.
TEST(PagesCommand, RefusesABadLineCount) {
    const std::string sample = std::string(SCORALIS_SOURCE_DIR) + "/examples/sample-contest.scl";
    for (const char* lines : {"0", "-3", "abc", "10001"}) {
        const PagesRun run = runPages("tie-breakers " + sample + " --lines-per-page " + lines);
        EXPECT_EQ(run.code, 2) << lines;
        EXPECT_TRUE(run.out.empty());
    }
    // The page length has no default: leaving it out is refused like a bad value.
    EXPECT_EQ(runPages("tie-breakers " + sample).code, 2);
}

}  // namespace
}  // namespace scoralis
