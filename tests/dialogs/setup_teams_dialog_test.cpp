/*
 * Exercises the dialog that builds teams: adding, updating and deleting members, and adding,
 * renaming, removing and clearing teams. Tests play short scripts of commands through a driver and
 * then check the controls, the messages and the contest document. Members enter the document as
 * soon as they are added, before their team exists, so several tests check what is undone when the
 * team is never stored. Number assignment links the tests, since a new member gets the number
 * after the highest one in use.
 */
#include "dialogs/setup_teams_dialog.h"

#include <gtest/gtest.h>

#include "dialog_driver.h"

namespace scoralis {
namespace {

using namespace setup_teams;
using Lines = std::vector<std::string>;

// Driver for this dialog with a contest file in its own temporary directory. Scripts address
// controls by name or by id: 1017 is the team name, 1018 the coach, 1020 the contestant name, 1019
// the team list and 1060 the member list. Buttons 1058, 1061 and 1062 add, update and delete a
// member; 1059, 1009 and 1005 add, update and remove a team; 1023 clears the teams, 1008 starts
// over and 1003 is Done.
struct TeamsDriver : testing::DialogDriver<SetupTeamsDialog> {
    testing::TempDir dir;
    TeamsDriver(int32_t perTeam = 4, int32_t total = 4) : DialogDriver(setupTeamsTemplate()) {
        fake.currentPath = dir.file("contest.scl");
        fake.document.settings.numPerTeam = perTeam;
        // A team cannot score more members than it has, so small teams lower the usual 3.
        fake.document.settings.numToScore = std::min(3, perTeam);
        fake.document.settings.totalNumPerTeam = total;
    }
    bool saved() const { return !testing::readFileBytes(dir.file("contest.scl")).empty(); }
    // Adds members one at a time and returns the first script failure, or an empty string when the
    // script ran through. A message box from the dialog is not a script failure, so tests check
    // messages separately.
    std::string addMembers(const Lines& names) {
        for (const auto& name : names)
            if (auto why = play({"type contestant-name " + name, "click add-member"}); !why.empty())
                return why;
        return {};
    }
    // Members go first because the add-team button stores whatever is in the member list at that
    // moment. Places left over are filled with vacant contestants, so a team of four made with one
    // name still uses four numbers.
    std::string addTeam(const std::string& name, const Lines& members) {
        if (auto why = addMembers(members); !why.empty())
            return why;
        return play({"type team-name " + name, "type coach Coach " + name, "click add-team"});
    }
    // Joins the group letters of the contestants in the order the document holds them, which is by
    // number.
    std::string groups() const {
        std::string letters;
        for (const auto& [n, c] : fake.document.contestants)
            letters += c.group;
        return letters;
    }
};

TEST(SetupTeamsDialog, MemberLines) {
    EXPECT_EQ(memberLine(101, 'A', "Ann Lee", false), "101 - A   Ann Lee");
    EXPECT_EQ(memberLine(105, 'E', "Bo", true), "105 - E   Bo (alternate)");
    // A vacant alternate in a stored team loses the suffix but keeps the blanks after the letter.
    EXPECT_EQ(storedMemberLine(106, 'A', "", true), "106 - A   ");
    EXPECT_EQ(storedMemberLine(106, 'A', "Cy", true), "106 - A   Cy (alternate)");
    // A deleted line ends right after the group letter, which tells it apart from a vacant one
    // that still has its trailing blanks.
    EXPECT_EQ(deletedMemberLine(-3, '@'), "-3 - @");
}

TEST(SetupTeamsDialog, OpeningOffersTheNextNumber) {
    TeamsDriver d;
    // The names are mixed in case so that the order shows: a plain byte comparison would put
    // "beta" after "Gamma". The teams have no members, so the first number offered is still 101.
    d.doc().teams["beta"] = Team{"beta", "", {}};
    d.doc().teams["Alpha"] = Team{"Alpha", "", {}};
    d.doc().teams["Gamma"] = Team{"Gamma", "", {}};
    d.open();
    EXPECT_EQ(testing::listLines(*d.host, kTeamList), (Lines{"Alpha", "beta", "Gamma"}));
    EXPECT_EQ(d.host->text(kNumber), "101");
    EXPECT_EQ(d.host->text(kGroup), "A");
    EXPECT_EQ(d.host->focused(), kTeamName);
    EXPECT_EQ(d.host->defaultButton(), kAddMember);
    EXPECT_FALSE(d.dialog->teamLoaded());
    // A script stops with the failing command and the reason, here because the control refuses
    // typing.
    EXPECT_EQ(d.play({"type 1054 5"}), "type 1054 5: control 1054 is read-only");
    // Escape is accepted but does nothing, so a half-entered team is not lost by a stray key.
    EXPECT_EQ(d.play({"escape"}), "");
    EXPECT_TRUE(d.host->isOpen());
}

TEST(SetupTeamsDialog, NumberingSpreadsATeamOverGroups) {
    TeamsDriver d;
    d.open();
    ASSERT_EQ(d.addMembers({"Ann", "Bo", "Cy"}), "");
    // The letters run from A to E and start again: 101 is A, 105 is E and 106 is A.
    EXPECT_EQ(testing::listLines(*d.host, kMemberList),
              (Lines{"101 - A   Ann", "102 - B   Bo", "103 - C   Cy"}));
    EXPECT_EQ(d.host->text(kNumber), "104");
    EXPECT_EQ(d.host->text(kGroup), "D");
    EXPECT_EQ(d.host->focused(), kContestantName);
    // Members are contestants at once, with fresh entries for every class.
    EXPECT_EQ(d.doc().contestants.at(102).name, "Bo");
    // The team is stored with three names and four places, so 104 becomes a vacant contestant and
    // the next number offered is 105.
    ASSERT_EQ(d.play({"type 1017 Alpha", "type 1018 Dee", "click 1059"}), "");
    const Team& alpha = d.doc().teams.at("Alpha");
    EXPECT_EQ(alpha.coach, "Dee");
    EXPECT_EQ(alpha.members, (std::vector<int32_t>{101, 102, 103, 104}));
    EXPECT_EQ(d.doc().contestants.at(104), (Contestant{104, "", 'D'}));
    EXPECT_EQ(d.host->text(kNumber), "105");
    EXPECT_EQ(d.host->text(kGroup), "E");
    EXPECT_EQ(d.host->listCount(kMemberList), 0);
    EXPECT_EQ(testing::listLines(*d.host, kTeamList), (Lines{"Alpha"}));
    // The reasons table grows with the contestants, 4 rows for 4 and 8 for 8, and the new ones
    // start unplaced.
    EXPECT_EQ(d.doc().reasonsOrder.table.size(), 4u);
    for (int32_t n = 101; n <= 104; ++n)
        EXPECT_FALSE(reasonsPlaceOf(d.doc().reasonsOrder, n).placed());
    ASSERT_EQ(d.addTeam("Bravo", {"Ed"}), "");
    EXPECT_EQ(d.doc().teams.at("Bravo").members, (std::vector<int32_t>{105, 106, 107, 108}));
    EXPECT_EQ(d.groups(), "ABCDEABC");
    EXPECT_EQ(d.doc().reasonsOrder.table.size(), 8u);
    EXPECT_TRUE(d.fake.messages.shown.empty());
}

TEST(SetupTeamsDialog, FreshScoreEntriesReplaceOldOnes) {
    TeamsDriver d;
    d.doc().classes.resize(2);
    d.doc().scores[101][0] = ScoreEntry{'B', 45, 30, 20};
    // Index 5 lies past the two classes, so it shows how far the reset reaches.
    d.doc().scores[101][5] = ScoreEntry{'C', 40, 0, 0};
    d.open();
    ASSERT_EQ(d.addMembers({"Ann"}), "");
    // A number that gets a new member must not hand on old scores: the entries of classes 0 and 1
    // go back to blank.
    EXPECT_EQ(d.doc().scores[101][0], ScoreEntry{});
    EXPECT_EQ(d.doc().scores[101][1], ScoreEntry{});
    EXPECT_EQ(d.doc().scores[101][0].placingLetter, ' ');
    EXPECT_EQ(d.doc().scores[101].count(5), 1u);  // past the classes: left alone
}

TEST(SetupTeamsDialog, AlternatesAndAFullTeam) {
    // Four regular places and six in total, so the fifth and sixth members are alternates.
    TeamsDriver d(4, 6);
    d.open();
    ASSERT_EQ(d.addMembers({"A1", "A2", "A3", "A4", "A5", "A6"}), "");
    EXPECT_EQ(testing::listLines(*d.host, kMemberList)[4], "105 - E   A5 (alternate)");
    EXPECT_EQ(testing::listLines(*d.host, kMemberList)[5], "106 - A   A6 (alternate)");
    ASSERT_EQ(d.addMembers({"A7"}), "");
    EXPECT_EQ(d.takeMessages(), (Lines{"Warning | This team is full or you need to select a member "
                                       "position from the member list to "
                                       "update."}));
    // The seventh member is refused before a number is used up, although the name box is cleared.
    EXPECT_EQ(d.doc().contestants.count(107), 0u);
    EXPECT_EQ(d.host->text(kContestantName), "");

    // A stored team shows its vacant alternate without the suffix, and takes no more members.
    ASSERT_EQ(
        d.play({"select 1060 5", "click 1062", "type 1017 Alpha", "click 1059", "select 1019 0"}),
        "");
    EXPECT_EQ(testing::listLines(*d.host, kMemberList)[5], "106 - A   ");
    EXPECT_EQ(testing::listLines(*d.host, kMemberList)[4], "105 - E   A5 (alternate)");
    // A loaded team with its places taken has no free number to offer, so the box stays blank.
    EXPECT_EQ(d.host->text(kNumber), "");
    ASSERT_EQ(d.addMembers({"A7"}), "");
    EXPECT_EQ(d.takeMessages().size(), 1u);
}

TEST(SetupTeamsDialog, UnaddedMembersAreDiscarded) {
    // Four ways to leave a team that was never added: starting over, Done, the close box, and
    // loading another team.
    const char* ways[] = {"click 1008", "click 1003", "close", "select 1019 0"};
    for (const char* way : ways) {
        SCOPED_TRACE(way);
        TeamsDriver d;
        d.open();
        ASSERT_EQ(d.addTeam("Alpha", {"Ann"}), "");
        // 101 belongs to the stored team and is placed by hand, so the test can see that
        // discarding 105 and 106 leaves other placements alone.
        d.doc().reasonsOrder.table[0][0] = 101;
        d.doc().reasonsOrder.places[101] = ReasonsPlace{0, 0};
        // The class must exist before the next members are added, because their score entries are
        // made at that moment.
        d.doc().classes.resize(1);
        ASSERT_EQ(d.addMembers({"Bo", "Cy"}), "");
        EXPECT_EQ(d.doc().contestants.count(106), 1u);
        ASSERT_EQ(d.play({way}), "");
        EXPECT_EQ(d.doc().contestants.count(105), 0u);
        EXPECT_EQ(d.doc().contestants.count(106), 0u);
        EXPECT_EQ(d.doc().scores.count(105), 1u);  // scores stay
        EXPECT_EQ(d.doc().teams.at("Alpha").members, (std::vector<int32_t>{101, 102, 103, 104}));
        EXPECT_EQ(d.doc().contestants.at(101).name, "Ann");
        EXPECT_TRUE(reasonsPlaceOf(d.doc().reasonsOrder, 101).placed());
        if (d.host->isOpen() && std::string(way) == "click 1008") {
            // With 105 and 106 gone the highest number is 104 again, so 105 is offered a second
            // time.
            EXPECT_EQ(d.host->text(kNumber), "105");
            EXPECT_EQ(d.host->listCount(kMemberList), 0);
        }
        if (std::string(way) == "select 1019 0") {
            EXPECT_TRUE(d.dialog->teamLoaded());
            EXPECT_EQ(d.host->text(kTeamName), "Alpha");
            EXPECT_EQ(d.host->text(kCoach), "Coach Alpha");
            EXPECT_EQ(testing::listLines(*d.host, kMemberList),
                      (Lines{"101 - A   Ann", "102 - B   ", "103 - C   ", "104 - D   "}));
            // Leaving a stored team keeps its members.
            ASSERT_EQ(d.play({"click 1008", "click 1003"}), "");
            EXPECT_EQ(d.doc().contestants.count(104), 1u);
        }
    }
}

TEST(SetupTeamsDialog, EditingMembersOfAStoredTeam) {
    TeamsDriver d;
    d.open();
    ASSERT_EQ(d.addTeam("Alpha", {"Ann", "Bo", "Cy", "Di"}), "");
    // Table and place are set together and must match: row 1, column 0 is group 0, slot 1.
    d.doc().reasonsOrder.table[1][0] = 102;
    d.doc().reasonsOrder.places[102] = ReasonsPlace{0, 1};
    d.doc().scores[102][0] = ScoreEntry{'A', 50, 40, 0};
    ASSERT_EQ(d.play({"select 1019 0", "select 1060 1"}), "");
    EXPECT_EQ(d.host->text(kContestantName), "Bo");
    EXPECT_EQ(d.host->text(kNumber), "102");
    EXPECT_EQ(d.host->text(kGroup), "B");
    EXPECT_EQ(d.host->focused(), kContestantName);
    // Selecting a member moves the default button, so Enter updates that member instead of adding
    // a new one.
    EXPECT_EQ(d.host->defaultButton(), kUpdateMember);

    ASSERT_EQ(d.play({"click 1058"}), "");
    EXPECT_EQ(d.takeMessages(),
              (Lines{"Warning | Once a member is selected you can only update it."}));
    // No new selection is made here: the refused add left Bo selected, so Enter still updates 102.
    ASSERT_EQ(d.play({"type 1020 Bob", "enter"}), "");
    EXPECT_TRUE(d.fake.messages.shown.empty());
    EXPECT_EQ(d.doc().contestants.at(102).name, "Bob");
    // Updating a name keeps the scores, unlike adding a member, which resets them.
    EXPECT_EQ(d.doc().scores[102][0], (ScoreEntry{'A', 50, 40, 0}));
    EXPECT_EQ(testing::listLines(*d.host, kMemberList)[1], "102 - B   Bob");
    EXPECT_EQ(d.host->defaultButton(), kAddMember);

    // After an update nothing is selected any more, so both buttons refuse.
    ASSERT_EQ(d.play({"click 1061", "click 1062"}), "");
    EXPECT_EQ(
        d.takeMessages(),
        (Lines{"Error. | A member cannot be updated unless they are selected from the list box.",
               "Error. | A member cannot be deleted unless they are selected from the list box."}));

    ASSERT_EQ(d.play({"select 1060 1", "click 1062"}), "");
    EXPECT_EQ(testing::listLines(*d.host, kMemberList)[1], "102 - B");
    // Deleting a member of a stored team empties the name but keeps the number, the team place and
    // the scores; only the reasons place is given up.
    EXPECT_EQ(d.doc().contestants.at(102).name, "");
    EXPECT_FALSE(reasonsPlaceOf(d.doc().reasonsOrder, 102).placed());
    EXPECT_EQ(d.doc().reasonsOrder.table[1][0], -1);
    EXPECT_EQ(d.doc().teams.at("Alpha").members[1], 102);
    EXPECT_EQ(d.doc().scores[102][0], (ScoreEntry{'A', 50, 40, 0}));
    EXPECT_EQ(d.host->defaultButton(), kAddMember);

    // The command ends after the blank, so it types an empty name.
    ASSERT_EQ(d.play({"select 1060 0", "type 1020 ", "click 1061"}), "");
    EXPECT_EQ(d.takeMessages(), (Lines{"Warning | You didn't enter a contestant name!"}));
    EXPECT_EQ(d.doc().contestants.at(101).name, "Ann");
}

TEST(SetupTeamsDialog, GroupFieldChecks) {
    // The group field is filled by the dialog only; a number below the start number gives '@'.
    TeamsDriver d;
    // The start number is 101, so 100 falls just before A, and '@' is the character before 'A'.
    d.doc().contestants[100] = Contestant{100, "Early", '@'};
    d.doc().teams["Alpha"] = Team{"Alpha", "", {100, 101, 102, 103}};
    d.open();
    // The letter check stops the update before the name is stored, so "Earl" must not appear in
    // the document.
    ASSERT_EQ(d.play({"select 1019 0", "select 1060 0", "type 1020 Earl", "click 1061"}), "");
    EXPECT_EQ(d.takeMessages(), (Lines{"Error | Invalid group letter, must be between A and Z!"}));
    EXPECT_EQ(d.doc().contestants.at(100).name, "Early");
}

TEST(SetupTeamsDialog, TeamButtonsRefuse) {
    TeamsDriver d;
    d.open();
    ASSERT_EQ(d.addTeam("Alpha", {"Ann"}), "");
    // Three refusals in one script, in the order of the messages below; a refusal does not stop
    // the script.
    ASSERT_EQ(d.play({"click 1009", "click 1005", "type 1018 Coach", "click 1059"}), "");
    EXPECT_EQ(d.takeMessages(),
              (Lines{"Error. | A team cannot be updated unless it is selected from the list box.",
                     "Warning | No Team selected to remove.",
                     "Warning | You didn't enter a team name!"}));
    EXPECT_EQ(d.host->text(kCoach), "");  // cleared before the message
    ASSERT_EQ(d.play({"type 1017 Alpha", "click 1059"}), "");
    EXPECT_EQ(d.takeMessages(), (Lines{"Warning | That team name has already been used!"}));
    ASSERT_EQ(d.play({"type 1017 ALPHA", "click 1059"}), "");
    EXPECT_TRUE(d.fake.messages.shown.empty());  // names compare exactly
    // The two names differ only in case, and the one already listed stays in front; byte order
    // would put "ALPHA" first.
    EXPECT_EQ(testing::listLines(*d.host, kTeamList), (Lines{"Alpha", "ALPHA"}));
    ASSERT_EQ(d.play({"select 1019 1", "click 1059"}), "");
    EXPECT_EQ(d.takeMessages(), (Lines{"Error | Once a team is selected you can only update it."}));
}

TEST(SetupTeamsDialog, UpdateTeamRenamesButNeverOntoAnotherTeam) {
    TeamsDriver d;
    d.open();
    ASSERT_EQ(d.addTeam("Alpha", {"Ann"}), "");
    ASSERT_EQ(d.addTeam("Bravo", {"Bo"}), "");
    ASSERT_EQ(d.addTeam("Charlie", {"Cy"}), "");
    // A copy of the whole document, since the teams are compared after the refused rename and the
    // members after the accepted one.
    const ContestDocument before = d.doc();
    ASSERT_EQ(d.play({"select 1019 0", "type 1017 Bravo", "click 1009"}), "");
    EXPECT_EQ(d.takeMessages(), (Lines{"Warning | That team name has already been used!"}));
    EXPECT_EQ(d.doc().teams, before.teams);

    // The refused rename keeps Alpha selected, so the same team is renamed here without another
    // selection.
    ASSERT_EQ(d.play({"type 1017 Zulu", "type 1018 New Coach", "click 1009"}), "");
    EXPECT_EQ(d.doc().teams.count("Alpha"), 0u);
    const Team& zulu = d.doc().teams.at("Zulu");
    EXPECT_EQ(zulu.members, before.teams.at("Alpha").members);
    EXPECT_EQ(zulu.coach, "New Coach");
    // Teams are keyed by name, so a rename removes the old key and the list is sorted again,
    // moving the team from first to last.
    EXPECT_EQ(testing::listLines(*d.host, kTeamList), (Lines{"Bravo", "Charlie", "Zulu"}));
    EXPECT_EQ(d.host->listSelected(kTeamList), -1);
    EXPECT_FALSE(d.dialog->teamLoaded());
    // Three teams of four use 101 to 112, so 113 is next; a rename uses up no numbers.
    EXPECT_EQ(d.host->text(kNumber), "113");

    // Keeping the name changes the coach only.
    ASSERT_EQ(d.play({"select 1019 0", "type 1018 Other", "click 1009"}), "");
    EXPECT_EQ(d.doc().teams.at("Bravo").coach, "Other");
    EXPECT_EQ(d.doc().teams.size(), 3u);
}

TEST(SetupTeamsDialog, RemoveTeamFreesOnlyTheHighestNumbers) {
    TeamsDriver d;
    d.open();
    ASSERT_EQ(d.addTeam("Alpha", {"Ann"}), "");
    ASSERT_EQ(d.addTeam("Bravo", {"Bo"}), "");
    d.doc().reasonsOrder.table[0][0] = 105;
    d.doc().reasonsOrder.places[105] = ReasonsPlace{0, 0};
    // Row 1 is Bravo with 105 to 108, the highest numbers, so removing it brings the next number
    // back to 105.
    ASSERT_EQ(d.play({"select 1019 1", "click 1005"}), "");
    EXPECT_EQ(d.doc().teams.count("Bravo"), 0u);
    EXPECT_EQ(d.doc().contestants.count(105), 0u);
    EXPECT_FALSE(reasonsPlaceOf(d.doc().reasonsOrder, 105).placed());
    EXPECT_EQ(d.doc().reasonsOrder.table[0][0], -1);
    EXPECT_EQ(d.host->text(kNumber), "105");
    EXPECT_EQ(testing::listLines(*d.host, kTeamList), (Lines{"Alpha"}));
    ASSERT_EQ(d.addTeam("Bravo", {"Bo"}), "");
    // Alpha holds 101 to 104 while Bravo again reaches 108, so the next number stays at 109 and
    // the freed ones are not handed out.
    ASSERT_EQ(d.play({"select 1019 0", "click 1005"}), "");
    EXPECT_EQ(d.host->text(kNumber), "109");  // a gap below stays
    EXPECT_EQ(d.host->defaultButton(), kAddMember);
}

TEST(SetupTeamsDialog, ClearAllTeams) {
    TeamsDriver d;
    d.doc().classes.resize(2);
    d.open();
    ASSERT_EQ(d.addTeam("Alpha", {"Ann"}), "");
    d.doc().reasonsOrder.table[0][0] = 101;
    d.doc().reasonsOrder.places[101] = ReasonsPlace{0, 0};
    d.doc().scores[101][0] = ScoreEntry{'B', 45, 30, 0};
    // No answer is queued, so the message box returns its default and nothing is deleted.
    ASSERT_EQ(d.play({"click 1023"}), "");  // Cancel is the default
    ASSERT_EQ(d.fake.messages.shown.size(), 1u);
    EXPECT_EQ(d.lastMessage()->text, "This will delete all teams!  Continue?");
    EXPECT_EQ(d.lastMessage()->caption, "Warning");
    EXPECT_EQ(d.lastMessage()->buttons, MessageButtons::OkCancel);
    EXPECT_EQ(d.lastMessage()->defaultAnswer, MessageAnswer::Cancel);
    EXPECT_EQ(d.doc().teams.size(), 1u);

    // Queued only now, so this answer goes to the second question and not to the first.
    d.fake.messages.answers.push_back(MessageAnswer::Ok);
    ASSERT_EQ(d.play({"click 1023"}), "");
    EXPECT_TRUE(d.doc().teams.empty());
    EXPECT_TRUE(d.doc().contestants.empty());
    EXPECT_EQ(d.host->listCount(kTeamList), 0);
    // Scores outlive the clearing, while the reasons table is emptied of the deleted numbers.
    EXPECT_EQ(d.doc().scores[101][0], (ScoreEntry{'B', 45, 30, 0}));
    EXPECT_EQ(d.doc().reasonsOrder.table[0][0], -1);
    EXPECT_EQ(d.host->text(kNumber), "101");

    ASSERT_EQ(d.addMembers({"Zed"}), "");
    EXPECT_EQ(d.doc().contestants.at(101).name, "Zed");
    EXPECT_FALSE(reasonsPlaceOf(d.doc().reasonsOrder, 101).placed());
    // 101 is given out again, and adding Zed resets the entries, so the B and its 45 points do not
    // pass to the new contestant.
    EXPECT_EQ(d.doc().scores[101][0], ScoreEntry{});
    EXPECT_EQ(d.doc().scores[101][1], ScoreEntry{});
}

TEST(SetupTeamsDialog, DoneRescoresAndSaves) {
    TeamsDriver d;
    d.doc().classes.push_back(ContestClass{"One", false, false, 'B', {3, 2, 1}, 0});
    d.open();
    ASSERT_EQ(d.addTeam("Alpha", {"Ann"}), "");
    // A placing letter with a score of 0, so the 49 checked below can only come from the rescoring
    // that Done performs.
    d.doc().scores[101][0] = ScoreEntry{'A', 0, 0, 0};
    ASSERT_EQ(d.play({"click 1003"}), "");
    EXPECT_TRUE(d.host->closed());
    EXPECT_EQ(d.doc().scores[101][0].placingScore, 49);
    // The file path was set by the driver, so Done can write without asking.
    EXPECT_TRUE(d.saved());
}

TEST(SetupTeamsDialog, NumbersAtTheTopOfTheRangeAreNeverReused) {
    TeamsDriver d;
    // The largest 32-bit signed number is taken, so the number after it would overflow; the dialog
    // must refuse instead of wrapping round.
    d.doc().contestants[2147483647] = Contestant{2147483647, "Max", 'A'};
    d.doc().teams["Top"] = Team{"Top", "", {2147483644, 2147483645, 2147483646, 2147483647}};
    d.open();
    ASSERT_EQ(d.addMembers({"Ann"}), "");
    EXPECT_EQ(d.takeMessages(),
              (Lines{"Error | There are no contestant numbers left for a new member."}));
    EXPECT_EQ(d.doc().contestants.at(2147483647).name, "Max");
    // With no members in the list the team's places would have to be filled with vacant
    // contestants, which also need numbers.
    ASSERT_EQ(d.play({"type 1017 Alpha", "click 1059"}), "");
    EXPECT_EQ(
        d.takeMessages(),
        (Lines{"Error | There are no contestant numbers left for the empty places of this team."}));
    // The refusal covers the whole team: it is not stored with fewer members than it should have.
    EXPECT_EQ(d.doc().teams.count("Alpha"), 0u);
}

}  // namespace
}  // namespace scoralis
