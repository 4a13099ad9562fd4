// What a score card holds, on small contests built for the rule at hand.
#include <gtest/gtest.h>

#include "results/team_ranking.h"
#include "scorecards/card_rankings.h"
#include "scorecards/score_card.h"
#include "scorecards/score_cards_report.h"

namespace scoralis {
namespace {

// Four regular members and an alternate, two classes (the second with reasons).
ContestDocument teamContest(const std::vector<int32_t>& placings) {
    // Reasons are 60 minus the placing, so the best placing has the worst reasons, while placing
    // and reasons together come to 60 for each member. placings needs five values, one for each
    // number from 101 to 105.
    ContestDocument doc;
    resetToDefaults(doc, "March 05, 2009");
    // Set before the contestants are made, because their group letters are derived from the
    // settings.
    doc.settings.numPerTeam = 4;
    doc.settings.numToScore = 3;
    doc.settings.totalNumPerTeam = 5;
    doc.categories = {"Beef"};
    doc.classes = {ContestClass{"One", false, false, 'A', {1, 1, 1}, 0},
                   ContestClass{"Two", true, false, 'A', {1, 1, 1}, 0}};
    Team team{"Alpha", "Coach", {101, 102, 103, 104, 105}};
    doc.teams[team.name] = team;
    for (int32_t n = 101; n <= 105; ++n) {
        doc.contestants[n] = {n, "Member " + std::to_string(n), groupLetterOf(doc.settings, n)};
        ScoreEntry& e = storeScore(doc, n, 0);
        e.placingLetter = 'A';
        e.placingScore = placings[static_cast<size_t>(n - 101)];
        storeScore(doc, n, 1).reasonsScore = 60 - placings[static_cast<size_t>(n - 101)];
    }
    return doc;
}

TEST(TeamCard, MarksTheMembersThatCountForEachKind) {
    // Placings 40, 50, 30, 50 with three to score: the 30 does not count for placings. Reasons
    // are 60 minus the placing (20, 10, 30, 10): there the 30 counts and one of the two 10s is
    // left out, the exchange sort deciding which.
    const ContestDocument doc = teamContest({40, 50, 30, 50, 50});
    const TeamCard card = buildTeamCard(doc, rankTeamsForCards(doc), doc.teams.at("Alpha"));
    ASSERT_EQ(card.members.size(), 5u);
    // One flag per class, both set, so the scores are taken over the whole contest.
    const std::vector<char> every(2, 1);
    for (size_t kind = 0; kind < 4; ++kind) {
        const ScoredMembers scored =
            scoreTeamMembers(doc, doc.teams.at("Alpha"), kCardKinds[kind], every);
        // Turns the list of counting slots into one flag per member, the form the card uses. Slots
        // that are not listed, the alternate's among them, stay false.
        std::array<bool, 5> expected{};
        for (int32_t slot : scored.counting)
            expected[static_cast<size_t>(slot)] = true;
        for (size_t m = 0; m < 5; ++m)
            EXPECT_EQ(card.members[m].counts[kind], expected[m]) << kind << " " << m;
    }
    EXPECT_FALSE(card.members[2].counts[static_cast<size_t>(ReportKind::Placings)]);
    EXPECT_TRUE(card.members[2].counts[static_cast<size_t>(ReportKind::Reasons)]);
    EXPECT_TRUE(card.members[4].alternate);
    for (size_t kind = 0; kind < 4; ++kind)
        EXPECT_FALSE(card.members[4].counts[kind]) << "an alternate never counts";
    // Placings 50, 50 and 40 make 140. The alternate's 50 is left out, though it is higher than
    // the 40 that counts.
    EXPECT_EQ(card.totals[static_cast<size_t>(ReportKind::Placings)], 140);
    // Reasons 30, 20 and one of the two 10s make 60, whichever of the two members is taken.
    EXPECT_EQ(card.totals[static_cast<size_t>(ReportKind::Reasons)], 60);
}

TEST(TeamCard, VacantRegularSlotsStayAndVacantAlternatesGo) {
    ContestDocument doc = teamContest({40, 50, 30, 50, 50});
    // An empty name is what makes a slot vacant; the scores stored under the number remain.
    doc.contestants[102].name.clear();
    doc.contestants[105].name.clear();
    const TeamCard card = buildTeamCard(doc, rankTeamsForCards(doc), doc.teams.at("Alpha"));
    // Five slots less the vacant alternate 105. The vacant regular member 102 keeps its position,
    // so the later members do not move up.
    ASSERT_EQ(card.members.size(), 4u);
    EXPECT_EQ(card.members[1].number, 102);
    EXPECT_TRUE(card.members[1].name.empty());
    // The vacant slot's scores still count for the team, as the team reports take them.
    EXPECT_TRUE(card.members[1].counts[static_cast<size_t>(ReportKind::Placings)]);
}

TEST(ContestantCard, ShowsReasonsAndQuestionsWhereTheClassHasThemOrAScoreIsStored) {
    ContestDocument doc = teamContest({40, 50, 30, 50, 50});
    doc.classes[0].hasQuestions = true;
    storeScore(doc, 101, 0).reasonsScore = 7;  // from a file, on a class without reasons
    const ContestantCard card =
        buildContestantCard(doc, rankIndividualsForCards(doc), ContestantTeams(doc), 101);
    ASSERT_EQ(card.classes.size(), 2u);
    EXPECT_EQ(card.classes[0].reasons, 7);
    // Class One has questions but no score for them, so the card shows 0. Class Two has no
    // questions and none stored, so there the value is absent, which is not the same as 0.
    EXPECT_EQ(card.classes[0].questions, 0);
    EXPECT_EQ(card.classes[1].reasons, 20);
    EXPECT_EQ(card.classes[1].questions, std::nullopt);
    // Placing 40 and the stray reasons 7 make 47, so a score on a class without reasons still
    // counts. With class Two's reasons of 20 the overall total below is 67.
    EXPECT_EQ(card.classes[0].total, 47);
    EXPECT_EQ(card.team, "Alpha");
    EXPECT_EQ(card.totals[static_cast<size_t>(ReportKind::Overall)], 67);
}

TEST(ContestantCard, PlacingTexts) {
    // The letters A to X number the 24 orders of four animals in ascending order: A is 1,2,3,4, F
    // is the sixth, 1,4,3,2, and X is the last. Other characters, small letters included, are
    // shown without an order, and a space gives an empty text.
    const std::pair<char, const char*> cases[] = {
        {'A', "A (1,2,3,4)"}, {'X', "X (4,3,2,1)"}, {'F', "F (1,4,3,2)"}, {'Z', "Z"}, {' ', ""},
        {'y', "y"},
    };
    for (const auto& [letter, text] : cases)
        EXPECT_EQ(placingText(letter), text) << letter;
    EXPECT_EQ(placeText(std::nullopt), "-");
    EXPECT_EQ(placeText(12), "12");
}

TEST(ContestantCard, ChoosingWhoGetsACard) {
    ContestDocument doc = teamContest({40, 50, 30, 50, 50});
    doc.contestants[102].name.clear();
    // A contestant on no team, to tell a choice of everybody from a choice by team.
    doc.contestants[200] = {200, "Loner", 'A'};
    struct Case {
        std::optional<std::string> team;
        std::optional<int32_t> contestant;
        std::vector<int32_t> numbers;
        std::optional<std::string> error;
    };
    // With no choice made, every named contestant gets a card, 200 too, while the vacant 102 is
    // passed over. Asking for 102 by number gives the same message as a number that does not
    // exist. Team names must match in case.
    const Case cases[] = {
        {std::nullopt, std::nullopt, {101, 103, 104, 105, 200}, std::nullopt},
        {"Alpha", std::nullopt, {101, 103, 104, 105}, std::nullopt},
        {std::nullopt, 200, {200}, std::nullopt},
        {"Alpha", 105, {105}, std::nullopt},
        {"Alpha", 200, {}, "contestant 200 is not on team \"Alpha\""},
        {std::nullopt, 102, {}, "no contestant 102"},
        {std::nullopt, 999, {}, "no contestant 999"},
        {"alpha", std::nullopt, {}, "no team \"alpha\""},
    };
    for (const Case& c : cases) {
        // Starts with leftover numbers to show that the list is replaced on success and emptied on
        // an error.
        std::vector<int32_t> numbers{1, 2};
        EXPECT_EQ(chooseCardContestants(doc, {c.team, c.contestant}, numbers), c.error);
        EXPECT_EQ(numbers, c.numbers);
    }
}

}  // namespace
}  // namespace scoralis
