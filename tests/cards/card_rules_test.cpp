// What a row of bubbles means, and what the card's code holds.

#include <gtest/gtest.h>

#include "cards/card_code.h"
#include "cards/card_layout.h"
#include "cards/card_row.h"
#include "cards/printed_cards.h"

namespace scoralis {
namespace {

// Tests the rules behind card reading on plain values, with no images involved. Darkness becomes a
// bubble mark, a row of marks becomes a placing, nothing or a doubt with its reason, and columns
// of digits become a contestant number. The rest covers what is printed: the code that identifies
// a page, the layout of classes over pages, and the fingerprint that ties a card to its contest.
// The short names for the marks let the tables below be read like rows of bubbles.
constexpr BubbleMark O = BubbleMark::Empty;
constexpr BubbleMark X = BubbleMark::Marked;
constexpr BubbleMark f = BubbleMark::Faint;

// In the marks, each inner list is a place and each position in it an item, followed by the "no
// placing" bubble. Places left out of a list are empty.
struct RowRuleCase {
    const char* what;
    RowMarks marks;
    RowOutcome outcome;
    char placing;
    const char* reason;
};

TEST(CardRowRules, ARowIsAPlacingNothingOrDoubtful) {
    // For 2413 the marks say item 2 first, then 4, 1 and 3, which is 'K'. Some rows break two
    // rules and so fix which reason wins: two marks in the 3rd place are reported before the empty
    // 4th, and a single mark in the 1st place names the 2nd, the first one missing.
    const RowRuleCase cases[] = {
        {"nothing marked", {}, RowOutcome::NotHandedIn, ' ', ""},
        {"1234",
         {{{{X, O, O, O}, {O, X, O, O}, {O, O, X, O}, {O, O, O, X}}}, O},
         RowOutcome::Placing,
         'A',
         ""},
        {"4321",
         {{{{O, O, O, X}, {O, O, X, O}, {O, X, O, O}, {X, O, O, O}}}, O},
         RowOutcome::Placing,
         'X',
         ""},
        {"2413",
         {{{{O, X, O, O}, {O, O, O, X}, {X, O, O, O}, {O, O, X, O}}}, O},
         RowOutcome::Placing,
         'K',
         ""},
        {"no placing", {{}, X}, RowOutcome::Placing, 'Z', ""},
        {"a faint mark where nothing else is",
         {{{{O, O, O, O}, {O, f, O, O}}}, O},
         RowOutcome::Doubtful,
         ' ',
         "a mark is faint or half erased"},
        {"a faint no placing",
         {{}, f},
         RowOutcome::Doubtful,
         ' ',
         "a mark is faint or half erased"},
        {"two marks in the 3rd place",
         {{{{X, O, O, O}, {O, X, O, O}, {O, O, X, X}, {O, O, O, O}}}, O},
         RowOutcome::Doubtful,
         ' ',
         "3rd place has two marks"},
        {"item 2 twice",
         {{{{O, X, O, O}, {O, X, O, O}, {X, O, O, O}, {O, O, X, O}}}, O},
         RowOutcome::Doubtful,
         ' ',
         "item 2 is marked twice"},
        {"the 2nd place empty",
         {{{{X, O, O, O}, {O, O, O, O}, {O, X, O, O}, {O, O, X, O}}}, O},
         RowOutcome::Doubtful,
         ' ',
         "some places are marked and 2nd place has no mark"},
        {"one mark only",
         {{{{O, O, X, O}}}, O},
         RowOutcome::Doubtful,
         ' ',
         "some places are marked and 2nd place has no mark"},
        {"no placing with a placing",
         {{{{X, O, O, O}, {O, X, O, O}, {O, O, X, O}, {O, O, O, X}}}, X},
         RowOutcome::Doubtful,
         ' ',
         "\"no placing\" is marked with a placing"},
    };
    for (const auto& c : cases) {
        const RowReading reading = readRowMarks(c.marks);
        EXPECT_EQ(reading.outcome, c.outcome) << c.what;
        EXPECT_EQ(reading.placing, c.placing) << c.what;
        EXPECT_EQ(reading.reason, c.reason) << c.what;
    }
}

// Marks made from itemOrder must read back as the same letter for each of the 24 orders, so the
// two tables cannot drift apart.
TEST(CardRowRules, EveryLetterReadsBackFromItsOwnMarks) {
    for (char letter = 'A'; letter <= 'X'; ++letter) {
        RowMarks marks;
        const auto order = itemOrder(letter);
        for (size_t p = 0; p < 4; ++p)
            marks.grid[p][static_cast<size_t>(order[p] - 1)] = X;
        EXPECT_EQ(readRowMarks(marks).placing, letter);
    }
}

TEST(CardRowRules, DarknessBoundsAndNumbers) {
    // Each bound belongs to the darker side: 0.2 is already faint and 0.5 already marked. Values
    // above 1 still count as marked.
    EXPECT_EQ(bubbleMarkOf(0.0), O);
    EXPECT_EQ(bubbleMarkOf(0.19), O);
    EXPECT_EQ(bubbleMarkOf(0.2), f);
    EXPECT_EQ(bubbleMarkOf(0.49), f);
    EXPECT_EQ(bubbleMarkOf(0.5), X);
    EXPECT_EQ(bubbleMarkOf(1.3), X);

    // One column of ten digits with a single mark, or with none when k is negative.
    auto digit = [](int k) {
        std::array<BubbleMark, 10> row{};
        if (k >= 0)
            row[static_cast<size_t>(k)] = X;
        return row;
    };
    // The first column is the highest digit: 1, 0, 7 gives 107. Zero is a number like others and
    // differs from having no answer.
    EXPECT_EQ(readNumberMarks({digit(1), digit(0), digit(7)}), 107);
    EXPECT_EQ(readNumberMarks({digit(0), digit(0)}), 0);
    EXPECT_EQ(readNumberMarks({digit(1), digit(-1)}), std::nullopt);
    auto two = digit(3);
    two[5] = X;
    EXPECT_EQ(readNumberMarks({digit(1), two}), std::nullopt);
    auto faint = digit(3);
    // A faint mark beside a clear one is enough to spoil the column; the clear 3 is not taken on
    // trust.
    faint[8] = f;
    EXPECT_EQ(readNumberMarks({faint}), std::nullopt);
    EXPECT_EQ(readNumberMarks({}), std::nullopt);
}

TEST(CardCode, RoundTripsAndRefusesWhatIsNotACardsCode) {
    // A named card carries its contestant, here page 2 of 3 on A4, and ends in 0. A blank card has
    // B in place of the number and a last field that is not 0.
    const CardCode named{"0123456789ab", false, 105, 2, 3, CardPaper::A4, 0};
    EXPECT_EQ(formatCardCode(named), "SCJC;1;0123456789ab;105;2;3;A;0");
    EXPECT_EQ(parseCardCode(formatCardCode(named)), named);
    const CardCode blank{"0123456789ab", true, 0, 1, 1, CardPaper::Letter, 4};
    EXPECT_EQ(formatCardCode(blank), "SCJC;1;0123456789ab;B;1;1;L;4");
    EXPECT_EQ(parseCardCode(formatCardCode(blank)), blank);
    EXPECT_EQ(parseCardCode("SCJC;1;0123456789ab;-3;1;1;L;0")->number, -3);
    // Wrong here in turn: missing fields, the second field, the prefix, a short fingerprint, page
    // 0, page 2 of 1, an unknown paper, a last field that does not suit a blank or a named card, a
    // number with a letter in it, a field too many, and a number too large for 32 bits.
    for (const char* refused :
         {"", "SCJC", "SCJC;2;0123456789ab;105;1;1;L;0", "XXXX;1;0123456789ab;105;1;1;L;0",
          "SCJC;1;0123;105;1;1;L;0", "SCJC;1;0123456789ab;105;0;1;L;0",
          "SCJC;1;0123456789ab;105;2;1;L;0", "SCJC;1;0123456789ab;105;1;1;B;0",
          "SCJC;1;0123456789ab;B;1;1;L;0", "SCJC;1;0123456789ab;105;1;1;L;3",
          "SCJC;1;0123456789ab;10x;1;1;L;0", "SCJC;1;0123456789ab;105;1;1;L;0;extra",
          "SCJC;1;0123456789ab;99999999999;1;1;L;0"})
        EXPECT_EQ(parseCardCode(refused), std::nullopt) << refused;
}

TEST(CardLayout, PagesHoldEveryClassOnceAndBlankCardsHaveDigitsEnough) {
    ContestDocument doc = testing::sampleContest();
    for (int k = 0; k < 30; ++k)
        doc.classes.push_back({"More " + std::to_string(k), false, false, 'A', {}, 0});
    for (const CardPaper paper : {CardPaper::Letter, CardPaper::A4})
        for (const int blank : {0, 3}) {
            JudgingCardRequest request;
            request.paper = paper;
            request.blank = blank;
            request.contestant = blank ? std::nullopt : std::optional<int32_t>(101);
            const JudgingCards cards = judgingCards(doc, request);
            ASSERT_TRUE(cards.refusal.empty());
            const int pages = cards.pages[0].code.pages;
            // Three blank cards take three times the pages of one; a single contestant takes them
            // once.
            EXPECT_EQ(cards.pages.size(), static_cast<size_t>(pages * (blank ? blank : 1)));
            std::vector<int32_t> classes;
            for (int p = 0; p < pages; ++p)
                for (const CardClassRow& row : cards.pages[static_cast<size_t>(p)].rows) {
                    classes.push_back(row.classIndex);
                    // Inside the corner marks' frame, below the heading.
                    EXPECT_GT(row.area.y, cards.pages[0].marks[0].y + 60);
                    EXPECT_LT(row.area.y + row.area.height, cards.pages[0].marks[3].y);
                }
            // With the count equal and class k found at position k, no class can be missing,
            // doubled or out of order.
            ASSERT_EQ(classes.size(), doc.classes.size());
            for (size_t k = 0; k < classes.size(); ++k)
                EXPECT_EQ(classes[k], static_cast<int32_t>(k));
        }
    // With 998 next, one blank card fits in three digits, while two need four, in keeping with 998
    // + 2 = 1000.
    doc.nextContestantNumber = 998;
    EXPECT_EQ(blankCardDigits(doc, 1), 3);
    EXPECT_EQ(blankCardDigits(doc, 2), 4);

    JudgingCardRequest team;
    team.team = "No Such Team";
    // A request that cannot be met comes back as a message in refusal, which is empty for the good
    // requests above.
    EXPECT_EQ(judgingCards(doc, team).refusal, "no team is named \"No Such Team\"");
    JudgingCardRequest one;
    one.contestant = 99999;
    EXPECT_EQ(judgingCards(doc, one).refusal, "contestant 99999 is not in the contest");
}

// Official results are keyed after the cards are printed, so they must not change the fingerprint,
// or printed cards would be refused. Names must change it.
TEST(CardCode, TheFingerprintFollowsNamesNotOfficialPlacings) {
    const ContestDocument doc = testing::sampleContest();
    const std::string print = contestFingerprint(doc);
    EXPECT_EQ(print.size(), 12u);
    ContestDocument keyed = doc;
    keyed.classes[2].officialPlacing = 'Q';
    keyed.classes[2].cuts = {9, 9, 9};
    keyed.settings.contestDate = "Today";
    EXPECT_EQ(contestFingerprint(keyed), print);
    // Each change starts from the untouched contest, so a difference can come from that change
    // alone.
    ContestDocument renamed = doc;
    renamed.classes[2].name += "s";
    EXPECT_NE(contestFingerprint(renamed), print);
    ContestDocument division = doc;
    division.settings.divisionName = "Junior Division";
    EXPECT_NE(contestFingerprint(division), print);
}

}  // namespace
}  // namespace scoralis
