/*
 * Checks the score-entry dialogs as commands of the dialog catalog, from lookup by name or command
 * id to the dialog being run. The runner below replaces the real one: it opens the dialog on an
 * in-memory host and hands that host to a callback that must close it. The tests cover which
 * dialog opens, the report text at that moment, a full round of entry saved to a file, and the
 * message shown when a dialog cannot be opened.
 */
#include <gtest/gtest.h>

#include <functional>

#include "dialogs/dialog_catalog.h"
#include "dialogs/score_by_group_dialog.h"
#include "dialogs/score_entry_contest.h"
#include "dialogs/score_entry_helpers.h"
#include "file/contest_reader.h"
#include "platform/menu_commands.h"

namespace scoralis {
namespace {

using testing::FakeSession;

// Runs a dialog on the in-memory host and lets the test play the user's part.
struct PlayedRunner : DialogRunner {
    // Held by reference, so the session that owns the messages must outlive the runner.
    MessageBoxes& messages;
    std::function<void(MemoryDialogHost&)> play;
    // Remembers which dialog was run, since the host is gone by the time the command returns.
    std::string caption;
    PlayedRunner(MessageBoxes& m, std::function<void(MemoryDialogHost&)> p)
        : messages(m), play(std::move(p)) {}
    int run(const DialogTemplate& dialogTemplate, Dialog& dialog) override {
        caption = dialogTemplate.caption;
        MemoryDialogHost host(dialogTemplate, messages);
        // EXPECT is used because ASSERT cannot appear in a function that returns a value; the
        // callback is therefore still called after a failed open.
        EXPECT_EQ(host.open(dialog), "");
        play(host);
        EXPECT_TRUE(host.closed()) << caption;
        return host.result();
    }
};

TEST(ScoreEntryDialogCommands, EachOpensItsDialogAfterTheWelcomeText) {
    // One row per command: its catalog name, its menu id and the caption its dialog must show.
    struct Case {
        const char* name;
        int commandId;
        const char* caption;
    };
    const Case cases[] = {
        {"edit-contestants", command::kEditContestants, "Edit Contestants"},
        {"input-placings", command::kInputScoresByGroup, "Input Placings Scores By Group"},
        {"input-questions", command::kInputQuestionsScores, "Input Questions Scores By Group"},
        {"input-reasons", command::kInputReasonsScores, "Input Reasons Scores By Group"},
        {"lookup-scores", command::kLookupScores, "Lookup/Edit Individual Scores"},
    };
    for (const Case& c : cases) {
        const DialogCommand* command = dialogCatalog().findByName(c.name);
        // The pointer is used right after this, so a missing name ends the whole test and not just
        // this case.
        ASSERT_NE(command, nullptr) << c.name;
        EXPECT_EQ(command->commandId, c.commandId) << c.name;
        // Both lookups must return the same catalog entry, not merely two entries that look alike.
        EXPECT_EQ(dialogCatalog().findByCommand(c.commandId), command) << c.name;

        FakeSession fake;
        testing::fillScoreEntryContest(fake.document);
        // Reasons entry needs an order with rows, even one nobody is placed in yet.
        if (fake.document.reasonsOrder.table.empty())
            fake.document.reasonsOrder.table.assign(1, std::vector<int32_t>(1, -1));
        // Starts from a report that is not the welcome text, so finding the welcome text later
        // proves that the command put it there.
        fake.report.replace("an old report\n");
        bool welcomeFirst = false;
        PlayedRunner runner(fake.messages, [&](MemoryDialogHost& host) {
            // Read inside the callback, while the dialog is still open; after the command returns
            // it would be too late to tell the order.
            welcomeFirst = fake.report.isWelcome();
            EXPECT_EQ(host.close(), "");
        });
        command->run(fake.session, runner);
        EXPECT_EQ(runner.caption, c.caption);
        EXPECT_TRUE(welcomeFirst) << c.name;
    }
}

TEST(ScoreEntryDialogCommands, InputPlacingsKeysAGroupAndSavesToTheCurrentFile) {
    testing::TempDir dir;
    FakeSession fake;
    testing::fillScoreEntryContest(fake.document);
    fake.currentPath = dir.file("contest.scl");
    PlayedRunner runner(fake.messages, [](MemoryDialogHost& host) {
        EXPECT_EQ(host.select(score_controls::kClassList, 0), "");
        // Row 2 is group C, which holds 103, 108 and 113. Since 108 is vacant it is skipped, so
        // two letters are enough for the group.
        EXPECT_EQ(host.select(score_by_group::kGroupList, 2), "");
        for (const char* letter : {"B", "D"}) {
            EXPECT_EQ(host.type(score_controls::kPlacingBox, letter), "");
            EXPECT_EQ(host.enter(), "");
        }
        EXPECT_EQ(host.click(score_controls::kDone), "");
    });
    dialogCatalog().findByName("input-placings")->run(fake.session, runner);
    // The session already has a path, so Done must save without asking for one.
    EXPECT_TRUE(fake.files.saveRequests.empty());

    // The file is parsed into a second session, so the scores checked below come from the file and
    // not from memory.
    FakeSession reread;
    ASSERT_EQ(parseContest(testing::readFileBytes(fake.currentPath), reread.document),
              std::nullopt);
    // B is the official placing of this class and earns the full 50; D is compared with what
    // placingScore gives for the same cuts.
    EXPECT_EQ(scoreOf(reread.document, 103, 0), (ScoreEntry{'B', 50, 0, 0}));
    const int32_t d = placingScore('D', 'B', Cuts{3, 2, 1});
    EXPECT_EQ(scoreOf(reread.document, 113, 0), (ScoreEntry{'D', d, 0, 0}));
}

TEST(ScoreEntryDialogCommands, ReasonsEntryWithoutAnOrderShowsTheMessageInstead) {
    FakeSession fake;
    testing::fillScoreEntryContest(fake.document);
    // The check is on the rows of the table: with none, there are no groups to choose from and the
    // dialog has no use.
    fake.document.reasonsOrder.table.clear();
    fake.report.replace("an old report\n");
    bool opened = false;
    PlayedRunner runner(fake.messages, [&](MemoryDialogHost&) { opened = true; });
    dialogCatalog().findByName("input-reasons")->run(fake.session, runner);
    // The command must not reach the runner at all, yet the report still changes to the welcome
    // text.
    EXPECT_FALSE(opened);
    EXPECT_TRUE(fake.report.isWelcome());
    ASSERT_EQ(fake.messages.shown.size(), 1u);
    EXPECT_EQ(fake.messages.shown[0].caption, "Information");
    EXPECT_EQ(fake.messages.shown[0].text,
              "You must first generate a reasons order before entering reasons scores.\nSelect the "
              "Generate Reasons Order option in the Setup menu to do this.");
}

}  // namespace
}  // namespace scoralis
