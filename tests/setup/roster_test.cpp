/*
 * Edits a contest's teams and contestants through the roster functions and checks what each edit
 * leaves behind. The functions change the document in place and report a refusal with message and
 * caption, or nothing when the edit went through; a refused edit must leave the roster as it was.
 * Teams hold contestant numbers, while names, scores and reasons places are kept under those
 * numbers elsewhere in the document. The tests therefore look at several of these after one edit,
 * because deleting, discarding and removing each clear a different part.
 */
#include "setup/roster.h"

#include <gtest/gtest.h>

#include "model/reasons_order.h"

namespace scoralis {
namespace {

// Teams of 2 with 1 alternate from 101; team "Oaks" holds 101-103, 102 placed in the reasons
// order.
ContestDocument rosterContest() {
    // The order of steps counts: the class count and team sizes are set before addTeam, which
    // creates the contestants, and the names are filled in after it.
    ContestDocument doc;
    resetToDefaults(doc, "January 01, 2000");
    doc.settings.numPerTeam = 2;
    doc.settings.totalNumPerTeam = 3;
    doc.classes.resize(2);
    const TypedTeam oaks{"Oaks", "Ed", {}};
    // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and cannot be
    // used in a function that returns one.
    EXPECT_FALSE(addTeam(doc, oaks).refusal);
    doc.contestants[101].name = "Ann";
    doc.contestants[102].name = "Bo";
    resetReasonsOrder(doc);
    // A place is recorded twice, in the table by position and in places by number, and the two
    // must agree. Both are set after the reset, which would otherwise wipe them.
    doc.reasonsOrder.table[0][0] = 102;
    doc.reasonsOrder.places[102] = ReasonsPlace{0, 0};
    return doc;
}

// Slots run from 0 to 2 in a team of three, so slot 3 means that every place is taken; an update
// without a number gets the same answer. An empty group is allowed, which lets the last two cases
// get as far as the checks on the number. There 4000102 - 101 = 4000001, one more than the limit.
TEST(Roster, MemberRefusalsLeaveTheDocumentAsItWas) {
    struct Case {
        const char* what;
        bool updating;
        std::optional<int32_t> number;
        const char* name;
        const char* group;
        int32_t slot;
        const char* message;
        const char* caption;
        bool full;
    } cases[] = {
        {"no name", false, 104, "", "A", 0, "You didn't enter a contestant name!", "Warning",
         false},
        {"a lower-case group", false, 104, "Cy", "a", 0,
         "Invalid group letter, must be between A and Z!", "Error", false},
        {"two letters", true, 101, "Cy", "AB", 0, "Invalid, group must be a single letter!",
         "Error", false},
        {"every slot taken", false, 104, "Cy", "A", 3,
         "This team is full or you need to select a member position from the member list to "
         "update.",
         "Warning", true},
        {"no number", true, std::nullopt, "Cy", "A", 1,
         "This team is full or you need to select a member position from the member list to "
         "update.",
         "Warning", true},
        {"a number taken", false, 101, "Cy", "", 0,
         "There are no contestant numbers left for a new member.", "Error", false},
        {"a number too far", false, 4'000'102, "Cy", "", 0,
         "Contestant number 4000102 would lie more than 4000000 above the start number 101, "
         "farther than a contest file can hold.  Change the start number in Setup Contest.",
         "Error", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ContestDocument doc = rosterContest();
        const ContestDocument before = doc;
        const TypedMember typed{c.number, c.name, c.group};
        const MemberOutcome outcome =
            c.updating ? updateMember(doc, typed, c.slot) : addMember(doc, typed, c.slot);
        ASSERT_TRUE(outcome.refusal);
        EXPECT_EQ(outcome.refusal->caption, c.caption);
        EXPECT_EQ(outcome.refusal->message, c.message);
        // Tells the full team apart from the other refusals, whose captions it may share.
        EXPECT_EQ(outcome.teamFull, c.full);
        EXPECT_EQ(doc.contestants, before.contestants);
        EXPECT_EQ(doc.scores, before.scores);
    }
}

TEST(Roster, MembersAndAlternatesAddUpdateAndDelete) {
    ContestDocument doc = rosterContest();
    // An empty list discards nothing.
    discardMembers(doc, {});
    // A member of a team not yet added: a fresh number, a score entry per class, an alternate
    // from slot numPerTeam on.
    const MemberOutcome added = addMember(doc, {104, "Di\tAz", ""}, 2);
    ASSERT_FALSE(added.refusal);
    EXPECT_EQ(added.member.name, "Di Az");
    // An empty group falls back to A, unlike a wrong letter, which is refused.
    EXPECT_EQ(added.member.group, 'A');
    EXPECT_TRUE(added.alternate);
    EXPECT_EQ(doc.scores[104].size(), 2u);
    const MemberOutcome regular = addMember(doc, {105, "Ed", "C"}, 1);
    ASSERT_FALSE(regular.refusal);
    // With numPerTeam at 2, slots 0 and 1 are regular members, so slot 1 is no alternate while
    // slot 2 above was.
    EXPECT_FALSE(regular.alternate);

    // Update keeps the scores; delete keeps the number and the scores, drops the name and the
    // reasons place.
    storeScore(doc, 102, 0).reasonsScore = 40;
    const MemberOutcome updated = updateMember(doc, {102, "Bob", "B"}, 1);
    ASSERT_FALSE(updated.refusal);
    EXPECT_EQ(doc.contestants[102].name, "Bob");
    EXPECT_EQ(doc.contestants[102].group, 'B');
    EXPECT_EQ(scoreOf(doc, 102, 0).reasonsScore, 40);
    deleteMember(doc, 102);
    // Asked before the next line, because operator[] on a map would itself create a missing
    // contestant.
    EXPECT_TRUE(doc.contestants.contains(102));
    EXPECT_EQ(doc.contestants[102].name, "");
    EXPECT_FALSE(reasonsPlaceOf(doc.reasonsOrder, 102).placed());
    EXPECT_EQ(scoreOf(doc, 102, 0).reasonsScore, 40);

    // Discarding takes the numbers out altogether, where deleteMember above left a nameless
    // contestant. It suits members added for a team that was never stored.
    discardMembers(doc, {104, 105});
    EXPECT_FALSE(doc.contestants.contains(104));
    EXPECT_FALSE(doc.contestants.contains(105));
}

// A name of blanks or a tab counts as no name. The taken name is refused both for a new team and
// for a rename onto another team.
TEST(Roster, TeamRefusals) {
    struct Case {
        const char* what;
        const char* oldName;  // nullptr: Add Team
        const char* name;
        const char* message;
        bool noName;
    } cases[] = {
        {"no name", nullptr, " ", "You didn't enter a team name!", true},
        {"no name on update", "Oaks", "\t", "You didn't enter a team name!", true},
        {"a name taken", nullptr, "Oaks", "That team name has already been used!", false},
        {"renamed onto another", "Elms", "Oaks", "That team name has already been used!", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ContestDocument doc = rosterContest();
        // Gives the last case a second team to rename.
        ASSERT_FALSE(addTeam(doc, {"Elms", "", {}}).refusal);
        const ContestDocument before = doc;
        const TypedTeam typed{c.name, "", {}};
        const TeamOutcome outcome =
            c.oldName ? updateTeam(doc, c.oldName, typed) : addTeam(doc, typed);
        ASSERT_TRUE(outcome.refusal);
        EXPECT_EQ(outcome.refusal->message, c.message);
        EXPECT_EQ(outcome.refusal->caption, "Warning");
        EXPECT_EQ(outcome.noName, c.noName);
        EXPECT_EQ(doc.teams, before.teams);
        EXPECT_EQ(doc.contestants, before.contestants);
    }
}

TEST(Roster, NoNumbersLeftForTheEmptyPlaces) {
    ContestDocument doc = rosterContest();
    doc.contestants[2'147'483'646] = Contestant{2'147'483'646, "Top", 'A'};
    // The contestant was put in by hand, so the next free number has to be worked out again. Above
    // 2147483646 only one 32-bit number is left, while a new team needs three.
    recomputeNumbering(doc);
    const TeamOutcome outcome = addTeam(doc, {"Elms", "", {}});
    ASSERT_TRUE(outcome.refusal);
    EXPECT_EQ(outcome.refusal->message,
              "There are no contestant numbers left for the empty places of this team.");
    EXPECT_EQ(outcome.refusal->caption, "Error");
    EXPECT_FALSE(doc.teams.contains("Elms"));
}

TEST(Roster, TeamsAddRenameRemoveAndClear) {
    ContestDocument doc = rosterContest();
    // Listed members are kept; the places past them get vacant contestants, unplaced.
    ASSERT_FALSE(addMember(doc, {104, "Cy", ""}, 0).refusal);
    const TeamOutcome elms = addTeam(doc, {"Elms ", " Jo", {104}});
    ASSERT_FALSE(elms.refusal);
    // Only 104 was listed, so the two remaining places of the three get the next free numbers, 105
    // and 106.
    EXPECT_EQ(elms.team.members, (std::vector<int32_t>{104, 105, 106}));
    EXPECT_EQ(doc.contestants[105].name, "");
    EXPECT_TRUE(doc.reasonsOrder.places.contains(106));
    // Contestants 101 to 106 now exist, and the table must have at least that many rows.
    EXPECT_GE(doc.reasonsOrder.table.size(), 6u);

    // Renaming keeps the members and drops the old name.
    const TeamOutcome renamed = updateTeam(doc, elms.team.name, {"Ashes", "Jo", elms.team.members});
    ASSERT_FALSE(renamed.refusal);
    EXPECT_FALSE(doc.teams.contains(elms.team.name));
    EXPECT_EQ(doc.teams["Ashes"].members, elms.team.members);

    removeTeam(doc, "Ashes");
    EXPECT_FALSE(doc.teams.contains("Ashes"));
    // Removing a team takes its contestants with it.
    EXPECT_FALSE(doc.contestants.contains(104));
    removeTeam(doc, "nobody");  // a name no team has changes nothing
    EXPECT_TRUE(doc.teams.contains("Oaks"));

    clearAllTeams(doc);
    EXPECT_TRUE(doc.teams.empty());
    EXPECT_TRUE(doc.contestants.empty());
    // With nobody left, numbering begins at the start number again.
    EXPECT_EQ(doc.nextContestantNumber, doc.settings.startNum);
}

}  // namespace
}  // namespace scoralis

namespace scoralis {
namespace {

// Only an empty text is refused here; a name of blanks passes, unlike a team's name. A case
// without a refusal expects the cleaned text to be stored.
TEST(Roster, ContestantsRenamedAndRemovedAsEditContestantsDoes) {
    ContestDocument doc = rosterContest();
    storeScore(doc, 102, 0).reasonsScore = 40;
    const struct {
        const char* typed;
        std::optional<RosterRefusal> refusal;
        const char* stored;
    } cases[] = {
        {"", RosterRefusal{"The name cannot be empty.", "Error"}, "Bo"},
        {"\r\n", std::nullopt, "  "},  // line breaks become blanks: a name of blanks is a name
        {"Bo\tBrown", std::nullopt, "Bo Brown"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // Puts the old name back for each case, so that "Bo" after a refusal means the name was
        // left alone and not that an earlier case wrote it.
        doc.contestants[102].name = "Bo";
        EXPECT_EQ(renameContestant(doc, 102, c.typed), c.refusal);
        EXPECT_EQ(doc.contestants[102].name, c.stored);
    }
    EXPECT_FALSE(renameContestant(doc, 999, "Nobody"));  // no such contestant: nothing changes
    // A rename must not create the contestant it fails to find.
    EXPECT_FALSE(doc.contestants.contains(999));

    removeContestant(doc, 102);
    EXPECT_FALSE(doc.contestants.contains(102));
    EXPECT_FALSE(reasonsPlaceOf(doc.reasonsOrder, 102).placed());
    EXPECT_EQ(scoreOf(doc, 102, 0).reasonsScore, 40);
    // The team still lists 102 although that contestant is gone, and the scores stay too. Code
    // that walks a team's members must therefore expect numbers without a contestant.
    EXPECT_EQ(doc.teams["Oaks"].members, (std::vector<int32_t>{101, 102, 103}));
}

}  // namespace
}  // namespace scoralis
