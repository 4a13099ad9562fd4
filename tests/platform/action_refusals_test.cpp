/*
 * Runs actionRefusal over a table of user actions and compares the text it returns, where an empty
 * string means the action may go ahead. Each row gives the action, the control, an index and three
 * state flags; the loop builds a new ActionTarget from them, with the id and the line count the
 * same throughout. Rows share no state, so they can be added or reordered freely.
 */
#include "platform/action_refusals.h"

#include <gtest/gtest.h>

namespace scoralis {
namespace {

TEST(ActionRefusals, EachActionRefusedInOneWording) {
    // Each control has id 7, the same as target.id below, because the expected texts spell that
    // number out.
    const ControlTemplate box{7, ControlKind::Edit, "Name"};
    const ControlTemplate readOnly{7, ControlKind::Edit, "Name", kStyleReadOnly};
    const ControlTemplate button{7, ControlKind::Button, "Done"};
    const ControlTemplate list{7, ControlKind::ListBox, "Class"};
    const ControlTemplate multi{7, ControlKind::ListBox, "Class", kStyleMultiSelect};
    const ControlTemplate dropDown{7, ControlKind::DropDown, "Team"};
    struct Case {
        UserAction action;
        const ControlTemplate* control;
        // Matters to the list actions only; other rows pass 0. For Select, -1 clears the choice,
        // which a list box accepts and a drop-down refuses, while Toggle treats -1 as a line that
        // does not exist.
        int index;
        bool enabled;
        bool focused;
        bool closed;
        const char* refusal;  // "" when played
    } cases[] = {
        {UserAction::Click, &button, 0, true, false, true, "the dialog has closed"},
        {UserAction::Click, nullptr, 0, true, false, false, "no control 7"},
        {UserAction::Type, &box, 0, false, false, false, "control 7 is disabled"},
        {UserAction::Type, &button, 0, true, false, false, "control 7 is not a box"},
        {UserAction::Type, &readOnly, 0, true, false, false, "control 7 is read-only"},
        {UserAction::Type, &box, 0, true, false, false, ""},
        {UserAction::Click, &list, 0, true, false, false, "control 7 is not a button"},
        {UserAction::Select, &box, 0, true, false, false, "control 7 is not a list"},
        {UserAction::Select, &multi, 0, true, false, false,
         "control 7 is a multiple-selection list"},
        {UserAction::Select, &list, 3, true, false, false, "list 7 has no line 3"},
        {UserAction::Select, &list, -2, true, false, false, "list 7 has no line -2"},
        {UserAction::Select, &list, -1, true, false, false, ""},
        {UserAction::Select, &dropDown, -1, true, false, false,
         "the choice of drop-down 7 cannot be cleared"},
        {UserAction::Select, &dropDown, 2, true, false, false, ""},
        {UserAction::Toggle, &list, 0, true, false, false,
         "control 7 is not a multiple-selection list"},
        {UserAction::Toggle, &multi, -1, true, false, false, "list 7 has no line -1"},
        {UserAction::ArrowKey, &multi, 0, true, false, false,
         "control 7 is a multiple-selection list"},
        {UserAction::ArrowKey, &button, 0, true, false, false, "control 7 is not a list"},
        {UserAction::Blur, &box, 0, true, false, false, "control 7 does not have the focus"},
        {UserAction::Blur, &box, 0, true, true, false, ""},
        {UserAction::Focus, &button, 0, true, false, false, ""},
    };
    for (const Case& c : cases) {
        ActionTarget target;
        target.id = 7;
        // Null in the "no control 7" row, which is why the id is set separately: the refusal must
        // still be able to name the control.
        target.control = c.control;
        target.enabled = c.enabled;
        // Three lines make 0 to 2 the valid indexes, so Select with 2 is played and with 3 is
        // refused.
        target.lines = 3;
        target.focused = c.focused;
        target.closed = c.closed;
        EXPECT_EQ(actionRefusal(c.action, target, c.index), c.refusal) << c.refusal;
    }
}

}  // namespace
}  // namespace scoralis
