// The results site as files: well-formed pages whose links all lead inside the site, contest
// text shown as text, and the places and scores of the reports.
#include "export/html_site.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <tuple>

#include "export/export_reading.h"
#include "export/html_text.h"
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
using testing::trimmedRight;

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

// Every byte from 0xA0 is the Latin-1 character of that number (a no-break space first), never
// the replacement character that the undefined bytes and the control characters become.
TEST(HtmlSite, TextBytesFrom0xA0AreTheirCharacters) {
    for (int b = 0xA0; b <= 0xFF; ++b) {
        const std::string byte(1, static_cast<char>(b));
        const std::string utf8{static_cast<char>(0xC0 | (b >> 6)),
                               static_cast<char>(0x80 | (b & 0x3F))};
        EXPECT_EQ(html("a" + byte + "b"), "a" + utf8 + "b") << b;
        EXPECT_EQ(htmlName(byte + "-" + byte),
                  "<span class=\"word\">" + utf8 + "-" + utf8 + "</span>")
            << b;
    }
    const std::pair<std::string, std::string> cases[] = {
        {"\x80", "\xE2\x82\xAC"},  // euro sign
        {"\x93x\x94", "\xE2\x80\x9Cx\xE2\x80\x9D"},
        {"\x9F", "\xC5\xB8"},  // Y with diaeresis, the last defined byte below 0xA0
        {"\x81\x8D\x8F\x90\x9D", std::string(5, 'R')},  // undefined: each a replacement
        {"\x01\x1F\x7F", std::string(3, 'R')},
        {"\xA0&\xA0", "\xC2\xA0&amp;\xC2\xA0"},
    };
    for (auto [in, want] : cases) {
        std::string expected;
        for (char c : want)
            expected += c == 'R' ? std::string("\xEF\xBF\xBD") : std::string(1, c);
        EXPECT_EQ(html(in), expected) << in;
    }
    // Through a whole page: a no-break space in a name reaches the card and its link.
    ContestDocument doc = testing::siteTestContest();
    doc.contestants[104].name =
        "Bob\xA0"
        "Baker-Smith";
    TempDir dir;
    ASSERT_TRUE(exportHtmlSite(doc, dir.file("site"), false).ok);
    EXPECT_NE(readFileBytes(dir.file("site/contestant-104.html"))
                  .find("<title>Contestant 104 Bob\xC2\xA0"
                        "Baker-Smith - County"),
              std::string::npos);
    EXPECT_NE(readFileBytes(dir.file("site/index.html"))
                  .find("><span class=\"word\">Bob\xC2\xA0"
                        "Baker-Smith</span></a>"),
              std::string::npos);
}

// Titles say each thing once, counts agree with their number, and a hyphen never ends a line.
TEST(HtmlSite, TitlesCountsAndNamesReadRight) {
    ContestDocument doc = testing::siteTestContest();
    doc.teams.at("Alpha").name = "Alpha";
    Team lakes = doc.teams.at("Alpha");
    doc.teams.erase("Alpha");
    lakes.name = "Twin Lakes 4-H";
    doc.teams[lakes.name] = lakes;
    TempDir dir;
    ASSERT_TRUE(exportHtmlSite(doc, dir.file("site"), false).ok);
    const std::string index = readFileBytes(dir.file("site/index.html"));
    EXPECT_NE(index.find("<title>County \xC3\xA9t\xC3\xA9 Fair</title>"), std::string::npos);
    EXPECT_NE(index.find(">Twin Lakes <span class=\"word\">4-H</span></a>"), std::string::npos);
    const std::string teams = readFileBytes(dir.file("site/teams.html"));
    EXPECT_NE(teams.find("<title>High Team Results - County \xC3\xA9t\xC3\xA9 Fair</title>"),
              std::string::npos);
    const std::string card = readFileBytes(dir.file("site/team-3.html"));
    EXPECT_NE(card.find("<title>Team Twin Lakes 4-H - County"), std::string::npos) << card;
    EXPECT_NE(card.find("<h1>Team Twin Lakes <span class=\"word\">4-H</span></h1>"),
              std::string::npos);

    // Steers (official A): in the fixture one contestant handed in B.
    const std::string cls = readFileBytes(dir.file("site/class-1.html"));
    EXPECT_EQ(cls.find("1 contestants"), std::string::npos);
    EXPECT_NE(cls.find(": 1 contestant, score"), std::string::npos);
    EXPECT_NE(cls.find(": 0 contestants, score"), std::string::npos);

    ContestDocument unnamed;
    resetToDefaults(unnamed, "March 05, 2009");
    unnamed.settings.contestName.clear();
    ASSERT_TRUE(exportHtmlSite(unnamed, dir.file("unnamed"), false).ok);
    EXPECT_NE(readFileBytes(dir.file("unnamed/index.html")).find("<title>Results</title>"),
              std::string::npos);
    EXPECT_NE(
        readFileBytes(dir.file("unnamed/teams.html")).find("<title>High Team Results</title>"),
        std::string::npos);
}

