/*
 * Exercises the dialog that renames and deletes contestants, driving it through an in-memory host
 * against a fake session and checking the boxes, the list, the messages and the contest document.
 * The fixture seeds the document before a test opens the dialog, because the list is filled from
 * it. A test then selects a line, types or clicks, and compares document and list. The last tests
 * cover closing, which writes the contest to its file whichever way the dialog is left.
 */
#include "dialogs/edit_contestants_dialog.h"

#include <gtest/gtest.h>

#include "dialogs/score_entry_contest.h"
#include "file/contest_writer.h"

namespace scoralis {
namespace {

using namespace edit_contestants;
using testing::FakeSession;
using testing::takeMessages;

// The host and the dialog both refer to parts of the fake session, so the session is declared
// first: members are built in declaration order and destroyed in reverse.
struct EditContestants : ::testing::Test {
    FakeSession fake;
    MemoryDialogHost host{editContestantsDialogTemplate(), fake.messages};
    EditContestantsDialog dialog{fake.session};

    EditContestants() {
        // Group letters repeat every five numbers from 101, so 104 and 109 both get D, and 1000
        // gets E because 899 leaves 4 when divided by 5.
        ContestDocument& doc = fake.document;
        testing::addContestant(doc, 101, "Zed Young");
        testing::addContestant(doc, 104, "Ann Baker");
        testing::addContestant(doc, 106, "");  // a vacant team slot
        testing::addContestant(doc, 109, "bea Cole");
        testing::addContestant(doc, 1000, "Cy Dunn");
        doc.classes = {{"Angus Heifers", true, false, 'B', {3, 2, 1}, 0}};
        // The members are deliberately out of number order and include the vacant 106, while 1000
        // belongs to no team.
        doc.teams["Alpha"] = Team{"Alpha", "Coach", {104, 109, 106, 101}};
        // This comes after the contestants because it writes an unplaced entry for each one
        // already in the document.
        testing::emptyReasonsTable(doc, 4, 2);
        // The last two arguments are group and slot: 104 and 109 speak first and second in group
        // 0, and 101 opens group 1.
        testing::placeForReasons(doc, 104, 0, 0);
        testing::placeForReasons(doc, 109, 0, 1);
        testing::placeForReasons(doc, 101, 1, 0);
        storeScore(doc, 104, 0) = ScoreEntry{'C', 47, 41, 0};
    }

