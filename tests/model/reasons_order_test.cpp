/*
 * Checks the reasons order: a table of slots and groups holding contestant numbers, and a map from
 * each number back to its place. The tests start from a contest of six, put contestants into both
 * by hand, run one operation on the document and read the result from both sides. The table and
 * the map describe the same state, so an operation that changes one has to change the other.
 * Removing and compacting must also leave each group without gaps, which a shared check confirms;
 * restoring takes stored places as they are and may leave gaps.
 */
#include "model/reasons_order.h"

#include <gtest/gtest.h>

#include "model/contest_document.h"

namespace scoralis {
namespace {

// Two teams of three, three reasons groups.
ContestDocument smallContest() {
    ContestDocument doc;
    resetToDefaults(doc, "x");
    doc.settings.numPerTeam = 3;
    doc.settings.totalNumPerTeam = 3;
    doc.settings.numReasonsGroups = 3;
    doc.teams["A"] = {"A", "", {101, 102, 103}};
    doc.teams["B"] = {"B", "", {104, 105, 106}};
    for (int32_t n = 101; n <= 106; ++n)
        doc.contestants[n] = {n, "P" + std::to_string(n), 'A'};
    // Comes after the teams and contestants because it sizes the table, six rows by three groups
    // here, and gives each contestant an entry in the map.
    resetReasonsOrder(doc);
    return doc;
}

// The table is indexed by slot and then group, while a place is written group first. Nothing is
// checked: both indexes must lie inside the table, and a number already in the cell keeps its old
// place in the map.
void place(ContestDocument& doc, int32_t number, int32_t group, int32_t slot) {
    doc.reasonsOrder.table[slot][group] = number;
    doc.reasonsOrder.places[number] = {group, slot};
}

// Invariant 1 and 3: places and table agree; every group is packed from slot 0.
void expectConsistent(const ContestDocument& doc) {
    const ReasonsOrder& order = doc.reasonsOrder;
    // The first pass goes from the map to the table and the second from the table to the map.
    // Either alone would miss a number that just one of them holds.
    for (const auto& [number, p] : order.places) {
        if (p.placed()) {
            EXPECT_EQ(order.table[p.reasonsSlot][p.reasonsGroup], number);
        }
    }
    for (size_t s = 0; s < order.table.size(); ++s) {
        for (size_t g = 0; g < order.table[s].size(); ++g) {
            const int32_t n = order.table[s][g];
            if (n == -1)
                continue;
            EXPECT_EQ(reasonsPlaceOf(order, n), (ReasonsPlace{int32_t(g), int32_t(s)}));
            // Looking one slot up is enough, because it is done for every filled slot: with slots
            // 1 and 2 filled and 0 empty, slot 1 fails.
            if (s > 0) {
                EXPECT_NE(order.table[s - 1][g], -1) << "gap above slot " << s;
            }
        }
    }
}

TEST(ReasonsOrder, ResetBuildsEmptyTableOfFullSize) {
    ContestDocument doc = smallContest();
    ASSERT_EQ(doc.reasonsOrder.table.size(), 6u);
    for (const auto& row : doc.reasonsOrder.table)
        EXPECT_EQ(row, (std::vector<int32_t>{-1, -1, -1}));
    EXPECT_EQ(doc.reasonsOrder.places.size(), 6u);
    place(doc, 101, 0, 0);
    // A number that is no contestant. The reset has to drop this entry as well as the real place
    // of 101, so the map is back to six.
    doc.reasonsOrder.places[999] = {1, 1};
    resetReasonsOrder(doc);
    EXPECT_EQ(doc.reasonsOrder.places.size(), 6u);
    EXPECT_FALSE(doc.reasonsOrder.places[101].placed());
}

TEST(ReasonsOrder, GrowKeepsPlaces) {
    ContestDocument doc = smallContest();
    place(doc, 105, 2, 0);
    doc.teams["C"] = {"C", "", {107, 108, 109}};
    for (int32_t n = 107; n <= 109; ++n)
        doc.contestants[n] = {n, "", 'A'};
    // Three more contestants take the table from six rows to nine. Growing, unlike a reset, keeps
    // 105 where it was and adds the newcomers without a place.
    growReasonsOrder(doc);
    EXPECT_EQ(doc.reasonsOrder.table.size(), 9u);
    EXPECT_EQ(reasonsPlaceOf(doc.reasonsOrder, 105), (ReasonsPlace{2, 0}));
    EXPECT_EQ(doc.reasonsOrder.places.count(108), 1u);
    EXPECT_FALSE(doc.reasonsOrder.places[108].placed());
}

TEST(ReasonsOrder, RemoveClosesUpTheGroup) {
    // Takes the first, the middle and the last of the group in turn. Without 101, 102 moves to
    // slot 0 and 103 to slot 1; without 103 nobody moves. Contestant 104 shows that the other
    // group stays put.
    for (int32_t removed : {101, 102, 103}) {
        ContestDocument doc = smallContest();
        place(doc, 101, 0, 0);
        place(doc, 102, 0, 1);
        place(doc, 103, 0, 2);
        place(doc, 104, 1, 0);
        removeFromReasonsOrder(doc, removed);
        EXPECT_FALSE(reasonsPlaceOf(doc.reasonsOrder, removed).placed());
        std::vector<int32_t> expected{101, 102, 103};
        std::erase(expected, removed);
        EXPECT_EQ(reasonsGroupMembers(doc.reasonsOrder, 0), expected);
        EXPECT_EQ(reasonsGroupMembers(doc.reasonsOrder, 1), (std::vector<int32_t>{104}));
        expectConsistent(doc);
    }
}

TEST(ReasonsOrder, CompactMovesUpInOrder) {
    ContestDocument doc = smallContest();
    // Slots 2 and 4 of group 1 become 0 and 1. The order kept is that of the slots and not of the
    // numbers, so 103 stays ahead of 101.
    place(doc, 103, 1, 2);
    place(doc, 101, 1, 4);
    place(doc, 106, 2, 5);
    compactReasonsOrder(doc);
    EXPECT_EQ(reasonsGroupMembers(doc.reasonsOrder, 1), (std::vector<int32_t>{103, 101}));
    EXPECT_EQ(reasonsPlaceOf(doc.reasonsOrder, 101), (ReasonsPlace{1, 1}));
    EXPECT_EQ(reasonsPlaceOf(doc.reasonsOrder, 106), (ReasonsPlace{2, 0}));
    expectConsistent(doc);
    EXPECT_TRUE(reasonsGroupMembers(doc.reasonsOrder, 7).empty());
    EXPECT_TRUE(reasonsGroupMembers(doc.reasonsOrder, -1).empty());
}

TEST(ReasonsOrder, RestoreFromStoredPlaces) {
    ContestDocument doc = smallContest();
    // Leaves the map as the one source. The restore rebuilds the table from it, and groups 0 to 2
    // and slots 0 to 5 are the places it can accept.
    doc.reasonsOrder.table.clear();
    auto& places = doc.reasonsOrder.places;
    places[101] = {0, 0};
    places[102] = {1, 3};
    places[103] = {1, 3};   // same cell: the later number holds it
    places[104] = {3, 0};   // no such group
    places[105] = {0, 6};   // beyond the last row
    places[106] = {2, -1};  // half a place
    restoreReasonsOrder(doc);
    const ReasonsOrder& order = doc.reasonsOrder;
    ASSERT_EQ(order.table.size(), 6u);
    EXPECT_EQ(order.table[0][0], 101);
    EXPECT_EQ(order.table[3][1], 103);
    EXPECT_EQ(reasonsPlaceOf(order, 102), (ReasonsPlace{1, 3}));  // keeps its stored place
    for (int32_t n : {104, 105, 106})
        EXPECT_FALSE(reasonsPlaceOf(order, n).placed()) << n;
    // Removing the earlier claimant leaves the later one in its cell.
    removeFromReasonsOrder(doc, 102);
    // The cell that 102 claimed holds 103, so removing 102 must not clear it by position. The
    // group then closes up, and 103 goes from slot 3 to slot 0.
    EXPECT_EQ(reasonsGroupMembers(doc.reasonsOrder, 1), (std::vector<int32_t>{103}));
    EXPECT_EQ(reasonsPlaceOf(doc.reasonsOrder, 103), (ReasonsPlace{1, 0}));
}

}  // namespace
}  // namespace scoralis
