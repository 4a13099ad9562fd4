// The rotation of groups through classes, and what the table answers for the dialog.
#include "reports/round_table.h"

#include <gtest/gtest.h>

#include <string>

namespace scoralis {
namespace {

ContestDocument contestWith(int classes, int groups) {
    ContestDocument doc;
    resetToDefaults(doc, "April 18, 2026");
    doc.settings.numGroups = groups;
    rebuildGroupLetters(doc);
    doc.classes.resize(static_cast<size_t>(classes));
    return doc;
}

// One round's letters, class by class ("DABC").
std::string column(const RoundTable& table, int32_t round) {
    // A blank in the result stands for a class that no group judges in that round.
    std::string letters;
    for (int32_t c = 0; c < table.classCount; ++c)
        letters += table.letterAt(c, round);
    return letters;
}

// In round index r the class at index i is judged by group (i - r) modulo the class count, and the
// cell is blank if that is not below the group count. With five classes and three groups in round
// index 4, class index 0 gets 1 (B), index 2 gets 3 (blank) and index 4 gets 0 (A).
TEST(RoundTable, RoundsHandTheLettersOnFromClassToClass) {
    struct Case {
        int classes, groups, round;
        std::string letters;
    } cases[] = {
        {4, 4, 0, "ABCD"},
        {4, 4, 1, "DABC"},
        {4, 4, 3, "BCDA"},
        {5, 3, 0, "ABC  "},
        {5, 3, 2, "  ABC"},
        {5, 3, 4, "BC  A"},
        {6, 5, 5, "BCDE A"},
        {1, 1, 0, "A"},
        // More groups than classes: a class keeps the first group handed to it.
        {3, 5, 0, "ABC"},
        {3, 5, 1, "CAB"},
        {2, 26, 1, "BA"},
    };
    for (const auto& c : cases) {
        const RoundTable table = buildRoundTable(contestWith(c.classes, c.groups));
        EXPECT_EQ(column(table, c.round), c.letters)
            << c.classes << " classes, " << c.groups << " groups, round " << c.round + 1;
    }
}

// Checks both lookups against a plain search of the cells, for all 26 letters, so groups that are
// not in use must give -1.
TEST(RoundTable, ClassOfAndRoundOfAgreeWithTheCells) {
    for (int classes : {1, 3, 5, 8}) {
        for (int groups : {1, 3, 5, 8, 26}) {
            const RoundTable table = buildRoundTable(contestWith(classes, groups));
            for (int32_t g = 0; g < 26; ++g) {
                const char letter = static_cast<char>('A' + g);
                for (int32_t r = 0; r < classes; ++r) {
                    const int32_t cls = table.classOf(g, r);
                    int32_t holder = -1;
                    for (int32_t c = 0; c < classes; ++c)
                        if (table.letterAt(c, r) == letter)
                            holder = c;
                    EXPECT_EQ(cls, holder) << classes << "/" << groups << " g" << g << " r" << r;
                }
                for (int32_t c = 0; c < classes; ++c) {
                    // The rounds are searched from last to first, so the value left at the end is
                    // the earliest round with that letter.
                    int32_t first = -1;
                    for (int32_t r = classes - 1; r >= 0; --r)
                        if (table.letterAt(c, r) == letter)
                            first = r;
                    EXPECT_EQ(table.roundOf(g, c), first) << classes << "/" << groups;
                }
            }
        }
    }
}

// Class and round indices end at 3 here and group indices at 2. A cell outside answers a blank and
// a lookup without a match answers -1, so these questions need no range check by the caller.
TEST(RoundTable, OutOfRangeQuestionsAnswerNothing) {
    const RoundTable table = buildRoundTable(contestWith(4, 3));
    EXPECT_EQ(table.letterAt(-1, 0), ' ');
    EXPECT_EQ(table.letterAt(4, 0), ' ');
    EXPECT_EQ(table.letterAt(0, 4), ' ');
    EXPECT_EQ(table.classOf(3, 0), -1);
    EXPECT_EQ(table.classOf(-1, 0), -1);
    EXPECT_EQ(table.classOf(0, -1), -1);
    EXPECT_EQ(table.roundOf(0, 9), -1);

    const RoundTable empty = buildRoundTable(contestWith(0, 5));
    EXPECT_EQ(empty.classCount, 0);
    EXPECT_EQ(empty.classOf(0, 0), -1);
    EXPECT_EQ(empty.roundOf(0, 0), -1);

    // Group counts only a document in memory can hold.
    EXPECT_EQ(buildRoundTable(contestWith(3, 0)).letterAt(0, 0), ' ');
    EXPECT_EQ(buildRoundTable(contestWith(3, -4)).classOf(0, 0), -1);
    // Forty groups run past the 26 letters: class index 26 would get group index 26 in the first
    // round, beyond Z, so its cell stays blank.
    EXPECT_EQ(buildRoundTable(contestWith(30, 40)).letterAt(26, 0), ' ');
}

// The table is built again after a class is added, and the rotation then runs over five. Four
// groups now leave one class free, so round index 1 changes from DABC to a blank followed by ABCD.
TEST(RoundTable, FollowsTheClassesOfTheMoment) {
    ContestDocument doc = contestWith(4, 4);
    EXPECT_EQ(column(buildRoundTable(doc), 1), "DABC");
    doc.classes.emplace_back();
    const RoundTable grown = buildRoundTable(doc);
    EXPECT_EQ(grown.classCount, 5);
    EXPECT_EQ(column(grown, 1), " ABCD");
    EXPECT_EQ(column(grown, 4), "BCD A");
}

}  // namespace
}  // namespace scoralis
