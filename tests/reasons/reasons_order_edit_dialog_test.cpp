/*
 * Plays user actions against the reasons order dialog through an in-memory host and checks what
 * they do to the document. A test prepares the contest in the fake session, opens the dialog, then
 * selects, picks or clicks, and the host hands back an empty string when a step went through.
 * Results are read from three places: the order in the document, the lines and selections held by
 * the host, and the messages, which takeMessages collects. Contestants must be placed before
 * open(), because opening already closes gaps in the table. The last tests cover saving on close
 * and the catalog command that shows the report afterwards.
 */
#include "reasons/reasons_order_edit_dialog.h"

#include <gtest/gtest.h>

#include "dialogs/dialog_catalog.h"
#include "dialogs/score_entry_contest.h"
#include "file/contest_writer.h"
#include "model/report_text.h"
#include "platform/menu_commands.h"
#include "reasons/reasons_order_report.h"
#include "support/playing_runner.h"

namespace scoralis {
namespace {

using namespace reasons_order_edit;
using testing::FakeSession;
using testing::takeMessages;

// Three groups of eight slots over ten contestant numbers. The session is declared first because
// the host and the dialog are both built from it, and members are constructed in declaration
// order.
struct ReasonsOrderEdit : ::testing::Test {
    FakeSession fake;
    MemoryDialogHost host{reasonsOrderEditDialogTemplate(), fake.messages};
    ReasonsOrderEditDialog dialog{fake.session};

    ReasonsOrderEdit() {
        ContestDocument& doc = fake.document;
        doc.settings.numReasonsGroups = 3;
        // 106 gets an empty name, which makes it a vacant slot even though team Beta lists it.
        for (int32_t n = 101; n <= 108; ++n)
            testing::addContestant(doc, n, n == 106 ? "" : "C" + std::to_string(n));
        // 115 and 99 belong to neither team, so their lines end after the dash. 99 is also the
        // number that tells text sorting from numeric sorting.
        testing::addContestant(doc, 115, "No Team");
        testing::addContestant(doc, 99, "Below Start");
        doc.teams["Alpha"] = Team{"Alpha", "", {101, 102, 103, 104}};
        doc.teams["Beta"] = Team{"Beta", "", {105, 106, 107, 108}};
        // The table is indexed by slot first and group second: eight rows of three cells, with -1
        // in an empty cell.
        testing::emptyReasonsTable(doc, 8, 3);
    }

