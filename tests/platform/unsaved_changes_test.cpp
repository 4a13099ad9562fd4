// The contest's changes not saved, as the desktop asks about them: tracked against the file's
// bytes, settled by Save, Don't Save or Cancel, and never tracked for the batch tool.
#include "platform/unsaved_changes.h"

#include <gtest/gtest.h>

#include "file/contest_reader.h"
#include "file/contest_writer.h"
#include "support/fake_services.h"
#include "platform/session_file.h"

namespace scoralis {
namespace {

using testing::FakeSession;

const std::string kSample = std::string(SCORALIS_SOURCE_DIR) + "/examples/sample-contest.scl";

TEST(UnsavedChanges, AChangeCountsUntilSavedOrTakenBack) {
    FakeSession fake;
    EXPECT_FALSE(hasUnsavedChanges(fake.session));  // not tracked yet
    markContestUnchanged(fake.session);
    EXPECT_FALSE(hasUnsavedChanges(fake.session));
    fake.document.settings.divisionName = "Senior Division";
    EXPECT_TRUE(hasUnsavedChanges(fake.session));
    fake.document.settings.divisionName = "Junior Division";
    EXPECT_FALSE(hasUnsavedChanges(fake.session));  // the same contest again

    testing::TempDir dir;
    fake.document.teams["Ames"].name = "Ames";
    EXPECT_TRUE(hasUnsavedChanges(fake.session));
    fake.files.answers = {dir.file("c.scl")};
    ASSERT_TRUE(saveContestAsNeeded(fake.session));
    EXPECT_FALSE(hasUnsavedChanges(fake.session));
}

TEST(UnsavedChanges, ReadingAFileStartsFromWhatItHolds) {
    FakeSession fake;
    markContestUnchanged(fake.session);
    fake.document.settings.contestName = "Keyed";
    ASSERT_TRUE(readContest(fake.session, kSample));
    EXPECT_FALSE(hasUnsavedChanges(fake.session));
    ASSERT_FALSE(readContest(fake.session, "/no/such/file.scl"));  // a new contest instead
    EXPECT_FALSE(hasUnsavedChanges(fake.session));

    // The batch tool's session keeps no track, and spends nothing on it.
    FakeSession batch;
    ASSERT_TRUE(readContest(batch.session, kSample));
    EXPECT_FALSE(batch.session.savedContest.has_value());
    batch.document.settings.contestName = "Keyed";
    EXPECT_FALSE(hasUnsavedChanges(batch.session));
}

TEST(UnsavedChanges, TheQuestionAndItsThreeAnswers) {
    struct Case {
        std::optional<MessageAnswer> answer;  // nothing: the default
        std::optional<std::string> chosenName;
        bool goesOn;
        bool saved;
    };
    const Case cases[] = {
        {std::nullopt, std::nullopt, false, false},  // Cancel, the default
        {MessageAnswer::Cancel, std::nullopt, false, false},
        {MessageAnswer::DontSave, std::nullopt, true, false},
        {MessageAnswer::Save, "c.scl", true, true},
        {MessageAnswer::Save, std::nullopt, false, false},  // the name chooser cancelled
    };
    for (const Case& c : cases) {
        testing::TempDir dir;
        FakeSession fake;
        markContestUnchanged(fake.session);
        fake.document.settings.contestName = "Spring Show";
        if (c.answer)
            fake.messages.answers = {*c.answer};
        if (c.chosenName)
            fake.files.answers = {dir.file(*c.chosenName)};
        EXPECT_EQ(settleUnsavedChanges(fake.session, "closing"), c.goesOn);
        ASSERT_EQ(fake.messages.shown.size(), 1u);
        EXPECT_EQ(fake.messages.shown[0].text, "Save changes to the contest before closing?");
        EXPECT_EQ(fake.messages.shown[0].caption, "Scoralis");
        EXPECT_EQ(fake.messages.shown[0].buttons, MessageButtons::SaveDontSaveCancel);
        EXPECT_EQ(fake.messages.shown[0].defaultAnswer, MessageAnswer::Cancel);
        EXPECT_EQ(hasUnsavedChanges(fake.session), !c.saved);
        EXPECT_EQ(fake.document.settings.contestName, "Spring Show");
    }
    FakeSession unchanged;
    markContestUnchanged(unchanged.session);
    EXPECT_TRUE(settleUnsavedChanges(unchanged.session, "closing"));
    EXPECT_TRUE(unchanged.messages.shown.empty());
}

// The bytes compared are the file's, without the writer's change to an empty category list.
TEST(UnsavedChanges, FileBytesLeaveTheDocumentAsItIs) {
    ContestDocument doc;
    resetToDefaults(doc, kAnyResetDate);
    doc.categories.clear();
    const std::string bytes = contestFileBytes(doc);
    EXPECT_TRUE(doc.categories.empty());
    EXPECT_EQ(formatContest(doc), bytes);
    EXPECT_EQ(doc.categories, std::vector<Category>{"none"});
}

}  // namespace
}  // namespace scoralis