// Rows of a ranking table: place, number, score, tie breakers.
struct Row {
    int place, number, score;
    std::string ties;
    friend bool operator==(const Row&, const Row&) = default;
};

std::vector<Row> tableRows(const std::string& section) {
    static const std::regex row(
        "<tr><td class=\"num\">(-?\\d+)</td><td class=\"num\">(-?\\d+)</td><td>.*?</td><td>.*?"
        "</td><td class=\"num\">(-?\\d+)</td><td class=\"num\">([-0-9, ]*)</td></tr>");
    std::vector<Row> rows;
    for (auto it = std::sregex_iterator(section.begin(), section.end(), row);
         it != std::sregex_iterator(); ++it)
        rows.push_back(
            {std::stoi((*it)[1]), std::stoi((*it)[2]), std::stoi((*it)[3]), (*it)[4].str()});
    return rows;
}

// The numbers of a piece of report line, as the pages write a list of them: "45, 40".
std::string numberList(const std::string& text) {
    std::istringstream in(text);
    std::string list;
    for (long n; in >> n;)
        list += (list.empty() ? "" : ", ") + std::to_string(n);
    return list;
}

// Place, score and tie breakers of each line of a High Individual report (names are cut, so not
// compared).
std::vector<std::tuple<int, int, std::string>> reportRows(const std::string& text) {
    std::vector<std::tuple<int, int, std::string>> rows;
    size_t at = text.find("----\n");
    at = at == std::string::npos ? text.size() : at + 5;
    while (at < text.size()) {
        const size_t end = text.find('\n', at);
        const std::string line = text.substr(at, end - at);
        rows.emplace_back(std::stoi(line.substr(0, 5)), std::stoi(line.substr(71, 5)),
                          line.size() > 76 ? numberList(line.substr(76)) : "");
        at = end + 1;
    }
    return rows;
}

std::string reportOf(const ContestDocument& doc, const std::string& name) {
    ReportText report;
    EXPECT_EQ(reportCatalog().find(name)->run(doc, {}, report), std::nullopt) << name;
    return report.text();
}

// A page's text from the heading with the id to the next such heading.
std::string sectionOf(const std::string& page, const char* const (&ids)[4], size_t k) {
    const size_t from = page.find(std::string("<h2 id=\"") + ids[k]);
    const size_t to = k + 1 < 4 ? page.find(std::string("<h2 id=\"") + ids[k + 1]) : page.size();
    EXPECT_NE(from, std::string::npos) << ids[k];
    return from == std::string::npos ? "" : page.substr(from, to - from);
}

const char* const kKinds[] = {"overall", "placings", "reasons", "questions"};