    const ReasonsOrder& order() const { return fake.document.reasonsOrder; }
    std::vector<std::string> lines(int id) const { return host.state(id)->items; }
    // The numbers of a group's column, slot 0 first, -1 for empty cells.
    std::vector<int32_t> column(size_t group) const {
        // A group is one cell out of every row, so the result has as many entries as the table has
        // slots, whatever the number of contestants placed.
        std::vector<int32_t> out;
        for (const auto& row : order().table)
            out.push_back(row[group]);
        return out;
    }
    // A failed ASSERT returns from the helper alone; the test that called it runs on and is
    // reported as failed.
    void open() { ASSERT_EQ(host.open(dialog), ""); }
    void selectGroup(int group) { ASSERT_EQ(host.select(kGroupList, group), ""); }
    void pickUnassigned(const std::string& line) {
        // Looked up by text at the moment of the pick, because an accepted pick takes its line out
        // of the list and shifts the indexes after it.
        const int index = host.listFind(kUnassignedList, line);
        ASSERT_GE(index, 0) << line;
        ASSERT_EQ(host.select(kUnassignedList, index), "");
    }
    // The position in the vector becomes the slot: {107, 101, 104} puts 107 in slot 0 and 104 in
    // slot 2. Gaps can't be made this way; tests that want them call placeForReasons themselves.
    void placeGroup(int32_t group, std::vector<int32_t> numbers) {
        for (size_t s = 0; s < numbers.size(); ++s)
            testing::placeForReasons(fake.document, numbers[s], group, static_cast<int32_t>(s));
    }
    // Every contestant's place agrees with the table, and the table with the places.
    void expectPlacesAgree() const {
        // From table to places. A number left behind in two cells fails here, since its one
        // recorded place can match just one of them.
        for (size_t s = 0; s < order().table.size(); ++s)
            for (size_t g = 0; g < order().table[s].size(); ++g)
                if (const int32_t n = order().table[s][g]; n != -1) {
                    EXPECT_EQ(reasonsPlaceOf(order(), n),
                              (ReasonsPlace{static_cast<int32_t>(g), static_cast<int32_t>(s)}))
                        << n;
                }
        // From places to table. This catches a contestant who still claims a place after the cell
        // was cleared or given to someone else, which the first loop can't see. Unplaced
        // contestants are skipped, as they have no cell to look up.
        for (const auto& [n, place] : order().places) {
            if (place.placed()) {
                EXPECT_EQ(order().table[place.reasonsSlot][place.reasonsGroup], n);
            }
        }
    }
};

// An entry is five spaces, the number, " - " and the team, and the number has to be recoverable
// from that text. A sign counts as part of a number when digits follow it, so "-3 - " reads as -3,
// while the dash before "Alpha" with no digits reads as no number at all.
TEST(ReasonsOrderEntry, TextAndNumberReadBack) {
    EXPECT_EQ(reasonsOrderEntryText(104, "Alpha"), "     104 - Alpha");
    EXPECT_EQ(reasonsOrderEntryText(115, ""), "     115 - ");
    EXPECT_EQ(reasonsOrderEntryNumber("     104 - Alpha"), 104);
    EXPECT_EQ(reasonsOrderEntryNumber("     -3 - "), -3);
    EXPECT_EQ(reasonsOrderEntryNumber("     - Alpha"), std::nullopt);
    EXPECT_EQ(reasonsOrderEntryNumber(""), std::nullopt);
}

// With nothing placed, ten contestant numbers less the vacant 106 give nine unassigned lines. 99
// comes last because the character 9 sorts after the 1 that starts the others.
TEST_F(ReasonsOrderEdit, NeverGeneratedOrderListsEveryNamedContestantUnassigned) {
    open();
    EXPECT_EQ(lines(kGroupList), (std::vector<std::string>{"     1", "     2", "     3"}));
    EXPECT_EQ(host.listSelected(kGroupList), -1);
    // Sorted by text, not by number; the vacant slot 106 is left out; no team shows nothing.
    EXPECT_EQ(lines(kUnassignedList),
              (std::vector<std::string>{"     101 - Alpha", "     102 - Alpha", "     103 - Alpha",
                                        "     104 - Alpha", "     105 - Beta", "     107 - Beta",
                                        "     108 - Beta", "     115 - ", "     99 - "}));
    for (int g = 0; g < 3; ++g) {
        selectGroup(g);
        EXPECT_TRUE(lines(kOrderList).empty()) << g;
    }
    EXPECT_TRUE(takeMessages(fake.messages).empty());
}

// 103 in slot 2 and 101 in slot 5 move to slots 0 and 1, keeping their relative order even though
// 101 is the lower number.
TEST_F(ReasonsOrderEdit, OpeningAndSelectingAGroupCloseUpGaps) {
    testing::placeForReasons(fake.document, 103, 1, 2);
    testing::placeForReasons(fake.document, 101, 1, 5);
    open();
    // Checked before a group is selected, so it is the opening itself that rewrites the table.
    EXPECT_EQ(column(1), (std::vector<int32_t>{103, 101, -1, -1, -1, -1, -1, -1}));
    expectPlacesAgree();
    selectGroup(1);
    EXPECT_EQ(lines(kOrderList),
              (std::vector<std::string>{"     103 - Alpha", "     101 - Alpha"}));
    EXPECT_EQ(host.listFind(kUnassignedList, "     103 - Alpha"), -1);
}

// 105 already holds slot 0, so the picks land in slots 1 and 2 in the order they were made. 115
// shows that a contestant without a team can be placed like the others.
TEST_F(ReasonsOrderEdit, PickingUnassignedContestantsAddsThemAtTheEndOfTheGroupInOrder) {
    placeGroup(1, {105});
    open();
    selectGroup(1);
    pickUnassigned("     108 - Beta");
    pickUnassigned("     115 - ");
    EXPECT_EQ(column(1), (std::vector<int32_t>{105, 108, 115, -1, -1, -1, -1, -1}));
    EXPECT_EQ(reasonsPlaceOf(order(), 108), (ReasonsPlace{1, 1}));
    EXPECT_EQ(reasonsPlaceOf(order(), 115), (ReasonsPlace{1, 2}));
    EXPECT_EQ(lines(kOrderList),
              (std::vector<std::string>{"     105 - Beta", "     108 - Beta", "     115 - "}));
    EXPECT_EQ(host.listFind(kUnassignedList, "     108 - Beta"), -1);
    EXPECT_EQ(host.listFind(kUnassignedList, "     115 - "), -1);
    // Parentheses matter here: they build eight cells of -1, where braces would build a vector of
    // the two values 8 and -1.
    EXPECT_EQ(column(0), std::vector<int32_t>(8, -1));
    expectPlacesAgree();
    EXPECT_TRUE(takeMessages(fake.messages).empty());
}

// Without a selected group there is no column to add to. The order stays equal to the copy taken
// before the pick, and the list selection is dropped while the line itself stays available.
TEST_F(ReasonsOrderEdit, PickingAnUnassignedContestantWithoutAGroupIsRefused) {
    open();
    const ReasonsOrder before = order();
    pickUnassigned("     102 - Alpha");
    EXPECT_EQ(takeMessages(fake.messages),
              (std::vector<std::string>{
                  "Warning: A Reasons Group must be selected to move an unassigned contestant."}));
    EXPECT_EQ(order(), before);
    EXPECT_EQ(host.listSelected(kUnassignedList), -1);
    EXPECT_NE(host.listFind(kUnassignedList, "     102 - Alpha"), -1);
}

// Two slots per group make 101 and 102 enough to fill group 2. The refusal drops the selection in
// both the unassigned list and the group list, yet the order list keeps showing the two entries of
// the full group.
TEST_F(ReasonsOrderEdit, AFullGroupRefusesAnotherContestant) {
    // Has to come before placeGroup, which writes into the table that this call sets up.
    testing::emptyReasonsTable(fake.document, 2, 3);
    placeGroup(2, {101, 102});
    open();
    selectGroup(2);
    const ReasonsOrder before = order();
    pickUnassigned("     103 - Alpha");
    EXPECT_EQ(takeMessages(fake.messages),
              (std::vector<std::string>{"Warning: That reasons group is full, select another group "
                                        "to add this contestant to."}));
    EXPECT_EQ(order(), before);
    EXPECT_EQ(host.listSelected(kUnassignedList), -1);
    EXPECT_EQ(host.listSelected(kGroupList), -1);
    EXPECT_NE(host.listFind(kUnassignedList, "     103 - Alpha"), -1);
    EXPECT_EQ(lines(kOrderList).size(), 2u);
    // Another group still takes the contestant.
    selectGroup(0);
    pickUnassigned("     103 - Alpha");
    EXPECT_EQ(reasonsPlaceOf(order(), 103), (ReasonsPlace{0, 0}));
}

// Taking 107 out of slot 0 moves 101 from slot 1 to 0 and 104 from slot 2 to 1, and slot 2 becomes
// -1. The recorded places must move along with the cells. 107 returns between 105 and 108, not at
// the end of the list.
TEST_F(ReasonsOrderEdit, RemovingTheFirstOfThreeClosesUpAndListsItUnassignedInItsSortedPlace) {
    placeGroup(0, {107, 101, 104});
    open();
    selectGroup(0);
    ASSERT_EQ(host.select(kOrderList, 0), "");
    ASSERT_EQ(host.click(kRemove), "");
    EXPECT_EQ(column(0), (std::vector<int32_t>{101, 104, -1, -1, -1, -1, -1, -1}));
    // A default ReasonsPlace is what a contestant without a place compares equal to.
    EXPECT_EQ(reasonsPlaceOf(order(), 107), ReasonsPlace{});
    EXPECT_EQ(reasonsPlaceOf(order(), 101), (ReasonsPlace{0, 0}));
    EXPECT_EQ(reasonsPlaceOf(order(), 104), (ReasonsPlace{0, 1}));
    EXPECT_EQ(lines(kOrderList),
              (std::vector<std::string>{"     101 - Alpha", "     104 - Alpha"}));
    EXPECT_EQ(lines(kUnassignedList),
              (std::vector<std::string>{"     102 - Alpha", "     103 - Alpha", "     105 - Beta",
                                        "     107 - Beta", "     108 - Beta", "     115 - ",
                                        "     99 - "}));
    expectPlacesAgree();
    EXPECT_TRUE(takeMessages(fake.messages).empty());
}

TEST_F(ReasonsOrderEdit, MovingTheSecondUpTwiceGivesTheTopMessageAndLeavesItFirst) {
    placeGroup(1, {101, 102, 103});
    open();
    selectGroup(1);
    ASSERT_EQ(host.select(kOrderList, 1), "");
    ASSERT_EQ(host.click(kMoveUp), "");
    EXPECT_TRUE(takeMessages(fake.messages).empty());
    EXPECT_EQ(host.listSelected(kOrderList), 0);
    ASSERT_EQ(host.click(kMoveUp), "");
    EXPECT_EQ(takeMessages(fake.messages),
              (std::vector<std::string>{"Error: The top Contestant cannot be moved up."}));
    EXPECT_EQ(column(1), (std::vector<int32_t>{102, 101, 103, -1, -1, -1, -1, -1}));
    EXPECT_EQ(lines(kOrderList), (std::vector<std::string>{"     102 - Alpha", "     101 - Alpha",
                                                           "     103 - Alpha"}));
    EXPECT_EQ(host.listSelected(kOrderList), 0);
    expectPlacesAgree();
}

TEST_F(ReasonsOrderEdit, MovingDownSwapsWithTheNextAndStopsAtTheBottom) {
    placeGroup(1, {101, 102, 103});
    open();
    selectGroup(1);
    ASSERT_EQ(host.select(kOrderList, 1), "");
    ASSERT_EQ(host.click(kMoveDown), "");
    EXPECT_EQ(column(1), (std::vector<int32_t>{101, 103, 102, -1, -1, -1, -1, -1}));
    EXPECT_EQ(host.listSelected(kOrderList), 2);
    EXPECT_EQ(host.listText(kOrderList, 2), "     102 - Alpha");
    expectPlacesAgree();
    ASSERT_EQ(host.click(kMoveDown), "");
    EXPECT_EQ(takeMessages(fake.messages),
              (std::vector<std::string>{"Error: The bottom Contestant cannot be moved down."}));
    EXPECT_EQ(column(1), (std::vector<int32_t>{101, 103, 102, -1, -1, -1, -1, -1}));
}

// The three buttons need both a group and an entry, so they are tried with neither selected and
// with a group alone. The six cases share one message and leave the order unchanged.
TEST_F(ReasonsOrderEdit, ButtonsWithoutAGroupAndAnEntryAreRefused) {
    placeGroup(0, {101, 102});
    struct Case {
        bool selectGroup;
        int button;
    };
    for (const Case c : {Case{false, kMoveUp}, Case{false, kMoveDown}, Case{false, kRemove},
                         Case{true, kMoveUp}, Case{true, kMoveDown}, Case{true, kRemove}}) {
        // A session of its own for each case, copied from the prepared document, so selections and
        // messages can't carry over from the case before.
        FakeSession local;
        local.document = fake.document;
        MemoryDialogHost localHost{reasonsOrderEditDialogTemplate(), local.messages};
        ReasonsOrderEditDialog localDialog{local.session};
        ASSERT_EQ(localHost.open(localDialog), "");
        if (c.selectGroup) {
            ASSERT_EQ(localHost.select(kGroupList, 0), "");  // but no entry
        }
        const ReasonsOrder before = local.document.reasonsOrder;
        ASSERT_EQ(localHost.click(c.button), "");
        EXPECT_EQ(
            takeMessages(local.messages),
            (std::vector<std::string>{"Warning: A Reasons Group and Contestant must be selected."}))
            << c.button;
        EXPECT_EQ(local.document.reasonsOrder, before) << c.button;
        EXPECT_TRUE(localHost.isOpen());
    }
}

// The ways out of the dialog have no discarding variant: closing and escape write the contest just
// as Done does. The current path is set, so no file name is requested.
TEST_F(ReasonsOrderEdit, DoneTheCloseBoxAndEscapeAllSaveToTheCurrentFile) {
    testing::TempDir dir;
    int run = 0;
    for (const std::string how : {"done", "close box", "escape"}) {
        FakeSession local;
        local.document = fake.document;
        // A new file name per run, so that a file written by an earlier way of closing can't
        // satisfy the read below.
        local.currentPath = dir.file("contest-" + std::to_string(++run) + ".scl");
        MemoryDialogHost localHost{reasonsOrderEditDialogTemplate(), local.messages};
        ReasonsOrderEditDialog localDialog{local.session};
        ASSERT_EQ(localHost.open(localDialog), "");
        ASSERT_EQ(localHost.select(kGroupList, 2), "");
        ASSERT_EQ(localHost.select(kUnassignedList, 0), "");
        if (how == "done")
            ASSERT_EQ(localHost.click(kDone), "");
        else if (how == "close box")
            ASSERT_EQ(localHost.close(), "");
        else
            ASSERT_EQ(localHost.escape(), "");
        EXPECT_TRUE(localHost.closed()) << how;
        EXPECT_EQ(local.files.saveRequests.size(), 0u) << how;
        const std::string saved = testing::readFileBytes(local.currentPath);
        // Compared with the document as it stands after closing, so an edit missing from the file
        // would show as a difference.
        EXPECT_EQ(saved, formatContest(local.document)) << how;
        EXPECT_EQ(reasonsPlaceOf(local.document.reasonsOrder, 101), (ReasonsPlace{2, 0})) << how;
    }
}

// The answer is queued before Done, because the request for a name comes while the dialog closes.
// The given name becomes the session's current path as well as the file written.
TEST_F(ReasonsOrderEdit, ClosingAContestWithoutAFileAsksForAName) {
    testing::TempDir dir;
    fake.files.answers.push_back(dir.file("named.scl"));
    open();
    ASSERT_EQ(host.click(kDone), "");
    EXPECT_TRUE(host.closed());
    EXPECT_EQ(fake.files.saveRequests.size(), 1u);
    EXPECT_EQ(fake.currentPath, dir.file("named.scl"));
    EXPECT_EQ(testing::readFileBytes(dir.file("named.scl")), formatContest(fake.document));
}

// Looking the command up by name and by menu id must give the same catalog entry, compared as
// pointers.
TEST_F(ReasonsOrderEdit, TheCommandShowsTheReasonsOrderReportAfterTheDialog) {
    const DialogCommand* command = dialogCatalog().findByName("edit-reasons-order");
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->commandId, command::kEditReasonsOrder);
    EXPECT_EQ(dialogCatalog().findByCommand(command::kEditReasonsOrder), command);
    testing::TempDir dir;
    // With a path set, Done can save without asking for a name.
    fake.currentPath = dir.file("contest.scl");
    fake.report.replace("previous report\n");
    // The runner plays this script against the dialog that the command opens, in place of a user.
    testing::PlayingRunner runner(fake.messages, [](MemoryDialogHost& h) {
        ASSERT_EQ(h.select(kGroupList, 0), "");
        ASSERT_EQ(h.select(kUnassignedList, 0), "");
        ASSERT_EQ(h.click(kDone), "");
    });
    command->run(fake.session, runner);
    EXPECT_TRUE(runner.closed);
    EXPECT_EQ(reasonsPlaceOf(order(), 101), (ReasonsPlace{0, 0}));
    ReportText expected;
    // Written after the run, from the edited document, so the comparison fails if the report was
    // made before 101 was placed or if the old text was kept.
    writeReasonsOrderReport(fake.document, false, expected);
    EXPECT_EQ(fake.report.text(), expected.text());
}

}  // namespace
}  // namespace scoralis
