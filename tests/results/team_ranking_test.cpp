#include "results/team_ranking.h"

#include <gtest/gtest.h>

#include "results_test_contest.h"

namespace scoralis {
namespace {

using testing::addContestant;
using testing::addTeam;
using testing::contestWithClasses;
using testing::setScores;

TEST(CountingMembers, ExchangeSortDecidesAmongEqualScores) {
    struct Case {
        std::vector<int32_t> scores;
        int32_t count;
        std::vector<int32_t> positions;
    } cases[] = {
        {{180, 200, 150, 200}, 3, {1, 3, 0}},
        {{150, 150, 200}, 2, {2, 1}},  // slot 0 does not count though it ties slot 1
        {{100, 100, 100, 90}, 3, {0, 1, 2}},
        {{0, 200, 200, 180}, 3, {1, 2, 3}},
        {{5, 9, 7}, 5, {1, 2, 0}},  // asking for more than there are gives them all
        {{5, 9, 7}, 0, {}},
        {{5, 9, 7}, -1, {}},
        {{}, 3, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(countingMembers(c.scores, c.count), c.positions) << c.scores.size();
}

// Class 0 reasons, class 1 questions, class 2 placing only.
ContestDocument teamContest() {
    ContestDocument doc = contestWithClasses({{true, false}, {false, true}, {}});
    doc.settings.numPerTeam = 3;
    doc.settings.totalNumPerTeam = 4;
    doc.settings.numToScore = 2;
    return doc;
}

TEST(RankTeams, SumsOverTheCountingMembersOnly) {
    ContestDocument doc = teamContest();
    // Member scores (overall) 150, 150, 200: slots 2 and 1 count, slot 0 does not.
    addContestant(doc, 101, "Slot Zero");
    setScores(doc, 101, 0, 50, 50);
    setScores(doc, 101, 2, 50);
    addContestant(doc, 102, "Slot One");
    setScores(doc, 102, 0, 30, 20);
    setScores(doc, 102, 1, 40, 0, 10);
    setScores(doc, 102, 2, 50);
    addContestant(doc, 103, "Slot Two");
    setScores(doc, 103, 0, 50, 50);
    setScores(doc, 103, 1, 50, 0, 50);
    addContestant(doc, 104, "Best Alternate");
    setScores(doc, 104, 0, 50, 50);
    setScores(doc, 104, 1, 50, 0, 50);
    setScores(doc, 104, 2, 50);
    addTeam(doc, "Alpha", "Coach", {101, 102, 103, 104});

    const auto results = rankTeams(doc, ReportKind::Overall, {0, 1, 2});
    ASSERT_EQ(results.size(), 1u);
    // name, score, reasonsTotal, reasonsPlacings, overallTotal, chosenReasons
    EXPECT_EQ(results[0], (TeamResult{"Alpha", 350, 70, 80, 350, 70}));

    // Over the questions class only: chosen reasons counts only chosen classes with reasons.
    const auto subset = rankTeams(doc, ReportKind::Overall, {1});
    ASSERT_EQ(subset.size(), 1u);
    // Member scores 0, 50, 100: slots 2 and 1.
    EXPECT_EQ(subset[0], (TeamResult{"Alpha", 150, 70, 80, 350, 0}));

    // Questions: placings stay over the reasons classes, unlike the individual ranking.
    const auto questions = rankTeams(doc, ReportKind::Questions, {0, 1, 2});
    // Member questions 0, 10, 50: slots 2 and 1.
    EXPECT_EQ(questions[0], (TeamResult{"Alpha", 60, 70, 80, 350, 70}));
}

TEST(RankTeams, TooFewRegularSlotsGiveZeroSums) {
    ContestDocument doc = teamContest();
    doc.settings.numToScore = 4;  // more than the three regular slots
    addContestant(doc, 101, "Ann");
    setScores(doc, 101, 0, 50, 50);
    addTeam(doc, "Alpha", "", {101, 0, 0, 0});
    EXPECT_EQ(rankTeams(doc, ReportKind::Overall, {0, 1, 2})[0], (TeamResult{"Alpha"}));
}

TEST(RankTeams, VacantRegularSlotTakesPartWithItsScores) {
    ContestDocument doc = teamContest();
    doc.settings.numToScore = 3;
    addContestant(doc, 101, "Ann");
    setScores(doc, 101, 2, 40);
    addContestant(doc, 102, "");  // vacant, but scores left behind still count
    setScores(doc, 102, 2, 30);
    addTeam(doc, "Alpha", "", {101, 102, 999, 0});
    EXPECT_EQ(rankTeams(doc, ReportKind::Placings, {0, 1, 2})[0].score, 70);
}

TEST(RankTeams, OrderFollowsTheRules) {
    ContestDocument doc = teamContest();
    doc.settings.numPerTeam = 1;
    doc.settings.totalNumPerTeam = 1;
    doc.settings.numToScore = 1;
    // Equal overall totals: the higher reasons total first, then the lower reasons placings.
    const struct {
        int32_t number;
        const char* team;
        int32_t placing, reasons, other;
    } members[] = {
        {101, "Alpha", 45, 40, 45},
        {102, "Bravo", 40, 45, 45},
        {103, "Charlie", 35, 45, 50},
        {104, "Delta", 10, 10, 10},
    };
    for (const auto& m : members) {
        addContestant(doc, m.number, m.team);
        setScores(doc, m.number, 0, m.placing, m.reasons);
        setScores(doc, m.number, 2, m.other);
        addTeam(doc, m.team, "", {m.number});
    }
    auto names = [](const std::vector<TeamResult>& results) {
        std::vector<std::string> out;
        for (const auto& r : results)
            out.push_back(r.name);
        return out;
    };
    EXPECT_EQ(names(rankTeams(doc, ReportKind::Overall, {0, 1, 2})),
              (std::vector<std::string>{"Charlie", "Bravo", "Alpha", "Delta"}));
    EXPECT_EQ(names(rankTeams(doc, ReportKind::Reasons, {0, 1, 2})),
              (std::vector<std::string>{"Charlie", "Bravo", "Alpha", "Delta"}));
    // Over the placing-only class: Charlie 50, then Alpha and Bravo on 45 decided by the
    // reasons total (chosen reasons are 0 for both).
    EXPECT_EQ(names(rankTeams(doc, ReportKind::Placings, {2})),
              (std::vector<std::string>{"Charlie", "Bravo", "Alpha", "Delta"}));
    EXPECT_TRUE(rankTeams(teamContest(), ReportKind::Overall, {}).empty());
}

}  // namespace
}  // namespace scoralis
