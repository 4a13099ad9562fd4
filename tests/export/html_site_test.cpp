// The results site as files: well-formed pages whose links all lead inside the site, contest
// text shown as text, and the places and scores of the reports.
#include "export/html_site.h"

#include <gtest/gtest.h>

#include <regex>

#include "export/site_test_contest.h"
#include "reports/report_catalog.h"
#include "support/fake_services.h"
#include "support/random_contest.h"

namespace scoralis {
namespace {

using testing::folderNames;
using testing::readFileBytes;
using testing::runCommand;
using testing::TempDir;

const std::string kChecker = std::string(SCORALIS_SOURCE_DIR) + "/tests/export/check_site.py";

// Exports and runs the checker on the folder; the checker's faults when there are any.
void expectSiteChecksOut(const ContestDocument& doc, const std::string& what) {
    TempDir dir;
    const std::string folder = dir.file("site");
    const ExportOutcome outcome = exportHtmlSite(doc, folder, false);
    // A failed ASSERT leaves only this helper, so the calling test goes on with its next contest;
    // what tells the contests apart in the output.
    ASSERT_TRUE(outcome.ok) << what << ": " << outcome.message;
    EXPECT_EQ(outcome.message, folder + "/index.html");
    std::string output;
    EXPECT_EQ(runCommand("python3 " + kChecker + " " + folder, output), 0) << what << "\n"
                                                                           << output;
}

TEST(HtmlSite, EveryPageIsWellFormedAndEveryLinkStaysInside) {
    expectSiteChecksOut(testing::siteTestContest(), "the hostile contest");
    ContestDocument empty;
    resetToDefaults(empty, "March 05, 2009");
    expectSiteChecksOut(empty, "a new contest");
    // The seed goes into the message so that a failing contest can be made again on its own.
    for (uint32_t seed = 1; seed <= 25; ++seed)
        expectSiteChecksOut(testing::randomContest(seed), "seed " + std::to_string(seed));
}

// The checker itself finds what it is there to find.
TEST(HtmlSite, TheCheckerRefusesBrokenPages) {
    // Each pair is a page body with one fault and a piece of the message the checker must print
    // for it. In the crossed case, for example, the p is closed while the b inside it is still
    // open.
    const std::pair<const char*, const char*> broken[] = {
        {"<p>open", "<p> is open"},
        {"<svg><rect x=\"1\"></svg>", "<rect> is open"},
        {"<p><b>crossed</p></b>", "while <b> is open"},
        {"<script>alert(1)</script>", "a <script> element"},
        {"<a href=\"https://example.org/\">x</a>", "outside reference"},
        {"<a href=\"missing.html\">x</a>", "leads outside the site"},
        {"<a href=\"index.html#nowhere\">x</a>", "names no element"},
        {"<img src=\"//host/x.png\">", "outside reference"},
        {"<p onclick=\"x()\">x</p>", "event handler"},
    };
    for (const auto& [body, fault] : broken) {
        TempDir dir;
        testing::writeFileBytes(dir.file("style.css"), "p { color: red; }\n");
        // The frame around the body is complete, so that the complaint comes from the body alone.
        testing::writeFileBytes(dir.file("index.html"),
                                std::string("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\">"
                                            "</head><body>") +
                                    body + "</body></html>\n");
        std::string output;
        // Exit code 1 is not proof enough, because Python also ends with 1 on an uncaught
        // exception. The search for the fault text below shows that the checker found the right
        // thing.
        EXPECT_EQ(runCommand("python3 " + kChecker + " " + dir.path(), output), 1) << body;
        EXPECT_NE(output.find(fault), std::string::npos) << body << "\n" << output;
    }
}

TEST(HtmlSite, ContestTextIsShownAsTextInUtf8) {
    TempDir dir;
    const std::string folder = dir.file("site");
    ASSERT_TRUE(exportHtmlSite(testing::siteTestContest(), folder, false).ok);
    // The teams go by name order, byte-wise: the markup one comes first.
    const std::string team = readFileBytes(folder + "/team-1.html");
    EXPECT_NE(team.find("Team &lt;script&gt;alert(1)&lt;/script&gt;"), std::string::npos);
    // The literal is split because a hex escape takes in every hex digit after it: the C of Coach
    // would otherwise become part of \x9C. The bytes are curly quotes around Coach, then two
    // U+FFFD replacement characters after the G.
    EXPECT_NE(team.find("\xE2\x80\x9C"
                        "Coach\xE2\x80\x9D G\xEF\xBF\xBD\xEF\xBF\xBD"),
              std::string::npos);
    const std::string card = readFileBytes(folder + "/contestant-103.html");
    EXPECT_NE(card.find("Ann &quot;A&amp;B&quot; &lt;i&gt;O&#39;Neil&lt;/i&gt;"),
              std::string::npos);
    EXPECT_NE(card.find("Steers &lt;b&gt;"), std::string::npos);
    EXPECT_NE(card.find("County \xC3\xA9t\xC3\xA9 Fair"), std::string::npos);
    // The checks above cover chosen pages; this loop goes through every file of the site, so
    // contest markup that slips through unescaped on some other page is found too.
    for (const std::string& name : folderNames(folder)) {
        const std::string page = readFileBytes(folder + "/" + name);
        EXPECT_EQ(page.find("<script"), std::string::npos) << name;
        EXPECT_EQ(page.find("<i>"), std::string::npos) << name;
    }
}

// Rows of a ranking table: place, number, score.
struct Row {
    int place, number, score;
    friend bool operator==(const Row&, const Row&) = default;
};

std::vector<Row> tableRows(const std::string& section) {
    // Captures the first, second and fifth cell and skips the two text cells between them. A row
    // of another shape is passed over without an error, so callers need to compare the number of
    // rows as well.
    static const std::regex row(
        "<tr><td class=\"num\">(-?\\d+)</td><td class=\"num\">(-?\\d+)</td><td>.*?</td><td>.*?"
        "</td><td class=\"num\">(-?\\d+)</td></tr>");
    std::vector<Row> rows;
    for (auto it = std::sregex_iterator(section.begin(), section.end(), row);
         it != std::sregex_iterator(); ++it)
        rows.push_back({std::stoi((*it)[1]), std::stoi((*it)[2]), std::stoi((*it)[3])});
    return rows;
}

// Place and score of each line of a High Individual report (names are cut, so not compared).
std::vector<std::pair<int, int>> reportRows(const std::string& text) {
    std::vector<std::pair<int, int>> rows;
    size_t at = text.find("----\n");
    // Rows start after the dashed rule: 5 is its last four dashes plus the line feed. A report
    // without a rule gives no rows.
    at = at == std::string::npos ? text.size() : at + 5;
    while (at < text.size()) {
        const size_t end = text.find('\n', at);
        // The columns are fixed: the place is in characters 0 to 4 of the line and the score in 71
        // to 75. stoi skips the blanks that pad them on the left.
        rows.emplace_back(std::stoi(text.substr(at, 5)), std::stoi(text.substr(at + 71, 5)));
        at = end + 1;
    }
    return rows;
}

TEST(HtmlSite, RankingPagesListWhatTheReportsList) {
    const char* const kinds[] = {"overall", "placings", "reasons", "questions"};
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        const ContestDocument doc = testing::randomContest(seed);
        TempDir dir;
        const std::string folder = dir.file("site");
        ASSERT_TRUE(exportHtmlSite(doc, folder, false).ok);
        const std::string page = readFileBytes(folder + "/individuals.html");
        for (size_t k = 0; k < 4; ++k) {
            const size_t from = page.find(std::string("<h2 id=\"") + kinds[k]);
            // A section runs up to the next heading, and the last one to the end of the page. This
            // relies on the page keeping the order of kinds, and it stops rows of one ranking from
            // being counted in another.
            const size_t to =
                k + 1 < 4 ? page.find(std::string("<h2 id=\"") + kinds[k + 1]) : page.size();
            ASSERT_NE(from, std::string::npos);
            const std::vector<Row> rows = tableRows(page.substr(from, to - from));
            ReportText report;
            // The same word names the page section and the report. The run gives nullopt when it
            // succeeded and leaves its lines in report.
            ASSERT_EQ(reportCatalog()
                          .find(std::string("high-individual-") + kinds[k])
                          ->run(doc, {}, report),
                      std::nullopt);
            const auto expected = reportRows(report.text());
            // Must be an ASSERT, since the loop below indexes both lists by the same i.
            ASSERT_EQ(rows.size(), expected.size()) << "seed " << seed << " " << kinds[k];
            for (size_t i = 0; i < rows.size(); ++i) {
                EXPECT_EQ(rows[i].place, expected[i].first) << "seed " << seed;
                EXPECT_EQ(rows[i].score, expected[i].second) << "seed " << seed;
                // The number is not compared with the report; it only has to belong to a
                // contestant who has a name.
                EXPECT_FALSE(contestantName(doc, rows[i].number).empty());
            }
        }
    }
}

TEST(HtmlSite, ClassPageCountsThePlacingsAndGivesMeanAndMedian) {
    ContestDocument doc;
    resetToDefaults(doc, "March 05, 2009");
    doc.categories = {"Beef"};
    // The official placing is A and the cuts are 3, 2 and 1. B, shown below as 1,2,4,3, swaps only
    // the last pair and so loses the last cut: 50 - 1 = 49.
    doc.classes = {ContestClass{"Steers", false, false, 'A', {3, 2, 1}, 0}};
    // A 50, B 49 twice, G 47, a zero entry, one nameless and one unkeyed: five placings.
    const std::pair<char, const char*> entries[] = {{'A', "a"}, {'B', "b"}, {'B', "c"}, {'G', "d"},
                                                    {'Z', "e"}, {'A', ""},  {' ', "g"}};
    // Numbers run from 101 to 107 in the order of the entries, so 106 is the nameless contestant
    // and 107 the one without a letter.
    int32_t number = 101;
    for (const auto& [letter, name] : entries) {
        doc.contestants[number] = {number, name, 'A'};
        ScoreEntry& e = storeScore(doc, number, 0);
        e.placingLetter = letter;
        e.placingScore = placingScore(letter, 'A', doc.classes[0].cuts);
        ++number;
    }
    TempDir dir;
    ASSERT_TRUE(exportHtmlSite(doc, dir.file("site"), false).ok);
    const std::string page = readFileBytes(dir.file("site/class-1.html"));
    // The Z entry counts as a placing with score 0, and it therefore pulls down the mean and takes
    // part in the median too.
    EXPECT_NE(page.find("<dd>5 (1 entered as zero)</dd>"), std::string::npos);
    // (50 + 49 + 49 + 47 + 0) / 5 = 39.0; sorted 0 47 49 49 50 gives 49.
    EXPECT_NE(page.find("<dt>Mean placing score</dt><dd>39.0</dd>"), std::string::npos);
    EXPECT_NE(page.find("<dt>Median placing score</dt><dd>49.0</dd>"), std::string::npos);
    // The last cell is how many chose the placing: b and c both gave B.
    EXPECT_NE(page.find("<td>B (1,2,4,3)</td><td class=\"num\">49</td><td class=\"num\">2</td>"),
              std::string::npos);
    EXPECT_NE(page.find("<td>A (1,2,3,4) (official)</td><td class=\"num\">50</td>"
                        "<td class=\"num\">1</td>"),
              std::string::npos);
    // One bar each for A, B and G, the official one in its own colour; the dashed outline
    // marks the official column.
    auto count = [&page](const std::string& what) {
        size_t n = 0;
        for (size_t at = page.find(what); at != std::string::npos; at = page.find(what, at + 1))
            ++n;
        return n;
    };
    // Four rectangles are the three bars plus the dashed outline, which is the one without a fill.
    // Of the bars, B and G share the blue, which leaves A for the official colour checked last.
    EXPECT_EQ(count("<rect x="), 4u);
    EXPECT_EQ(count("fill=\"none\""), 1u);
    EXPECT_EQ(count("fill=\"#2f6db5\"/>"), 2u);
    EXPECT_NE(page.find("fill=\"#e07b00\"/>"), std::string::npos);
}

}  // namespace
}  // namespace scoralis
