/*
 * Checks the high team report's text: the tie-breaker columns on a team's line, the headings when
 * there are no teams, and how many teams a count or percentage lets through. twoTeams builds a
 * contest in which a team's score is simply its one member's score, so expected lines can be
 * worked out by hand. linesOf then splits the written report, letting a test compare one line or
 * count lines of one sort.
 */
#include "results/high_team_report.h"

#include <gtest/gtest.h>

#include <sstream>

#include "results_test_contest.h"

namespace scoralis {
namespace {

using testing::addContestant;
using testing::addTeam;
using testing::contestWithClasses;
using testing::setScores;

// getline drops the line ending, so it is put back to let lines compare equal to literals ending
// in a newline. A last line without one would gain it too.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line + "\n");
    return lines;
}

// Placing and reasons in classes 0 and 1 (both with reasons), placing in class 2.
struct Member {
    int32_t p0 = 0, r0 = 0, p1 = 0, r1 = 0, p2 = 0;
};

// Two one-member teams, "A Team" (Ann) and "B Team" (Bob).
ContestDocument twoTeams(const Member& a, const Member& b) {
    ContestDocument doc = contestWithClasses({{true, false}, {true, false}, {}});
    // The member, size and scoring limits are all 1, so Ann's or Bob's total is the team's total
    // and nothing is dropped or added up across members.
    doc.settings.numPerTeam = 1;
    doc.settings.totalNumPerTeam = 1;
    doc.settings.numToScore = 1;
    const std::pair<int32_t, Member> members[] = {{101, a}, {102, b}};
    for (const auto& [number, m] : members) {
        addContestant(doc, number, number == 101 ? "Ann" : "Bob");
        setScores(doc, number, 0, m.p0, m.r0);
        setScores(doc, number, 1, m.p1, m.r1);
        // Class 2 has no reasons, so when only class 0 is chosen this placing changes just the
        // overall total, the last key of the category rule.
        setScores(doc, number, 2, m.p2);
    }
    addTeam(doc, "A Team", "", {101});
    addTeam(doc, "B Team", "", {102});
    return doc;
}

TEST(HighTeamReport, TeamLineFormatsOfEveryRule) {
    // Choosing one class of three brings in the category tie rule and choosing all three the
    // overall rule; the Reasons cases use their own rule.
    const std::vector<int32_t> all{0, 1, 2}, first{0};
    // A Team is meant to come first in every case, and B Team's scores decide how many keys are
    // needed to separate them. The line shows the keys up to the deciding one. In the first case
    // both teams have 85, with 45 for reasons in class 0 and 45 over all classes, so the overall
    // totals of 135 and 125 decide and three columns appear. In the fourth, 100 against 20 settles
    // it and no column is shown.
    struct Case {
        const char* what;
        ReportKind kind;
        std::vector<int32_t> chosen;
        Member a, b;
        const char* line;
    } cases[] = {
        {"category, three columns",
         ReportKind::Overall,
         first,
         {40, 45, 0, 0, 50},
         {40, 45, 0, 0, 40},
         "  1    A Team                 Ann                       (  85)    85      45     45    "
         "135\n"},
        {"category, two columns",
         ReportKind::Overall,
         first,
         {40, 45, 0, 10, 0},
         {40, 45, 0, 0, 0},
         "  1    A Team                 Ann                       (  85)    85      45     55\n"},
        {"category, one column",
         ReportKind::Overall,
         first,
         {40, 45, 0, 0, 0},
         {45, 40, 0, 0, 0},
         "  1    A Team                 Ann                       (  85)    85      45\n"},
        {"category, none",
         ReportKind::Overall,
         first,
         {50, 50, 0, 0, 0},
         {10, 10, 0, 0, 0},
         "  1    A Team                 Ann                       ( 100)   100\n"},
        {"overall, two columns",
         ReportKind::Overall,
         all,
         {40, 45, 0, 0, 50},
         {45, 45, 0, 0, 45},
         "  1    A Team                 Ann                       ( 135)   135     45     40\n"},
        {"overall, one column",
         ReportKind::Overall,
         all,
         {40, 45, 0, 0, 50},
         {45, 40, 0, 0, 50},
         "  1    A Team                 Ann                       ( 135)    135     45\n"},
        {"overall, none",
         ReportKind::Overall,
         all,
         {40, 45, 0, 0, 50},
         {10, 10, 0, 0, 0},
         "  1    A Team                 Ann                       ( 135)    135\n"},
        {"reasons, two columns",
         ReportKind::Reasons,
         all,
         {40, 45, 0, 0, 50},
         {40, 45, 0, 0, 40},
         "  1    A Team                 Ann                       (  45)    45      40    135\n"},
        {"reasons, one column",
         ReportKind::Reasons,
         all,
         {40, 45, 0, 0, 0},
         {45, 45, 0, 0, 0},
         "  1    A Team                 Ann                       (  45)    45      40\n"},
        {"reasons, none",
         ReportKind::Reasons,
         all,
         {40, 45, 0, 0, 0},
         {40, 10, 0, 0, 0},
         "  1    A Team                 Ann                       (  45)    45\n"},
    };
    for (const auto& c : cases) {
        const ContestDocument doc = twoTeams(c.a, c.b);
        ReportText report;
        writeHighTeamReport(doc, c.kind, 2, false, "", c.chosen, report);
        const auto lines = linesOf(report.text());
        // Has to be an ASSERT, because the next check indexes the vector and must not run on a
        // short report.
        ASSERT_GT(lines.size(), 4u) << c.what;
        // Title, blank line, headings and rule take indexes 0 to 3, so index 4 is the first team.
        EXPECT_EQ(lines[4], c.line) << c.what;
    }
}

TEST(HighTeamReport, NoTeamsGivesTheHeadingsOnly) {
    ContestDocument doc = contestWithClasses({{}});
    addContestant(doc, 101, "Ann");
    setScores(doc, 101, 0, 50);
    ReportText report;
    // Ann has a score but belongs to no team, so nothing is listed. The "top 3" in the title comes
    // from the contest's settings, which this test leaves alone.
    writeHighTeamReport(doc, ReportKind::Placings, 0, false, "Beef", {0}, report);
    EXPECT_EQ(report.text(),
              "High Team Placings Beef (scoring the top 3 per team)\n\n"
              "Place        Team                 Team Members                  Score   Tie "
              "Breaker(s)\n"
              "-----  ---------------------  --------------------------------  -----  "
              "-----------------\n");
}

TEST(HighTeamReport, CountAndPercentLimitTheTeams) {
    ContestDocument doc = twoTeams({50, 50, 0, 0, 0}, {10, 10, 0, 0, 0});
    // Cy and Di are given no scores, yet their teams still count towards the four and can be
    // listed.
    addContestant(doc, 103, "Cy");
    addTeam(doc, "C Team", "", {103});
    addContestant(doc, 104, "Di");
    addTeam(doc, "D Team", "", {104});
    // Counts the teams listed by their coach lines, one for each team.
    auto teamLines = [&](int32_t count, bool percent) {
        ReportText report;
        writeHighTeamReport(doc, ReportKind::Overall, count, percent, "", {0, 1, 2}, report);
        int n = 0;
        // rfind with position 0 can match only at the start of the line, which makes it a prefix
        // test.
        for (const auto& line : linesOf(report.text()))
            if (line.rfind("         Coach: ", 0) == 0)
                ++n;
        return n;
    };
    EXPECT_EQ(teamLines(4, false), 4);
    EXPECT_EQ(teamLines(2, false), 2);
    // Zero and negative counts still list the leading team.
    EXPECT_EQ(teamLines(0, false), 1);
    EXPECT_EQ(teamLines(-7, false), 1);
    EXPECT_EQ(teamLines(99, false), 4);
    // The percentage is taken of the four teams: 50 % is 2, while 10 % is 0.4, cut to 0, which
    // again leaves the leading team.
    EXPECT_EQ(teamLines(50, true), 2);
    EXPECT_EQ(teamLines(74, true), 2);  // 2.96 truncated
    EXPECT_EQ(teamLines(10, true), 1);
    // The share comes to about 86 million, so the number of teams is what ends the list.
    EXPECT_EQ(teamLines(std::numeric_limits<int32_t>::max(), true), 4);
}

}  // namespace
}  // namespace scoralis
