/*
 * The tests run the generation of a reasons order on whole contests: named contestants are dealt
 * to groups in number order, the seed decides the speaking order inside each group, and the result
 * is saved. Most build a contest with load, generate, and pass the document to
 * expectGeneratedOrder, which holds the rules that apply whatever the seed. The order is stored
 * twice, as a place for each contestant and as a table of slots by groups, and the two must agree.
 * Refused runs must leave both as they were.
 */
#include "reasons/reasons_generation.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "model/reasons_order.h"
#include "platform/session_file.h"
#include "reasons_test_contest.h"
#include "support/fake_services.h"

namespace scoralis {
namespace {

using testing::FakeSession;
// Contestants are numbered from 101, so 3 teams of 4 give 101 to 112. Numbers in vacant exist
// without a name.
void load(FakeSession& fake, int32_t teams, int32_t perTeam, int32_t groups,
          const std::vector<bool>& reasonsFlags, const std::set<int32_t>& vacant = {}) {
    fake.document = testing::reasonsContest(teams, perTeam, groups, reasonsFlags, vacant);
}

// Every named contestant placed, nobody else; places and table agree; groups packed from slot 0.
void expectGeneratedOrder(const ContestDocument& doc) {
    const ReasonsOrder& order = doc.reasonsOrder;
    for (const auto& [number, contestant] : doc.contestants) {
        const ReasonsPlace place = reasonsPlaceOf(order, number);
        if (contestant.name.empty()) {
            // A default ReasonsPlace means not placed, and its group reads as -1 in the maps
            // further down.
            EXPECT_EQ(place, ReasonsPlace{}) << number;
            continue;
        }
        // This must be fatal, because an unplaced contestant's place is no valid index into the
        // table.
        ASSERT_TRUE(place.placed()) << number;
        // The table is indexed by slot and then group, while a ReasonsPlace is written group
        // first.
        EXPECT_EQ(order.table[static_cast<size_t>(place.reasonsSlot)]
                             [static_cast<size_t>(place.reasonsGroup)],
                  number);
    }
    // Vacant numbers keep their entry too, so the count is that of all contestants and not just of
    // the named ones.
    EXPECT_EQ(order.places.size(), doc.contestants.size());
    for (size_t s = 0; s < order.table.size(); ++s) {
        ASSERT_EQ(order.table[s].size(), static_cast<size_t>(doc.settings.numReasonsGroups));
        for (size_t g = 0; g < order.table[s].size(); ++g) {
            const int32_t n = order.table[s][g];
            if (n == -1)
                continue;
            // Going back from the table to the places also catches a number standing in two cells,
            // since its place can name only one of them.
            EXPECT_EQ(reasonsPlaceOf(order, n), (ReasonsPlace{int32_t(g), int32_t(s)}));
            // Looking one row up is enough: any gap in a column has a filled cell somewhere
            // directly below an empty one. That row's width was already asserted in the previous
            // round.
            if (s > 0) {
                EXPECT_NE(order.table[s - 1][g], -1) << "gap above slot " << s;
            }
        }
    }
}

std::map<int32_t, int32_t> groupsOf(const ContestDocument& doc) {
    std::map<int32_t, int32_t> groups;
    for (const auto& [number, place] : doc.reasonsOrder.places)
        groups[number] = place.reasonsGroup;
    return groups;
}

TEST(ReasonsGeneration, RefusalsChangeNothing) {
    // The first two cases have one group for two reasons classes and two groups for three. The
    // last two have plenty of groups but no reasons class, once with classes that lack the flag
    // and once with no classes at all.
    struct Case {
        int32_t groups;
        std::vector<bool> flags;
        std::string message;
    } cases[] = {
        {1,
         {true, false, true},
         "There must be at least as many reasons takers as there are reasons classes.\n\t\tA "
         "reasons order can not be assigned."},
        {2,
         {true, true, true},
         "There must be at least as many reasons takers as there are reasons classes.\n\t\tA "
         "reasons order can not be assigned."},
        {6, {false, false}, "There are no reasons classes.  Reasons order cannot be generated."},
        {6, {}, "There are no reasons classes.  Reasons order cannot be generated."},
    };
    for (const auto& c : cases) {
        FakeSession fake;
        load(fake, 2, 3, c.groups, c.flags);
        // One contestant is placed beforehand, so an order that was wiped before the refusal would
        // show up in the comparison.
        testing::placeContestant(fake.document, 103, 0, 0);
        const ReasonsOrder before = fake.document.reasonsOrder;
        fake.currentPath = "/nonexistent/never-written.scl";

        const ReasonsGenerationResult result = generateReasonsOrder(fake.session, 1);
        EXPECT_FALSE(result.generated);
        EXPECT_FALSE(result.saved);
        EXPECT_EQ(fake.document.reasonsOrder, before);
        ASSERT_EQ(fake.messages.shown.size(), 1u);
        EXPECT_EQ(fake.messages.shown[0].text, c.message);
        EXPECT_EQ(fake.messages.shown[0].caption, "Error");
        EXPECT_EQ(fake.messages.shown[0].buttons, MessageButtons::Ok);
        EXPECT_TRUE(fake.files.saveRequests.empty());
    }
}

TEST(ReasonsGeneration, DealsNamedContestantsAlongTheWalk) {
    // Four groups, two reasons classes: the groups follow 0, 2, 3, 1, 2, 0, 1, 3. Vacant slots
    // neither enter the order nor move the dealing on.
    FakeSession fake;
    // With 102 and 107 vacant, 103 is the second to be dealt and gets group 2, and 108 is the
    // sixth and gets group 0.
    load(fake, 3, 4, 4, {true, true}, {102, 107});
    testing::TempDir dir;
    fake.currentPath = dir.file("contest.scl");
    ASSERT_TRUE(generateReasonsOrder(fake.session, 42).generated);
    expectGeneratedOrder(fake.document);
    const std::map<int32_t, int32_t> expected = {{101, 0}, {102, -1}, {103, 2},  {104, 3},
                                                 {105, 1}, {106, 2},  {107, -1}, {108, 0},
                                                 {109, 1}, {110, 3},  {111, 0},  {112, 2}};
    EXPECT_EQ(groupsOf(fake.document), expected);
    // The table has one row for each of the 3 times 4 numbers, vacant ones included, though no
    // group here holds more than three contestants.
    EXPECT_EQ(fake.document.reasonsOrder.table.size(), 12u);
}

TEST(ReasonsGeneration, SixGroupsTwoClassesFillsEveryGroup) {
    FakeSession fake;
    // For 6 groups and 2 classes the plain walk would reach only groups 0, 2, 3 and 5. Twelve
    // contestants over all six groups must come to two in each.
    load(fake, 3, 4, 6, {true, true});
    testing::TempDir dir;
    fake.currentPath = dir.file("contest.scl");
    ASSERT_TRUE(generateReasonsOrder(fake.session, 3).generated);
    expectGeneratedOrder(fake.document);
    for (int32_t g = 0; g < 6; ++g)
        EXPECT_EQ(reasonsGroupMembers(fake.document.reasonsOrder, g).size(), 2u) << g;
}

TEST(ReasonsGeneration, GroupsStayWhereTheyWereOnlySpeakingOrderIsDrawn) {
    FakeSession fake;
    load(fake, 6, 4, 3, {true, true, true}, {104, 113});
    testing::TempDir dir;
    fake.currentPath = dir.file("contest.scl");
    // Earlier hand edits are lost.
    testing::placeContestant(fake.document, 104, 2, 5);
    // 104 is vacant but was placed by hand just above, so the check that follows also proves that
    // old places are cleared.
    ASSERT_TRUE(generateReasonsOrder(fake.session, 1).generated);
    expectGeneratedOrder(fake.document);
    const ReasonsOrder first = fake.document.reasonsOrder;

    ASSERT_TRUE(generateReasonsOrder(fake.session, 2).generated);
    expectGeneratedOrder(fake.document);
    std::map<int32_t, int32_t> firstGroups;
    for (const auto& [number, place] : first.places)
        firstGroups[number] = place.reasonsGroup;
    EXPECT_EQ(groupsOf(fake.document), firstGroups);
    EXPECT_NE(fake.document.reasonsOrder.table, first.table) << "another seed, another order";

    // Seed 1 now starts from the order that seed 2 left behind, so an equal result shows that the
    // earlier order has no influence.
    ASSERT_TRUE(generateReasonsOrder(fake.session, 1).generated);
    EXPECT_EQ(fake.document.reasonsOrder, first) << "the same seed, the same order";
}

TEST(ReasonsGeneration, KeepsTheRowCountOfTheTable) {
    FakeSession fake;
    load(fake, 2, 3, 2, {true});
    // Six contestants would need no more than six rows. The added rows are as wide as the two
    // groups and filled with -1, the mark of an empty cell.
    fake.document.reasonsOrder.table.resize(9, std::vector<int32_t>(2, -1));
    testing::TempDir dir;
    fake.currentPath = dir.file("contest.scl");
    ASSERT_TRUE(generateReasonsOrder(fake.session, 5).generated);
    EXPECT_EQ(fake.document.reasonsOrder.table.size(), 9u);
    expectGeneratedOrder(fake.document);
}

TEST(ReasonsGeneration, RefusesWhenAGroupHasNoFreeSlot) {
    // Only a file can bring more named contestants than rows; generation must neither loop nor
    // place anybody twice.
    FakeSession fake;
    load(fake, 2, 3, 2, {true});
    // Six contestants in two groups need three rows each, and two rows offer only four cells.
    fake.document.reasonsOrder.table.resize(2);
    testing::placeContestant(fake.document, 101, 1, 1);
    const ReasonsOrder before = fake.document.reasonsOrder;
    const ReasonsGenerationResult result = generateReasonsOrder(fake.session, 5);
    EXPECT_FALSE(result.generated);
    EXPECT_EQ(fake.document.reasonsOrder, before);
    ASSERT_EQ(fake.messages.shown.size(), 1u);
    EXPECT_EQ(fake.messages.shown[0].text, kReasonsGroupFullMessage);
    EXPECT_EQ(fake.messages.shown[0].caption, "Error");
}

TEST(ReasonsGeneration, FillsEveryRowOfAFullTable) {
    // One group and as many rows as contestants: the last contestants of the group find their
    // slots through the fallback, and the whole run stays quick.
    FakeSession fake;
    // 50 teams of 200 make 10000 contestants, all in the single group, so not one cell may stay
    // empty.
    load(fake, 50, 200, 1, {true});
    testing::TempDir dir;
    fake.currentPath = dir.file("contest.scl");
    ASSERT_TRUE(generateReasonsOrder(fake.session, 9).generated);
    expectGeneratedOrder(fake.document);
    const std::vector<int32_t> members = reasonsGroupMembers(fake.document.reasonsOrder, 0);
    EXPECT_EQ(members.size(), 10000u);
    // A set drops repeats, so the same count again means that nobody holds two slots.
    EXPECT_EQ(std::set<int32_t>(members.begin(), members.end()).size(), 10000u);
}

TEST(ReasonsGeneration, SpeakingOrdersAreEvenlyDrawn) {
    // Three contestants of one group in five rows: over many seeds each of the six speaking
    // orders turns up about equally often.
    FakeSession fake;
    load(fake, 1, 5, 1, {true}, {104, 105});
    // No file, and the name is never given: nothing is written on each run.
    std::map<std::vector<int32_t>, int> seen;
    // Six orders over 6000 runs make about 1000 each, with a standard deviation near 29, so the
    // bounds of 850 and 1150 lie about five deviations out. The seeds are fixed, so the counts are
    // the same on each run of the test.
    constexpr int kRuns = 6000;
    for (uint64_t seed = 0; seed < kRuns; ++seed) {
        ASSERT_TRUE(generateReasonsOrder(fake.session, seed * 7919 + 11).generated);
        // The key is the list of members in speaking order, so 101, 102, 103 and 102, 101, 103 are
        // counted apart.
        ++seen[reasonsGroupMembers(fake.document.reasonsOrder, 0)];
    }
    EXPECT_EQ(seen.size(), 6u);
    for (const auto& [members, count] : seen) {
        EXPECT_GT(count, 850);
        EXPECT_LT(count, 1150);
    }
}

TEST(ReasonsGeneration, SavesTheContest) {
    testing::TempDir dir;
    {
        // To its file: the file read back holds the new order.
        FakeSession fake;
        load(fake, 2, 3, 3, {true, true});
        fake.currentPath = dir.file("saved.scl");
        const ReasonsGenerationResult result = generateReasonsOrder(fake.session, 77);
        EXPECT_TRUE(result.generated);
        EXPECT_TRUE(result.saved);
        // A session that already has a path must save there without asking for a name.
        EXPECT_TRUE(fake.files.saveRequests.empty());
        FakeSession reread;
        ASSERT_TRUE(readContest(reread.session, dir.file("saved.scl")));
        EXPECT_EQ(reread.document.reasonsOrder, fake.document.reasonsOrder);
    }
    {
        // No file yet: asks for a name; a cancelled choice keeps the new order unsaved.
        FakeSession fake;
        load(fake, 2, 3, 3, {true, true});
        // Generated and saved are separate results: with no path set and no name given, the new
        // order stays in the document although nothing was saved.
        const ReasonsGenerationResult result = generateReasonsOrder(fake.session, 77);
        EXPECT_TRUE(result.generated);
        EXPECT_FALSE(result.saved);
        EXPECT_EQ(fake.files.saveRequests.size(), 1u);
        expectGeneratedOrder(fake.document);
    }
}

TEST(ReasonsGeneration, FreshSeedsDiffer) {
    EXPECT_NE(freshReasonsSeed(), freshReasonsSeed());
}

}  // namespace
}  // namespace scoralis
