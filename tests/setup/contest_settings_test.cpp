/*
 * Checks the contest settings a user types and stores the good ones. The values arrive as texts in
 * a TypedSettings; checkSettings holds them against a document and gives either a refusal, with
 * its message, caption and field, or settings ready to store. applySettings then writes those into
 * the document together with what follows from them, such as the group letters. The first test
 * spoils one good set in different ways, the second takes a set through both steps.
 */
#include "setup/contest_settings.h"

#include <gtest/gtest.h>

#include "model/reasons_order.h"

namespace scoralis {
namespace {

// A set that passes the checks, with 3 to score, 4 per team and 5 with alternates, so that 3 <= 4
// <= 5 holds. Each case below spoils a fresh copy, so its refusal comes from that change alone.
TypedSettings goodSettings() {
    TypedSettings t;
    t.contestName = "State";
    t.divisionName = "Senior";
    t.contestDate = "May 1";
    t.startNum = "101";
    t.numToReport = "20";
    t.numGroups = "5";
    t.numReasonsGroups = "2";
    t.numToScore = "3";
    t.numPerTeam = "4";
    t.totalNumPerTeam = "5";
    return t;
}

// Where a change breaks several rules, the expected message tells which rule is checked first. A
// total of 0 is also below the 4 members per team, yet the answer is that the total must be one or
// greater. The limits are tried one step beyond: 27 groups, 101 reasons takers, 1001 team slots,
// and 2147483648, one more than 32 bits signed can hold.
TEST(ContestSettings, RefusalsInTheDialogsOrder) {
    struct Case {
        const char* what;
        void (*change)(TypedSettings&);
        const char* message;
        const char* caption;
        SettingField field;
    } cases[] = {
        {"a number beyond 32 bits", [](TypedSettings& t) { t.numGroups = "2147483648"; },
         "The value of \"Number of Groups\" is too large.  It must be a whole number no greater "
         "than 2147483647.",
         "Error", SettingField::NumGroups},
        // The numbers are all read before any rule: a bad name waits behind a bad number.
        {"numbers first",
         [](TypedSettings& t) {
             // Two faults at once: the empty name is refused by itself in a later case, so getting
             // the number's message here shows the order.
             t.contestName = "";
             t.totalNumPerTeam = "99999999999";
         },
         "The value of \"Total Number per Team (with alternates)\" is too large.  It must be a "
         "whole number no greater than 2147483647.",
         "Error", SettingField::TotalNumPerTeam},
        {"too many reasons takers", [](TypedSettings& t) { t.numReasonsGroups = "101"; },
         "The value of \"Number of Reasons Takers\" is too large.  It must be a whole number no "
         "greater than 100.",
         "Error", SettingField::NumReasonsGroups},
        {"too many team slots", [](TypedSettings& t) { t.totalNumPerTeam = "1001"; },
         "The value of \"Total Number per Team (with alternates)\" is too large.  It must be a "
         "whole number no greater than 1000.",
         "Error", SettingField::TotalNumPerTeam},
        {"no name", [](TypedSettings& t) { t.contestName = ""; },
         "The contest name cannot be empty.", "Error", SettingField::ContestName},
        {"no division", [](TypedSettings& t) { t.divisionName = ""; },
         "The division name cannot be empty.", "Error", SettingField::DivisionName},
        {"no date", [](TypedSettings& t) { t.contestDate = ""; },
         "The contest date cannot be empty.", "Error", SettingField::ContestDate},
        {"27 groups", [](TypedSettings& t) { t.numGroups = "27"; },
         "The number of groups must be between 1 and 26.", "Error", SettingField::NumGroups},
        {"no reasons taker", [](TypedSettings& t) { t.numReasonsGroups = ""; },
         "There must be at least one (1) reasons taker.\nIf you do not have any reasons classes, "
         "this value will be ignored.",
         "Error", SettingField::NumReasonsGroups},
        {"none to score", [](TypedSettings& t) { t.numToScore = "0"; },
         "The number to score must be one (1) or greater.", "Information",
         SettingField::NumToScore},
        {"no one per team",
         [](TypedSettings& t) {
             // Both are 0, which also breaks the rule for the total and the one against the number
             // to score (0 < 3). The rule for members per team must answer first.
             t.numPerTeam = "0";
             t.totalNumPerTeam = "0";
         },
         "The number of contestants per team must be one (1) or greater.", "Information",
         SettingField::NumPerTeam},
        {"no total", [](TypedSettings& t) { t.totalNumPerTeam = "0"; },
         "The total number per team must be one (1) or greater.", "Information",
         SettingField::TotalNumPerTeam},
        {"fewer members than scored", [](TypedSettings& t) { t.numPerTeam = "2"; },
         "The number of contestants per team must be greater (or equal to) than the number of "
         "contestants to score.",
         "Error", SettingField::NumPerTeam},
        {"total below members", [](TypedSettings& t) { t.totalNumPerTeam = "3"; },
         "The total number of contestants per team must be greater than (or equal to) the "
         "number of contestants per team.",
         "Error", SettingField::TotalNumPerTeam},
        {"numbers handed out too far above", [](TypedSettings& t) { t.startNum = "-4000000"; },
         "Contestant number 101 would lie more than 4000000 above the start number -4000000, "
         "farther than a contest file can hold.  Change the start number in Setup Contest.",
         "Error", SettingField::StartNum},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ContestDocument doc;
        resetToDefaults(doc, "January 01, 2000");
        // This contestant matters to the last case: from a start number of -4000000, number 101
        // lies 4000101 above, past the limit of 4000000. With the good start number of 101 the
        // distance is 0.
        doc.contestants[101] = Contestant{101, "Ann", 'A'};
        TypedSettings typed = goodSettings();
        c.change(typed);
        const SettingsCheck check = checkSettings(doc, typed);
        // Stops the case here if nothing was refused, since the next line dereferences the
        // optional.
        ASSERT_TRUE(check.refusal);
        EXPECT_EQ(*check.refusal, (SettingsRefusal{c.message, c.caption, c.field}));
    }
}

TEST(ContestSettings, CheckedSettingsAreStoredWithWhatFollows) {
    ContestDocument doc;
    resetToDefaults(doc, "January 01, 2000");
    // With no category left, storing the settings has to bring back the single "none" expected
    // below.
    doc.categories.clear();
    TypedSettings typed = goodSettings();
    // The text is 11 + 600 = 611 characters, longer than a setting may be, so it is cut to
    // kMostSettingTextLength. The tab becomes one blank, which keeps the first 11 characters in
    // place.
    typed.contestName = "State\tFinal" + std::string(600, 'x');
    typed.reportPercent = true;
    const SettingsCheck check = checkSettings(doc, typed);
    ASSERT_FALSE(check.refusal);
    EXPECT_EQ(check.settings.contestName.size(), kMostSettingTextLength);
    EXPECT_EQ(check.settings.contestName.substr(0, 11), "State Final");
    EXPECT_TRUE(check.settings.reportPercent);
    EXPECT_EQ(doc.settings.numGroups, 5);  // checking changes nothing

    applySettings(doc, check.settings);
    EXPECT_EQ(doc.settings, check.settings);
    // The letters follow from the number of groups: 5 gives A to E. One letter for each group is
    // also why 26 is the most.
    EXPECT_EQ(std::string(doc.groupLetters.begin(), doc.groupLetters.end()), "ABCDE");
    EXPECT_EQ(doc.categories, std::vector<Category>{"none"});
    // No contestant was added here, and the table comes out empty although two reasons takers are
    // set.
    EXPECT_EQ(doc.reasonsOrder.table.size(), 0u);
}

}  // namespace
}  // namespace scoralis
