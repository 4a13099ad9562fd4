#include "results/individual_ranking.h"

#include <gtest/gtest.h>

#include "results_test_contest.h"

namespace scoralis {
namespace {

using testing::addContestant;
using testing::contestWithClasses;
using testing::setScores;

std::vector<int32_t> numbersOf(const std::vector<IndividualResult>& results) {
    std::vector<int32_t> numbers;
    for (const auto& r : results)
        numbers.push_back(r.number);
    return numbers;
}

// Classes: 0 reasons, 1 questions, 2 reasons and questions, 3 placing only.
ContestDocument mixedContest() {
    ContestDocument doc = contestWithClasses({{true, false}, {false, true}, {true, true}, {}});
    addContestant(doc, 101, "Ann");
    setScores(doc, 101, 0, 40, 45,
              7);  // a questions score on a class without questions still counts
    setScores(doc, 101, 1, 30, 3, 41);
    setScores(doc, 101, 2, 20, 35, 44);
    setScores(doc, 101, 3, 50, 0, 0);
    return doc;
}

TEST(RankIndividuals, TotalsOfEveryKind) {
    const ContestDocument doc = mixedContest();
    const std::vector<int32_t> all{0, 1, 2, 3};
    struct Case {
        ReportKind kind;
        std::vector<int32_t> chosen;
        IndividualResult expected;
    } cases[] = {
        // overallTotal = 40+45+7 + 30+3+41 + 20+35+44 + 50 = 315
        {ReportKind::Overall, all, {101, 315, 80, 60, 315, 83}},
        {ReportKind::Placings, all, {101, 140, 80, 60, 315, 83}},
        {ReportKind::Reasons, all, {101, 83, 80, 60, 315, 83}},
        // Questions: placings over the questions classes, questions over the chosen classes.
        {ReportKind::Questions, all, {101, 92, 80, 50, 315, 92}},
        {ReportKind::Overall, {1, 3}, {101, 124, 80, 60, 315, 3}},
        {ReportKind::Questions, {0}, {101, 7, 80, 50, 315, 7}},
        {ReportKind::Placings, {}, {101, 0, 80, 60, 315, 0}},
    };
    for (const auto& c : cases) {
        const auto results = rankIndividuals(doc, c.kind, c.chosen);
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0], c.expected) << reportKindName(c.kind) << " over " << c.chosen.size();
    }
}

TEST(RankIndividuals, EntriesAreVisitedByIndexUpToTheirCount) {
    ContestDocument doc = contestWithClasses({{true, false}, {}});
    addContestant(doc, 101, "Ann");
    // Three entries for two classes (left over after a class was removed): the third has no
    // class to look at, so it counts only in the overall total.
    setScores(doc, 101, 0, 40, 45);
    setScores(doc, 101, 1, 30);
    setScores(doc, 101, 2, 20, 10, 5);
    // Two entries at 0 and 5: only indexes 0 and 1 are visited, and index 1 reads as nothing.
    addContestant(doc, 102, "Bob", false);
    setScores(doc, 102, 0, 10, 20);
    setScores(doc, 102, 5, 50, 50, 50);
    // A negative index is never visited, but it counts towards the number of indexes visited.
    addContestant(doc, 103, "Cy", false);
    setScores(doc, 103, -1, 70, 70, 70);
    setScores(doc, 103, 1, 5);
    const auto results = rankIndividuals(doc, ReportKind::Overall, {0, 1});
    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(results[0], (IndividualResult{101, 115, 45, 40, 150, 45}));
    EXPECT_EQ(results[1], (IndividualResult{102, 30, 20, 10, 30, 20}));
    EXPECT_EQ(results[2], (IndividualResult{103, 5, 0, 0, 5, 0}));
}

TEST(RankIndividuals, EveryContestantOfTheScoreMapGetsARecord) {
    ContestDocument doc = contestWithClasses({{}});
    addContestant(doc, 101, "");
    setScores(doc, 101, 0, 50);
    setScores(doc, 205, 0, 10);  // no contestant record at all
    addContestant(doc, 300, "Named but never scored", false);
    EXPECT_EQ(numbersOf(rankIndividuals(doc, ReportKind::Overall, {0})),
              (std::vector<int32_t>{101, 205}));
    EXPECT_EQ(namedContestantCount(doc), 1);
    EXPECT_TRUE(rankIndividuals(contestWithClasses({{}}), ReportKind::Overall, {0}).empty());
}

