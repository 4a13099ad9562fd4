/*
 * Checks how a placing letter becomes an item order and a score, which cuts are valid, how these
 * are displayed, and how rescoring applies the score to a whole document. The first tests fix the
 * scoring function by worked numbers. The last one then uses that function as the reference for
 * each entry rescoreContest has to update.
 */
#include "model/placing.h"

#include <gtest/gtest.h>

#include "model/contest_document.h"

namespace scoralis {
namespace {

// The 24 letters A to X number the permutations of 1 to 4, so B, the second letter, stands for
// 1243.
TEST(ItemOrder, AllLettersInLexicographicOrder) {
    const char* orders[24] = {"1234", "1243", "1324", "1342", "1423", "1432", "2134", "2143",
                              "2314", "2341", "2413", "2431", "3124", "3142", "3214", "3241",
                              "3412", "3421", "4123", "4132", "4213", "4231", "4312", "4321"};
    for (int i = 0; i < 24; ++i) {
        const auto o = itemOrder(static_cast<char>('A' + i));
        std::string text;
        for (int v : o)
            text += static_cast<char>('0' + v);
        EXPECT_EQ(text, orders[i]) << static_cast<char>('A' + i);
    }
    // '@' and 'Y' are the direct neighbours of the valid range, and a lower-case letter is not
    // folded to its capital.
    for (char c : {'Z', 'Y', ' ', 'a', '@', '\0'})
        EXPECT_EQ(itemOrder(c), (std::array<int, 4>{0, 0, 0, 0}));
}

// A score is 50 less the cuts spanned by each pair placed in reverse of the official order. G
// (2134) against A swaps only the first pair and loses 3, giving 47. X reverses all six pairs, so
// the outer cuts count three times and the middle one four: 9 + 8 + 3 = 20, giving 30. With cuts
// 0, 13, 0 the loss is 52 and the score goes below zero.
TEST(PlacingScore, WorkedExamples) {
    struct Case {
        char letter, official;
        Cuts cuts;
        int32_t score;
    } cases[] = {
        {'A', 'A', {3, 2, 1}, 50},
        {'B', 'A', {3, 2, 1}, 49},
        {'G', 'A', {3, 2, 1}, 47},
        {'X', 'A', {3, 2, 1}, 30},
        {'C', 'B', {4, 3, 2}, 43},
        {'X', 'A', {5, 5, 5}, 0},
        {'X', 'A', {3, 8, 3}, 0},
        {'X', 'A', {0, 13, 0}, -2},
        // Anything but A-X on either side scores nothing.
        {'Z', 'A', {3, 2, 1}, 0},
        {' ', 'A', {3, 2, 1}, 0},
        {'a', 'A', {3, 2, 1}, 0},
        {'Y', 'A', {3, 2, 1}, 0},
        {'A', 'Z', {3, 2, 1}, 0},
        {'A', ' ', {3, 2, 1}, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(placingScore(c.letter, c.official, c.cuts), c.score)
            << c.letter << " vs " << c.official;
}

// No pair is reversed, so the cuts cannot matter, not even these, whose total of 17 is above the
// limit.
TEST(PlacingScore, LetterAgainstItselfIsFull) {
    for (char c = 'A'; c <= 'X'; ++c)
        EXPECT_EQ(placingScore(c, c, {7, 1, 9}), 50);
}

TEST(PlacingScore, HugeCutsDoNotOverflow) {
    // X against A takes off ten times the largest 32-bit value, so the result must stop at the
    // lowest one instead of wrapping round.
    const Cuts huge{2147483647, 2147483647, 2147483647};
    EXPECT_EQ(placingScore('X', 'A', huge), INT32_MIN);
}

// The cases sit on both sides of each limit: a total of 15 allows a middle cut of 5 but not 6, and
// 14 allows 8 but not 9. A total of 13 has no limit on the middle cut, so 0, 13, 0 is valid
// although it can score -2.
TEST(ValidateCuts, Rules) {
    struct Case {
        Cuts cuts;
        bool valid;
    } cases[] = {{{5, 5, 5}, true},  {{5, 6, 4}, false}, {{6, 6, 4}, false}, {{3, 8, 3}, true},
                 {{3, 9, 2}, false}, {{0, 13, 0}, true}, {{0, 0, 0}, true},  {{4, 5, 6}, true}};
    for (const auto& c : cases)
        EXPECT_EQ(validateCuts(c.cuts), c.valid) << cutsText(c.cuts);
    EXPECT_STREQ(kIllegalCutsMessage,
                 "Illegal value for cuts.\nThe total of the three cuts cannot be greater than 15.\n"
                 "If the cuts add to 15, the middle cut cannot be greater than 5.\n"
                 "If the cuts add to 14, the middle cut cannot be greater than 8.\n");
}

TEST(DisplayForms, Texts) {
    EXPECT_EQ(itemOrderText('B'), "( 1 , 2 , 4 , 3 )");
    EXPECT_STREQ(kNoItemOrderText, "( - , - , - , - )");
    EXPECT_EQ(officialPlacingListText('B'), "   B (1,2,4,3)");
    EXPECT_EQ(cutsText({3, 2, 1}), "(3,2,1)");
    // Formatting does not validate, so a negative cut is printed as it is.
    EXPECT_EQ(cutsText({-1, 12, 0}), "(-1,12,0)");
}

TEST(Rescore, FillsEveryClassOfContestantsWithScoresOnly) {
    ContestDocument doc;
    resetToDefaults(doc, "x");
    doc.classes.push_back({"One", false, false, 'A', {3, 2, 1}, 0});
    doc.classes.push_back({"Two", false, false, 'B', {4, 3, 2}, 0});
    storeScore(doc, 101, 0).placingLetter = 'G';
    // This second call reaches the same entry, so letter G and the stale score stand together.
    storeScore(doc, 101, 0).placingScore = 12;  // stale until rescored
    // 102 gets no scores, and rescoring must not create any for it.
    doc.contestants[102] = {102, "No scores", 'B'};
    rescoreContest(doc);
    EXPECT_EQ(scoreOf(doc, 101, 0).placingScore, 47);
    ASSERT_EQ(doc.scores.at(101).count(1), 1u);
    EXPECT_EQ(doc.scores.at(101).at(1), ScoreEntry{});
    EXPECT_EQ(doc.scores.count(102), 0u);

    // A changed official placing reaches every stored score at the next rescoring.
    doc.classes[0].officialPlacing = 'G';
    rescoreContest(doc);
    EXPECT_EQ(scoreOf(doc, 101, 0).placingScore, 50);
}

// Many contestants with gaps in their entries, letters that do not score, entries outside the
// class list and official letters and cuts of every kind: each entry ends as placingScore gives.
TEST(Rescore, EveryEntryScoresAsItsOwnPlacingScore) {
    ContestDocument doc;
    resetToDefaults(doc, "x");
    doc.classes.push_back({"One", false, false, 'A', {3, 2, 1}, 0});
    doc.classes.push_back({"Two", false, false, 'X', {0, 13, 0}, 0});
    doc.classes.push_back({"Three", false, false, ' ', {1, 1, 1}, 0});
    doc.classes.push_back({"Four", false, false, 'K', {5, -4, 2147483647}, 0});
    // The index below runs through all eleven letters. '\xd7' is negative where char is signed, so
    // it tests the range check from below.
    const char letters[] = {'A', 'X', 'K', 'Z', ' ', 'a', '\xd7', 'Q', 'B', 'W', 'D'};
    for (int32_t n = 0; n < 21; ++n) {
        // Every third combination is left out: contestant 100 has no entry for classes 0 and 3,
        // and rescoring has to add them.
        for (int32_t c = 0; c < 4; ++c)
            if ((n + c) % 3 != 0)
                storeScore(doc, 100 + n, c).placingLetter = letters[(n * 4 + c) % 11];
        if (n % 5 == 0)
            storeScore(doc, 100 + n, 7) = {'A', 99, 1, 2};  // outlived its class
        if (n % 7 == 0)
            storeScore(doc, 100 + n, -1) = {'B', 98, 3, 4};
    }
    rescoreContest(doc);
    for (int32_t n = 0; n < 21; ++n) {
        const ScoreMap& entries = doc.scores.at(100 + n);
        for (int32_t c = 0; c < 4; ++c) {
            // Asserted first, since at() would throw on a gap that was not filled.
            ASSERT_EQ(entries.count(c), 1u) << n << " " << c;
            const ScoreEntry& e = entries.at(c);
            const ContestClass& cls = doc.classes[static_cast<size_t>(c)];
            EXPECT_EQ(e.placingScore, placingScore(e.placingLetter, cls.officialPlacing, cls.cuts))
                << n << " " << c;
        }
        // Index 7 has no class to score against, so the whole entry, old score included, has to
        // survive; the same goes for -1 below.
        if (n % 5 == 0) {
            EXPECT_EQ(entries.at(7), (ScoreEntry{'A', 99, 1, 2}));
        }
        if (n % 7 == 0) {
            EXPECT_EQ(entries.at(-1), (ScoreEntry{'B', 98, 3, 4}));
        }
    }
}

}  // namespace
}  // namespace scoralis
