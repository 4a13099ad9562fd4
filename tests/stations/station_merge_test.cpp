/*
 * Merges copies of one contest, scored apart at different stations, back into a target document.
 * The file list starts with the common base, followed by the stations, and a file is known by its
 * index in that list. Planning comes first and yields conflicts, refusals and changes; applying
 * that plan returns false and leaves the target's scores alone while a conflict or refusal stands.
 */
#include "stations/station_merge.h"

#include <gtest/gtest.h>

#include "model/score_entry.h"
#include "stations/small_station_contest.h"

namespace scoralis {
namespace {

using testing::smallStationContest;

TEST(StationMerge, ConflictPartsKeepAColonInTheName) {
    ContestDocument base = smallStationContest();
    // Set before the copies are made, so all three files agree on the name.
    base.contestants[101].name = "Lee: Jr";
    ContestDocument one = base;
    ContestDocument two = base;
    storePlacing(one, 101, 0, 'B');
    storePlacing(two, 101, 0, 'D');
    storeScore(one, 104, 1).reasonsScore = 30;
    storeScore(two, 104, 1).reasonsScore = 31;
    // A colon in this file name and one in the contestant's name mean that cutting the joined text
    // at a colon would give wrong parts.
    const std::vector<MergeFile> files = {{"base.scl", &base}, {"a:1.scl", &one}, {"b.scl", &two}};
    const StationMerge merge = planStationMerge(files, std::nullopt);
    ASSERT_TRUE(merge.refused.empty());
    ASSERT_EQ(merge.plan.conflicts.size(), 2u);
    struct Expected {
        const char* where;
        const char* values;
    } expected[] = {
        {"101 Lee: Jr, class 1 placing", "a:1.scl B, b.scl D"},
        {"104 Dee Dorn, class 2 reasons", "a:1.scl 30, b.scl 31"},
    };
    for (size_t i = 0; i < 2; ++i) {
        const ConflictParts parts = conflictParts(files, merge.plan.conflicts[i]);
        EXPECT_EQ(parts.where, expected[i].where);
        EXPECT_EQ(parts.values, expected[i].values);
        EXPECT_EQ(conflictText(files, merge.plan.conflicts[i]),
                  std::string(expected[i].where) + ": " + expected[i].values);
    }
    // Unsettled conflicts store nothing; preferring a file settles them with its values.
    ContestDocument target = base;
    EXPECT_FALSE(applyStationMerge(target, merge));
    EXPECT_EQ(scoreOf(target, 101, 0).placingLetter, ' ');
    // Index 2 is b.scl, so its D and 31 win.
    const StationMerge preferred = planStationMerge(files, 2);
    ASSERT_TRUE(applyStationMerge(target, preferred));
    EXPECT_EQ(scoreOf(target, 101, 0).placingLetter, 'D');
    EXPECT_EQ(scoreOf(target, 104, 1).reasonsScore, 31);
}

TEST(StationMerge, AStationWithAnotherSetupIsRefusedAndNothingPlanned) {
    ContestDocument base = smallStationContest();
    ContestDocument same = base;
    ContestDocument other = base;
    other.classes[2].officialPlacing = 'H';
    // A score that would merge without trouble, so the empty changes below show that one refused
    // station holds back the others too.
    storePlacing(same, 101, 0, 'B');
    const std::vector<MergeFile> files = {{"base", &base}, {"same", &same}, {"other", &other}};
    const StationMerge merge = planStationMerge(files, std::nullopt);
    ASSERT_EQ(merge.refused.size(), 1u);
    EXPECT_EQ(merge.refused[0].file, 2u);
    EXPECT_FALSE(merge.refused[0].reason.empty());
    EXPECT_TRUE(merge.plan.changes.empty());
    ContestDocument target = base;
    EXPECT_FALSE(applyStationMerge(target, merge));
    EXPECT_EQ(scoreOf(target, 101, 0).placingLetter, ' ');
}

}  // namespace
}  // namespace scoralis