TEST(RanksAbove, EveryKeyInItsOrderAndDirection) {
    // Fields: number, score, reasonsTotal, reasonsPlacings, overallTotal, chosenReasons.
    struct Case {
        TieRule rule;
        IndividualResult a, b;
        bool aAbove, bAbove;
    } cases[] = {
        {TieRule::OverallTieRule, {1, 90, 0, 0, 0, 0}, {2, 80, 99, 0, 99, 99}, true, false},
        {TieRule::OverallTieRule, {1, 90, 40, 50, 0, 0}, {2, 90, 30, 10, 0, 0}, true, false},
        {TieRule::OverallTieRule, {1, 90, 40, 45, 0, 0}, {2, 90, 40, 50, 0, 0}, true, false},
        // The overall rule never looks at overallTotal or chosenReasons.
        {TieRule::OverallTieRule, {1, 90, 40, 45, 10, 1}, {2, 90, 40, 45, 99, 9}, false, false},
        {TieRule::CategoryTieRule, {1, 90, 0, 0, 0, 40}, {2, 90, 99, 0, 99, 30}, true, false},
        {TieRule::CategoryTieRule, {1, 90, 45, 0, 0, 40}, {2, 90, 44, 0, 99, 40}, true, false},
        {TieRule::CategoryTieRule, {1, 90, 45, 99, 300, 40}, {2, 90, 45, 0, 299, 40}, true, false},
        {TieRule::CategoryTieRule, {1, 90, 45, 99, 300, 40}, {2, 90, 45, 0, 300, 40}, false, false},
        {TieRule::ReasonsTieRule, {1, 90, 0, 40, 0, 0}, {2, 90, 99, 45, 99, 99}, true, false},
        {TieRule::ReasonsTieRule, {1, 90, 0, 40, 200, 0}, {2, 90, 99, 40, 199, 99}, true, false},
        {TieRule::ReasonsTieRule, {1, 90, 0, 40, 200, 0}, {2, 90, 99, 40, 200, 99}, false, false},
        {TieRule::ReasonsTieRule, {1, 80, 0, 0, 999, 0}, {2, 90, 0, 99, 0, 0}, false, true},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        EXPECT_EQ(ranksAbove(c.rule, c.a, c.b), c.aAbove) << "case " << i;
        EXPECT_EQ(ranksAbove(c.rule, c.b, c.a), c.bAbove) << "case " << i;
    }
}

TEST(RankIndividuals, TieBreakingOrders) {
    // Class 0 reasons, class 1 questions, class 2 placing only.
    ContestDocument doc = contestWithClasses({{true, false}, {false, true}, {}});
    // Overall 130 for three: higher reasons total first, then lower reasons-class placings.
    addContestant(doc, 101, "A");
    setScores(doc, 101, 0, 45, 40);
    setScores(doc, 101, 2, 45);
    addContestant(doc, 102, "B");
    setScores(doc, 102, 0, 40, 45);
    setScores(doc, 102, 2, 45);
    addContestant(doc, 103, "C");
    setScores(doc, 103, 0, 35, 45);
    setScores(doc, 103, 2, 50);
    EXPECT_EQ(numbersOf(rankIndividuals(doc, ReportKind::Overall, {0, 1, 2})),
              (std::vector<int32_t>{103, 102, 101}));
    // Reasons: 102 and 103 tie on 45; the lower placing in the reasons class wins.
    EXPECT_EQ(numbersOf(rankIndividuals(doc, ReportKind::Reasons, {0, 1, 2})),
              (std::vector<int32_t>{103, 102, 101}));
    // Over the placing-only class: 101 and 102 tie on 45 and on chosen reasons (none chosen);
    // the reasons total over every reasons class decides.
    EXPECT_EQ(numbersOf(rankIndividuals(doc, ReportKind::Placings, {2})),
              (std::vector<int32_t>{103, 102, 101}));
    // An empty subset: scores are all 0, so reasons total then overall total decide.
    setScores(doc, 103, 2, 49);
    EXPECT_EQ(numbersOf(rankIndividuals(doc, ReportKind::Overall, {})),
              (std::vector<int32_t>{102, 103, 101}));
}

TEST(RankIndividuals, QuestionsBreakTiesOnTheQuestionsClassesPlacings) {
    // Class 0 questions, class 1 reasons.
    ContestDocument doc = contestWithClasses({{false, true}, {true, false}});
    addContestant(doc, 101, "Ann");
    setScores(doc, 101, 0, 40, 0, 45);
    setScores(doc, 101, 1, 50, 30);
    addContestant(doc, 102, "Bob");
    setScores(doc, 102, 0, 45, 0, 45);
    setScores(doc, 102, 1, 40, 30);
    const auto results = rankIndividuals(doc, ReportKind::Questions, {0, 1});
    EXPECT_EQ(numbersOf(results), (std::vector<int32_t>{101, 102}));
    EXPECT_EQ(results[0].reasonsPlacings, 40);
    EXPECT_EQ(results[1].reasonsPlacings, 45);
}

}  // namespace
}  // namespace scoralis