    std::vector<std::string> lines() const { return host.state(kList)->items; }
    // The ASSERT macros need a void function, and a failure here leaves only the helper, not the
    // test that called it.
    void open() { ASSERT_EQ(host.open(dialog), ""); }
    void selectLine(const std::string& line) {
        const int index = host.listFind(kList, line);
        ASSERT_GE(index, 0) << line;
        ASSERT_EQ(host.select(kList, index), "");
    }
};

TEST_F(EditContestants, ListsNamedContestantsInCaseInsensitiveTextOrder) {
    open();
    // By text, not by value: 1000 comes before 101; vacant 106 is not listed.
    EXPECT_EQ(lines(), (std::vector<std::string>{"1000 - E - Cy Dunn", "101 - A - Zed Young",
                                                 "104 - D - Ann Baker", "109 - D - bea Cole"}));
}

TEST_F(EditContestants, SelectingALineFillsTheBoxesAndFocusesTheName) {
    open();
    selectLine("104 - D - Ann Baker");
    EXPECT_EQ(host.text(kNumber), "104");
    EXPECT_EQ(host.text(kName), "Ann Baker");
    EXPECT_EQ(host.text(kGroup), "D");
    EXPECT_EQ(host.focused(), kName);
}

TEST_F(EditContestants, RenameKeepsEverythingButTheName) {
    open();
    // A copy by value, so the edits made through the dialog cannot reach it and the comparisons
    // below mean something.
    const ContestDocument before = fake.document;
    selectLine("104 - D - Ann Baker");
    ASSERT_EQ(host.type(kName, "ann Zimmer"), "");
    ASSERT_EQ(host.enter(), "");  // Update is the default button
    EXPECT_TRUE(fake.messages.shown.empty());

    const Contestant& renamed = fake.document.contestants.at(104);
    // Number and group must survive the rename; the group follows from the number, not from the
    // name.
    EXPECT_EQ(renamed, (Contestant{104, "ann Zimmer", 'D'}));
    EXPECT_EQ(fake.document.teams, before.teams);
    EXPECT_EQ(fake.document.reasonsOrder, before.reasonsOrder);
    EXPECT_EQ(fake.document.scores, before.scores);
    // The new line sits at its sorted place; boxes empty, nothing selected.
    EXPECT_EQ(lines(), (std::vector<std::string>{"1000 - E - Cy Dunn", "101 - A - Zed Young",
                                                 "104 - D - ann Zimmer", "109 - D - bea Cole"}));
    EXPECT_EQ(host.listSelected(kList), -1);
    for (int box : {kNumber, kName, kGroup})
        EXPECT_EQ(host.text(box), "") << box;
}

TEST_F(EditContestants, EmptyNameIsRefusedAndClearsTheBoxesAndSelection) {
    open();
    selectLine("109 - D - bea Cole");
    ASSERT_EQ(host.type(kName, ""), "");
    ASSERT_EQ(host.click(kUpdate), "");
    // takeMessages also empties the list of shown messages, so a later check would see only newer
    // ones.
    EXPECT_EQ(takeMessages(fake.messages),
              std::vector<std::string>{"Error: The name cannot be empty."});
    // The refusal comes before anything is stored: the old name stays although the box was
    // blanked.
    EXPECT_EQ(fake.document.contestants.at(109).name, "bea Cole");
    EXPECT_EQ(host.listSelected(kList), -1);
    for (int box : {kNumber, kName, kGroup})
        EXPECT_EQ(host.text(box), "") << box;
    EXPECT_EQ(lines().size(), 4u);
}

TEST_F(EditContestants, NothingSelectedIsRefused) {
    open();
    const ContestDocument before = fake.document;
    // Both buttons are clicked before the messages are read, so the expected list also fixes their
    // order.
    ASSERT_EQ(host.click(kUpdate), "");
    ASSERT_EQ(host.click(kDelete), "");
    EXPECT_EQ(takeMessages(fake.messages),
              (std::vector<std::string>{"Warning: No Contestant Selected to Update.",
                                        "Warning: No Contestant Selected to Delete."}));
    EXPECT_EQ(fake.document.contestants, before.contestants);
    EXPECT_EQ(lines().size(), 4u);
}

TEST_F(EditContestants, DeleteTakesTheContestantOutOfTheReasonsOrderAndTheDocument) {
    open();
    selectLine("104 - D - Ann Baker");
    ASSERT_EQ(host.click(kDelete), "");
    EXPECT_TRUE(fake.messages.shown.empty());  // no confirmation
    const ContestDocument& doc = fake.document;
    EXPECT_FALSE(doc.contestants.contains(104));
    // 109 moves up to slot 0 of group 0.
    EXPECT_EQ(doc.reasonsOrder.table[0][0], 109);
    // Table and places must agree: the table is indexed by slot and then group, while a place
    // holds group and then slot.
    EXPECT_EQ(reasonsPlaceOf(doc.reasonsOrder, 109), (ReasonsPlace{0, 0}));
    EXPECT_FALSE(reasonsPlaceOf(doc.reasonsOrder, 104).placed());
    // The team still lists the number, now a vacant slot; the scores stay.
    EXPECT_EQ(doc.teams.at("Alpha").members[0], 104);
    // A number without a contestant reads as an empty name, which is how a team slot becomes
    // vacant while its number stays listed.
    EXPECT_EQ(contestantName(doc, 104), "");
    EXPECT_EQ(scoreOf(doc, 104, 0).placingLetter, 'C');
    EXPECT_EQ(lines(), (std::vector<std::string>{"1000 - E - Cy Dunn", "101 - A - Zed Young",
                                                 "109 - D - bea Cole"}));
    for (int box : {kNumber, kName, kGroup})
        EXPECT_EQ(host.text(box), "") << box;
}

TEST_F(EditContestants, EscapeNeverDeletesItClosesAsDoneDoes) {
    testing::TempDir dir;
    // With a path already set, the save goes straight to that file and no chooser is needed.
    fake.currentPath = dir.file("contest.scl");
    open();
    selectLine("104 - D - Ann Baker");
    ASSERT_EQ(host.escape(), "");
    EXPECT_TRUE(host.closed());
    EXPECT_TRUE(fake.document.contestants.contains(104));
    // The file must hold exactly what the writer produces for the document in memory, with 104
    // still in it.
    EXPECT_EQ(testing::readFileBytes(fake.currentPath), formatContest(fake.document));
}

TEST_F(EditContestants, DoneSavesAskingForANameWhenTheContestHasNoFile) {
    testing::TempDir dir;
    // The queued answer is the path the fake file chooser hands back when the dialog asks where to
    // save.
    fake.files.answers.push_back(dir.file("new.scl"));
    open();
    ASSERT_EQ(host.click(kDone), "");
    EXPECT_TRUE(host.closed());
    EXPECT_EQ(fake.files.saveRequests.size(), 1u);
    EXPECT_EQ(fake.currentPath, dir.file("new.scl"));
    EXPECT_EQ(testing::readFileBytes(dir.file("new.scl")), formatContest(fake.document));
}

TEST_F(EditContestants, CloseBoxSavesToo) {
    open();
    ASSERT_EQ(host.close(), "");  // the file chooser is cancelled: nothing saved, still closed
    EXPECT_TRUE(host.closed());
    EXPECT_EQ(fake.files.saveRequests.size(), 1u);
    // A cancelled chooser must not leave a half-set path behind, or the session would seem to have
    // a file.
    EXPECT_EQ(fake.currentPath, "");
}

// A pasted or scripted tab or line break cannot stand in a name of the file: the name is stored
// with a blank in its place, so the list, the document and the file agree.
TEST_F(EditContestants, ANameIsStoredAsTheFileWritesIt) {
    open();
    selectLine("104 - D - Ann Baker");
    // Each control character becomes one blank: the tab gives one, and the carriage return and
    // line feed give two between "B." and "Baker".
    host.setText(kName, "Ann\tB.\r\nBaker");
    ASSERT_EQ(host.click(kUpdate), "");
    EXPECT_EQ(fake.document.contestants.at(104).name, "Ann B.  Baker");
    EXPECT_GE(host.listFind(kList, "104 - D - Ann B.  Baker"), 0);
}

}  // namespace
}  // namespace scoralis
