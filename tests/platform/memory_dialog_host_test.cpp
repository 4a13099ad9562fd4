/*
 * Drives a dialog without a window: the tests type, click and select by control number, then read
 * the state back and compare the events the recording dialog received. The host's actions answer
 * with an empty string on success and a message on refusal. The dialog must be opened first, and
 * each test starts with a new host because state and events build up.
 */
#include "platform/memory_dialog_host.h"

#include <gtest/gtest.h>

#include "support/fake_services.h"
#include "support/recording_dialog.h"

namespace scoralis {
namespace {

// The two radio buttons share group 1, so checking one clears the other. Field 11 ends with its
// limit of one character.
const DialogTemplate kTemplate{900,
                               "Test",
                               {
                                   {10, ControlKind::Edit, "", kStyleDigitsOnly},
                                   {11, ControlKind::Edit, "", kStyleUppercase, 0, 1},
                                   {12, ControlKind::ListBox, "", kStyleSorted},
                                   {13, ControlKind::ListBox, "", kStyleMultiSelect},
                                   {20, ControlKind::Radio, "One", kStyleNone, 1},
                                   {21, ControlKind::Radio, "Two", kStyleNone, 1},
                                   {30, ControlKind::Button, "Add", kStyleDefault},
                                   {31, ControlKind::Button, "Off", kStyleDisabled},
                               }};

using Recorder = testing::RecordingDialog;

TEST(MemoryDialogHost, StylesAndEvents) {
    testing::FakeMessages messages;
    MemoryDialogHost host(kTemplate, messages);
    Recorder dialog;
    ASSERT_EQ(host.open(dialog), "");
    // The letter and the dash are dropped, and each accepted digit sends its own text event.
    EXPECT_EQ(host.type(10, "1a2-3"), "");
    EXPECT_EQ(host.text(10), "123");
    EXPECT_EQ(host.number(10), 123u);
    EXPECT_EQ(host.type(11, "bx"), "");
    EXPECT_EQ(host.text(11), "B");  // capitals, one character at most
    // Setting the text also sends a text event but leaves the focus alone. The number exceeds 32
    // bits and so has no value, while an empty field counts as 0.
    host.setText(10, "99999999999");
    EXPECT_EQ(host.number(10), std::nullopt);
    host.setText(10, "");
    EXPECT_EQ(host.number(10), 0u);
    // Enter presses the default button, which appears as "command 30" below.
    EXPECT_EQ(host.enter(), "");
    EXPECT_EQ(host.click(31), "control 31 is disabled");
    EXPECT_EQ(host.click(99), "no control 99");
    EXPECT_EQ(host.click(21), "");
    EXPECT_TRUE(host.checked(21));
    EXPECT_EQ(host.click(20), "");
    EXPECT_FALSE(host.checked(21));
    // The refused clicks on 31 and 99 leave no event.
    EXPECT_EQ(dialog.events, (std::vector<std::string>{
                                 "opened", "gain 10", "text 10 1", "text 10 12", "text 10 123",
                                 "lose 10", "gain 11", "text 11 B", "text 10 99999999999",
                                 "text 10 ", "command 30", "command 21", "command 20"}));
}

TEST(MemoryDialogHost, Lists) {
    testing::FakeMessages messages;
    MemoryDialogHost host(kTemplate, messages);
    Recorder dialog;
    host.open(dialog);
    EXPECT_EQ(host.listAdd(12, "delta"), 0);
    EXPECT_EQ(host.listAdd(12, "Bravo"), 0);
    EXPECT_EQ(host.listAdd(12, "alpha"), 0);
    // Sorting ignores case, so Charlie goes after alpha and Bravo.
    EXPECT_EQ(host.listAdd(12, "Charlie"), 2);
    EXPECT_EQ(host.listAdd(12, "ALPHA"), 1);  // equal lines keep their order of adding
    EXPECT_EQ(host.listText(12, 0), "alpha");
    EXPECT_EQ(host.listText(12, 1), "ALPHA");
    host.listSelect(12, 3);
    host.listDelete(12, 0);
    EXPECT_EQ(host.listSelected(12), 2);
    EXPECT_EQ(host.select(12, 7), "list 12 has no line 7");
    for (const char* t : {"a", "b", "c"})
        host.listAdd(13, t);
    EXPECT_EQ(host.toggle(13, 0), "");
    EXPECT_EQ(host.toggle(13, 2), "");
    EXPECT_EQ(host.listSelection(13), (std::vector<int>{0, 2}));
    EXPECT_EQ(host.toggle(12, 0), "control 12 is not a multiple-selection list");
}

}  // namespace
}  // namespace scoralis
