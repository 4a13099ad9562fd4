// Whatever Setup Contest accepts is saved to a file that opens again; what would not open (or
// would not fit in memory) is refused in the dialog.
#include <gtest/gtest.h>

#include "dialogs/setup_contest_dialog.h"
#include "file/contest_reader.h"
#include "platform/memory_dialog_host.h"
#include "platform/session_file.h"
#include "property/property_inputs.h"
#include "support/fake_services.h"

namespace scoralis {
namespace {

using namespace setup_contest;

// A name missing from the corpus is recorded with ADD_FAILURE, because a fatal gtest assertion
// cannot be used in a function that returns a value. The caller carries on with an empty string,
// while the test is already marked as failed.
std::string corpusFile(const std::string& name) {
    for (const auto& file : testing::corpusContestFiles())
        if (file.name == name)
            return file.bytes;
    ADD_FAILURE() << name << " is not in the corpus";
    return {};
}

TEST(SetupContestReadsBack, AcceptedSettingsSaveAFileThatOpens) {
    const std::string small = corpusFile("small-contest.scl");
    // Without teams, so that the team size can still be changed.
    const std::string teamless = corpusFile("nothing-in-it.scl");
    const std::string tooManyRooms =
        "The value of \"Number of Reasons Takers\" is too large.  It must be a whole number no "
        "greater than 100.";
    const std::string tooManySlots =
        "The value of \"Total Number per Team (with alternates)\" is too large.  It must be a "
        "whole number no greater than 1000.";
    // The contest member is a reference and the refusals are c_str() pointers, so the strings
    // above must be declared before the table and outlive it. The numbers sit on both sides of
    // each limit, 100 with 101 and 1000 with 1001. 2000000000 still fits in a 32-bit int, so its
    // refusal is about the range and not about overflow.
    const struct {
        const std::string& contest;
        int box;
        const char* typed;
        const char* refusal;  // nullptr: accepted
    } cases[] = {
        {small, kNumReasonsGroups, "100", nullptr},
        {small, kNumReasonsGroups, "101", tooManyRooms.c_str()},
        {small, kNumReasonsGroups, "311072", tooManyRooms.c_str()},
        {small, kNumReasonsGroups, "2000000000", tooManyRooms.c_str()},
        {small, kNumGroups, "26", nullptr},
        {small, kNumReasonsGroups, "1", nullptr},
        {small, kNumToReport, "2147483647", nullptr},
        {teamless, kTotalNumPerTeam, "1000", nullptr},
        {teamless, kTotalNumPerTeam, "1001", tooManySlots.c_str()},
        {teamless, kTotalNumPerTeam, "2000000000", tooManySlots.c_str()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.box) + " " + c.typed);
        testing::TempDir dir;
        testing::FakeSession fake;
        ASSERT_FALSE(parseContest(c.contest, fake.document, "March 05, 2009"));
        fake.currentPath = dir.file("contest.scl");
        const ContestSettings before = fake.document.settings;

        MemoryDialogHost host(setupContestTemplate(), fake.messages);
        SetupContestDialog dialog(fake.session);
        ASSERT_EQ(host.open(dialog), "");
        ASSERT_EQ(host.type(c.box, c.typed), "");
        ASSERT_EQ(host.click(kIdOk), "");
        // A refusal has to leave the dialog open with the focus on the offending box, and the
        // settings equal to the copy taken before it was opened.
        if (c.refusal) {
            EXPECT_TRUE(host.isOpen());
            ASSERT_EQ(fake.messages.shown.size(), 1u);
            EXPECT_EQ(fake.messages.shown[0].text, c.refusal);
            EXPECT_EQ(fake.messages.shown[0].caption, "Error");
            EXPECT_EQ(host.focused(), c.box);
            EXPECT_EQ(fake.document.settings, before);
            continue;
        }
        EXPECT_TRUE(host.closed());
        EXPECT_TRUE(fake.messages.shown.empty());
        // The test never writes the file itself and the directory is new for each case, so reading
        // succeeds only if OK saved the contest. A second session makes sure the compared settings
        // come from the file and not from memory.
        testing::FakeSession reopened;
        EXPECT_TRUE(readContest(reopened.session, fake.currentPath));
        EXPECT_TRUE(reopened.messages.shown.empty());
        EXPECT_EQ(reopened.document.settings, fake.document.settings);
    }
}

// A file asking for teams larger than Setup Contest allows is refused: the first team added to it
// would not fit in memory.
TEST(SetupContestReadsBack, TeamSizeBeyondTheLimitIsRefusedOnReading) {
    std::string bytes = corpusFile("nothing-in-it.scl");
    const std::string key = "totalNumPerTeam:\t";
    const size_t at = bytes.find(key);
    ASSERT_NE(at, std::string::npos);
    // The value runs from behind the tab up to the carriage return, so the replacement leaves the
    // line ending in place.
    const size_t end = bytes.find('\r', at);
    for (const auto& [value, readable] : {std::pair{"1000", true}, std::pair{"1001", false}}) {
        SCOPED_TRACE(value);
        // Each round edits a fresh copy, because the two positions were measured in the original
        // bytes and a value of another length would shift the end.
        std::string file = bytes;
        file.replace(at + key.size(), end - at - key.size(), value);
        ContestDocument doc;
        // parseContest returns something that tests true on failure, hence the negation.
        EXPECT_EQ(!parseContest(file, doc, "March 05, 2009"), readable);
    }
}

}  // namespace
}  // namespace scoralis
