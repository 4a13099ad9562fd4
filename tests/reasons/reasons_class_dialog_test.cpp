/*
 * The tests play a dialog that lists the classes with reasons and writes a reasons score sheet for
 * the chosen one, either as a blank sheet or for verification as its flag says. Some open the
 * dialog directly on a MemoryDialogHost; others go through the dialog catalog with a PlayingRunner
 * whose callback does the clicking. They share a small contest and a marker text in the report, so
 * a dialog that should write nothing can be told from one that did. Expected sheets come from
 * calling the sheet writer directly, so what is checked is the class and flag handed to it, not
 * the wording.
 */
#include "reasons/reasons_class_dialog.h"

#include <gtest/gtest.h>

#include "dialogs/dialog_catalog.h"
#include "dialogs/score_entry_contest.h"
#include "platform/menu_commands.h"
#include "reasons/reasons_score_sheet.h"
#include "support/playing_runner.h"

namespace scoralis {
namespace {

using namespace reasons_class;
using testing::FakeSession;
using testing::takeMessages;

// Twelve classes, reasons on classes 2, 5 and 12; two reasons groups of three speakers.
void fillContest(ContestDocument& doc) {
    for (int32_t c = 1; c <= 12; ++c)
        doc.classes.push_back(
            {"Class " + std::to_string(c), c == 2 || c == 5 || c == 12, false, 'B', {3, 2, 1}, 0});
    // The six numbers alternate between the groups: 101 gets 0 and 0, 102 gets 1 and 0, 103 gets 0
    // and 1, up to 106 with 1 and 2. Scores go to class index 4 only, which is class 5, and their
    // third value runs from 41 to 46, so no two entries are alike.
    for (int32_t n = 101; n <= 106; ++n)
        testing::addContestant(doc, n, "C" + std::to_string(n));
    testing::emptyReasonsTable(doc, 4, 2);
    for (int32_t n = 101; n <= 106; ++n) {
        testing::placeForReasons(doc, n, (n - 101) % 2, (n - 101) / 2);
        storeScore(doc, n, 4) = ScoreEntry{'C', 47, n - 60, 0};
    }
}

struct ReasonsClassDialogTest : ::testing::Test {
    FakeSession fake;
    ReasonsClassDialogTest() {
        fillContest(fake.document);
        fake.report.replace("previous report\n");
    }
    std::string sheet(int32_t classIndex, bool verification) const {
        ReportText report;
        writeReasonsScoreSheet(fake.document, classIndex, verification, report);
        return report.text();
    }
};

TEST_F(ReasonsClassDialogTest, ListsTheReasonsClassesByNumber) {
    MemoryDialogHost host{reasonsClassDialogTemplate(), fake.messages};
    ReasonsClassDialog dialog{fake.session, false};
    ASSERT_EQ(host.open(dialog), "");
    EXPECT_EQ(host.state(kClassList)->items,
              (std::vector<std::string>{" 2.  Class 2", " 5.  Class 5", "12.  Class 12"}));
    EXPECT_EQ(host.listSelected(kClassList), -1);
}

TEST_F(ReasonsClassDialogTest, OkWithoutAClassShowsTheMessageAndStaysOpen) {
    // Each round builds its own session, since the second one clears the reasons flags and must
    // not disturb the fixture's contest.
    for (const bool noReasonsClasses : {false, true}) {
        FakeSession local;
        fillContest(local.document);
        if (noReasonsClasses) {
            for (auto& contestClass : local.document.classes)
                contestClass.hasReasons = false;
        }
        local.report.replace("previous report\n");
        MemoryDialogHost host{reasonsClassDialogTemplate(), local.messages};
        ReasonsClassDialog dialog{local.session, false};
        ASSERT_EQ(host.open(dialog), "");
        EXPECT_EQ(host.listCount(kClassList), noReasonsClasses ? 0 : 3);
        ASSERT_EQ(host.enter(), "");
        EXPECT_EQ(takeMessages(local.messages),
                  (std::vector<std::string>{
                      "Error: You must select a reasons class before proceeding."}));
        EXPECT_TRUE(host.isOpen());
        EXPECT_EQ(local.report.text(), "previous report\n");
    }
}

TEST_F(ReasonsClassDialogTest, EachCommandWritesItsSheetForTheChosenClass) {
    struct Case {
        const char* name;
        int commandId;
        bool verification;
    };
    for (const Case c : {Case{"reasons-score-sheets", command::kReasonsScoreSheets, false},
                         Case{"verify-reasons-scores", command::kVerifyReasonsScores, true}}) {
        const DialogCommand* command = dialogCatalog().findByName(c.name);
        ASSERT_NE(command, nullptr) << c.name;
        EXPECT_EQ(dialogCatalog().findByCommand(c.commandId), command);
        // An ASSERT inside the callback leaves only the callback, not the test, so the closed flag
        // is checked again after the run.
        testing::PlayingRunner runner(fake.messages, [](MemoryDialogHost& h) {
            ASSERT_EQ(h.select(kClassList, 1), "");
            ASSERT_EQ(h.click(kIdOk), "");
        });
        // The marker is put back each round; otherwise the sheet from the first command would
        // still be there if the second wrote nothing.
        fake.report.replace("previous report\n");
        command->run(fake.session, runner);
        EXPECT_TRUE(runner.closed);
        // The second line stands for class 5, index 4.
        EXPECT_EQ(fake.report.text(), sheet(4, c.verification)) << c.name;
        // The two kinds of sheet must differ for this class, or the comparison above could not
        // show that the right flag was passed.
        EXPECT_NE(fake.report.text(), sheet(4, !c.verification)) << c.name;
        EXPECT_TRUE(takeMessages(fake.messages).empty());
    }
}

TEST_F(ReasonsClassDialogTest, CancelAndTheCloseBoxLeaveThePreviousReport) {
    for (const bool closeBox : {false, true}) {
        testing::PlayingRunner runner(fake.messages, [closeBox](MemoryDialogHost& h) {
            // A class is chosen first, so the report stays unchanged because of the way the dialog
            // was left and not for want of a selection.
            ASSERT_EQ(h.select(kClassList, 0), "");
            ASSERT_EQ(closeBox ? h.close() : h.click(kIdCancel), "");
        });
        dialogCatalog().findByName("reasons-score-sheets")->run(fake.session, runner);
        EXPECT_TRUE(runner.closed);
        EXPECT_EQ(fake.report.text(), "previous report\n");
    }
}

}  // namespace
}  // namespace scoralis