TEST(HtmlSite, RankingPagesListWhatTheReportsList) {
    size_t tied = 0;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        const ContestDocument doc = testing::randomContest(seed);
        TempDir dir;
        const std::string folder = dir.file("site");
        ASSERT_TRUE(exportHtmlSite(doc, folder, false).ok);
        const std::string page = readFileBytes(folder + "/individuals.html");
        for (size_t k = 0; k < 4; ++k) {
            const std::vector<Row> rows = tableRows(sectionOf(page, kKinds, k));
            const auto expected =
                reportRows(reportOf(doc, std::string("high-individual-") + kKinds[k]));
            ASSERT_EQ(rows.size(), expected.size()) << "seed " << seed << " " << kKinds[k];
            for (size_t i = 0; i < rows.size(); ++i) {
                EXPECT_EQ(rows[i].place, std::get<0>(expected[i])) << "seed " << seed;
                EXPECT_EQ(rows[i].score, std::get<1>(expected[i])) << "seed " << seed;
                EXPECT_EQ(rows[i].ties, std::get<2>(expected[i])) << "seed " << seed;
                EXPECT_FALSE(contestantName(doc, rows[i].number).empty());
                tied += !rows[i].ties.empty();
            }
        }
    }
    EXPECT_GT(tied, 0u) << "no seed gives a tie, so the tie breakers went untested";
}

// teams.html places every team as the High Team reports of the menu do, with their scores and
// tie breakers, and says in words which members count.
TEST(HtmlSite, TeamPlacesAreTheHighTeamReports) {
    static const std::regex pageRow(
        "<tr><td class=\"num\">(\\d+)</td><td>(.*?)</td><td>.*?</td><td "
        "class=\"num\">(-?\\d+)</td><td class=\"num\">([-0-9, ]*)</td></tr>");
    static const std::regex reportRow("^  (\\d+) {2,}");
    size_t tied = 0;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        const ContestDocument doc = testing::randomContest(seed);
        TempDir dir;
        const std::string folder = dir.file("site");
        ASSERT_TRUE(exportHtmlSite(doc, folder, false).ok);
        const std::string page = readFileBytes(folder + "/teams.html");
        for (size_t k = 0; k < 4; ++k) {
            SCOPED_TRACE("seed " + std::to_string(seed) + " " + kKinds[k]);
            const std::string section = sectionOf(page, kKinds, k);
            std::vector<std::tuple<int, std::string, int, std::string>> rows;
            for (auto it = std::sregex_iterator(section.begin(), section.end(), pageRow);
                 it != std::sregex_iterator(); ++it) {
                // The team's card it links to, by its number in name order.
                const std::string link = (*it)[2].str();
                const size_t file = link.find("team-");
                rows.emplace_back(
                    std::stoi((*it)[1]),
                    file == std::string::npos ? "" : link.substr(file, link.find('"', file) - file),
                    std::stoi((*it)[3]), (*it)[4].str());
            }
            // Each team's first line of the report: place, name (cut to 21), score, tie breakers.
            std::vector<std::tuple<int, std::string, int, std::string>> expected;
            std::istringstream report(reportOf(doc, std::string("high-team-") + kKinds[k]));
            std::vector<std::string> names;
            for (const auto& [name, team] : doc.teams)
                names.push_back(name);
            for (std::string line; std::getline(report, line);) {
                std::smatch m;
                if (!std::regex_search(line, m, reportRow))
                    continue;
                const std::string cut = trimmedRight(line.substr(7, 21));
                const std::string numbers = numberList(line.substr(62));
                const size_t blank = numbers.find(',');
                std::string file;
                for (size_t t = 0; t < names.size(); ++t)
                    if (trimmedRight(names[t].substr(0, 21)) == cut && file.empty())
                        file = "team-" + std::to_string(t + 1) + ".html";
                expected.emplace_back(std::stoi(m[1]), file, std::stoi(numbers.substr(0, blank)),
                                      blank == std::string::npos ? "" : numbers.substr(blank + 2));
            }
            EXPECT_EQ(rows, expected);
            for (const auto& row : rows)
                tied += !std::get<3>(row).empty();
        }
        // Bold alone is not read out: every counting member says so in its text.
        size_t bold = 0, said = 0;
        for (size_t at = page.find("<li class=\"counts\">"); at != std::string::npos;
             at = page.find("<li class=\"counts\">", at + 1)) {
            ++bold;
            said += page.substr(at, page.find("</li>", at) - at).ends_with(", counts)");
        }
        EXPECT_EQ(said, bold) << "seed " << seed;
    }
    EXPECT_GT(tied, 0u) << "no seed gives a team tie, so the tie breakers went untested";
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
