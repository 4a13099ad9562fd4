/*
 * Checks the contest data model: its defaults, date text, group letters, numbering, and the
 * lookups of scores and teams. The tests mostly fill a document by hand after resetToDefaults,
 * then call the function under test. Writing to the contestants or to startNum directly leaves the
 * next number as it was, so recomputeNumbering has to run before that number is checked. Each test
 * builds its own data, but the C locale belongs to the whole process and is put back by the test
 * that changes it.
 */
#include "model/contest_document.h"

#include <gtest/gtest.h>

#include <clocale>
#include <ctime>

namespace scoralis {
namespace {

TEST(ContestDocument, ResetGivesDefaults) {
    ContestDocument doc;
    // These containers are filled first, so finding them empty later shows that the reset cleared
    // them and not merely that a new document has none.
    doc.classes.push_back({});
    doc.contestants[5] = {5, "x", 'A'};
    doc.teams["T"] = {};
    storeScore(doc, 5, 0).reasonsScore = 3;
    doc.reasonsOrder.table.push_back({1});
    doc.lastSelectedTeam = "T";
    doc.settings.numGroups = 3;
    // With no date given, the contest date falls back to today's.
    resetToDefaults(doc);
    EXPECT_TRUE(doc.classes.empty());
    EXPECT_TRUE(doc.contestants.empty());
    EXPECT_TRUE(doc.teams.empty());
    EXPECT_TRUE(doc.scores.empty());
    EXPECT_TRUE(doc.categories.empty());
    EXPECT_TRUE(doc.reasonsOrder.table.empty());
    EXPECT_TRUE(doc.reasonsOrder.places.empty());
    EXPECT_TRUE(doc.lastSelectedTeam.empty());
    // Five letters go with the default of 5 groups, so the 3 set above must not linger.
    EXPECT_EQ(doc.groupLetters, (std::vector<char>{'A', 'B', 'C', 'D', 'E'}));
    EXPECT_EQ(doc.nextContestantNumber, 101);
    EXPECT_EQ(doc.nextGroupLetter, 'A');
    const ContestSettings& s = doc.settings;
    EXPECT_EQ(s.contestName, "Judging Contest");
    EXPECT_EQ(s.divisionName, "Junior Division");
    EXPECT_EQ(s.contestDate, todayContestDate());
    EXPECT_EQ(s.startNum, 101);
    EXPECT_EQ(s.numPerTeam, 4);
    EXPECT_EQ(s.numToScore, 3);
    EXPECT_FALSE(s.reportPercent);
    EXPECT_EQ(s.numToReport, 20);
    EXPECT_EQ(s.numGroups, 5);
    EXPECT_EQ(s.totalNumPerTeam, 4);
    EXPECT_EQ(s.numReasonsGroups, 1);
}

TEST(ContestDocument, DateFormIsEnglishWhateverTheLocale) {
    EXPECT_EQ(formatContestDate(2009, 3, 5), "March 05, 2009");
    EXPECT_EQ(formatContestDate(2026, 12, 18), "December 18, 2026");
    std::setlocale(LC_ALL, "de_DE.UTF-8");  // harmless when the locale is missing
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The tm fields count years from 1900 and months from 0: March 2009 is held as 109 and 2,
    // hence the two additions.
    EXPECT_EQ(todayContestDate(),
              formatContestDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday));
    // Restored so that later tests in the process do not run under the German locale.
    std::setlocale(LC_ALL, "C");
}

TEST(ContestDocument, GroupLetters) {
    ContestSettings s;
    std::string letters;
    // The letter is 'A' plus (n - startNum) % numGroups: with the defaults 101 and 5, number 105
    // gives 4, 'E', and 106 wraps to 'A'.
    for (int32_t n = 101; n <= 110; ++n)
        letters += groupLetterOf(s, n);
    EXPECT_EQ(letters, "ABCDEABCDE");
    // Below startNum the truncating remainder goes negative: letters below 'A'.
    EXPECT_EQ(groupLetterOf(s, 100), '@');
    // 97 - 101 is -4, which the remainder keeps, and four below 'A' is '='. One lower, -5 % 5 is 0
    // and gives 'A' again.
    EXPECT_EQ(groupLetterOf(s, 97), '=');
    EXPECT_EQ(groupLetterOf(s, 96), 'A');
    s.startNum = INT32_MAX;
    s.numGroups = 26;
    // The difference, -4294967295, does not fit in 32 bits, so it must be taken in 64; its
    // remainder by 26 is -21.
    EXPECT_EQ(groupLetterOf(s, INT32_MIN),
              'A' + static_cast<int>((int64_t{INT32_MIN} - INT32_MAX) % 26));
}

TEST(ContestDocument, NextContestantNumber) {
    ContestDocument doc;
    resetToDefaults(doc, "x");
    doc.settings.startNum = 40;
    recomputeNumbering(doc);
    EXPECT_EQ(doc.nextContestantNumber, 40);
    doc.contestants[5] = {5, "", 'A'};
    doc.contestants[300] = {300, "", 'A'};
    recomputeNumbering(doc);
    // One past the highest number, 300, whatever the gaps below it. startNum counts only while
    // there are no contestants.
    EXPECT_EQ(doc.nextContestantNumber, 301);
    EXPECT_EQ(doc.nextGroupLetter, groupLetterOf(doc.settings, 301));
    doc.contestants.clear();
    doc.contestants[0] = {0, "", 'A'};
    doc.contestants[-7] = {-7, "", 'A'};
    recomputeNumbering(doc);
    // The highest number is 0, so the next is 1 and not the startNum of 40.
    EXPECT_EQ(doc.nextContestantNumber, 1);
}

TEST(ContestDocument, ReadingScoresCreatesNothing) {
    ContestDocument doc;
    resetToDefaults(doc, "x");
    // A missing score reads as a blank entry without being inserted, as operator[] on a map would
    // do.
    EXPECT_EQ(scoreOf(doc, 101, 3), ScoreEntry{});
    EXPECT_TRUE(doc.scores.empty());
    EXPECT_EQ(contestantName(doc, 101), "");
    EXPECT_TRUE(doc.contestants.empty());
    storeScore(doc, 101, 2).reasonsScore = 44;
    const ScoreEntry& e = scoreOf(doc, 101, 2);
    EXPECT_EQ(e.placingLetter, ' ');
    EXPECT_EQ(e.placingScore, 0);
    EXPECT_EQ(e.reasonsScore, 44);
    EXPECT_EQ(scoreOf(doc, 101, 1), ScoreEntry{});
    // Still one entry: reading class 1 just above added nothing beside class 2.
    EXPECT_EQ(doc.scores.at(101).size(), 1u);
}

TEST(ContestDocument, TeamOfContestantIsFirstByName) {
    ContestDocument doc;
    resetToDefaults(doc, "x");
    doc.teams["Zeta"] = {"Zeta", "", {101, 102, 103, 104, 105, 106}};
    doc.teams["Alpha"] = {"Alpha", "", {201, 102}};
    // 102 is in both teams. Alpha wins by name order, although Zeta was added first.
    EXPECT_EQ(teamOfContestant(doc, 102), "Alpha");
    EXPECT_EQ(teamOfContestant(doc, 106), "Zeta");
    EXPECT_EQ(teamOfContestant(doc, 999), "");
    // The index is built once from the whole document and must agree with the direct lookup,
    // including for 999, who has no team.
    const ContestantTeams index(doc);
    for (int32_t n : {101, 102, 106, 201, 999})
        EXPECT_EQ(index.teamNameOf(n), teamOfContestant(doc, n)) << n;
    EXPECT_TRUE(teamHasMember(doc.teams["Zeta"], 105));
    EXPECT_FALSE(teamHasMember(doc.teams["Alpha"], 105));
}

}  // namespace
}  // namespace scoralis
