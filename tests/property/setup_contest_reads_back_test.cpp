// Whatever Setup Contest accepts is saved to a file that opens again; what would not open (or
// would not fit in memory) is refused in the dialog.
#include <gtest/gtest.h>

#include "dialogs/setup_contest_dialog.h"
#include "file/contest_reader.h"
#include "platform/memory_dialog_host.h"
#include "property/property_inputs.h"
#include "support/fake_services.h"

namespace scoralis {
namespace {

using namespace setup_contest;

TEST(SetupContestReadsBack, AcceptedSettingsSaveAFileThatOpens) {
    const std::string small = [] {
        for (const auto& file : testing::corpusContestFiles())
            if (file.name == "small-contest.scl")
                return file.bytes;
        return std::string();
    }();
    ASSERT_FALSE(small.empty());
    const std::string tooManyRooms =
        "The value of \"Number of Reasons Takers\" is too large.  It must be a whole number no "
        "greater than 100.";
    const struct {
        int box;
        const char* typed;
        const char* refusal;  // nullptr: accepted
    } cases[] = {
        {kNumReasonsGroups, "100", nullptr},
        {kNumReasonsGroups, "101", tooManyRooms.c_str()},
        {kNumReasonsGroups, "311072", tooManyRooms.c_str()},
        {kNumReasonsGroups, "2000000000", tooManyRooms.c_str()},
        {kNumGroups, "26", nullptr},
        {kNumReasonsGroups, "1", nullptr},
        {kNumToReport, "2147483647", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.box) + " " + c.typed);
        testing::TempDir dir;
        testing::FakeSession fake;
        ASSERT_FALSE(parseContest(small, fake.document, "March 05, 2009"));
        fake.currentPath = dir.file("contest.scl");
        const ContestSettings before = fake.document.settings;

        MemoryDialogHost host(setupContestTemplate(), fake.messages);
        SetupContestDialog dialog(fake.session);
        ASSERT_EQ(host.open(dialog), "");
        ASSERT_EQ(host.type(c.box, c.typed), "");
        ASSERT_EQ(host.click(kIdOk), "");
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
        testing::FakeSession reopened;
        EXPECT_TRUE(readContest(reopened.session, fake.currentPath));
        EXPECT_TRUE(reopened.messages.shown.empty());
        EXPECT_EQ(reopened.document.settings, fake.document.settings);
    }
}

}  // namespace
}  // namespace scoralis
