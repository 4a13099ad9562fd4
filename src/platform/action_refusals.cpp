/*
 * Decides whether a user action can be played on a control and returns the words for the first
 * reason it cannot, or an empty string. The tests shared by every action come first: a closed
 * dialog, a missing control, a disabled one. The switch then tests what the single action needs.
 * Nothing is kept between calls, so the answer is only as current as the target the host filled
 * in.
 */
#include "platform/action_refusals.h"

namespace scoralis {

std::string actionRefusal(UserAction action, const ActionTarget& target, int index) {
    const std::string control = "control " + std::to_string(target.id);
    if (target.closed)
        return "the dialog has closed";
    // Must stay ahead of the reads of target.control below, which need a non-null pointer.
    if (!target.control)
        return "no control " + std::to_string(target.id);
    if (!target.enabled)
        return control + " is disabled";
    const ControlKind kind = target.control->kind;
    const bool multi = (target.control->styles & kStyleMultiSelect) != 0;
    const std::string noLine =
        "list " + std::to_string(target.id) + " has no line " + std::to_string(index);
    switch (action) {
        case UserAction::Type:
            if (kind != ControlKind::Edit)
                return control + " is not a box";
            if (target.control->styles & kStyleReadOnly)
                return control + " is read-only";
            return {};
        case UserAction::Click:
            if (kind != ControlKind::Button && kind != ControlKind::CheckBox &&
                kind != ControlKind::Radio)
                return control + " is not a button";
            return {};
        case UserAction::Select:
            if (!isListKind(kind))
                return control + " is not a list";
            // A click on a line of a multiple-selection list toggles it: that is Toggle.
            if (multi)
                return control + " is a multiple-selection list";
            // -1 passes as "clear the selection"; with 3 lines, -1 to 2 are accepted and 3 is
            // refused.
            if (index < -1 || index >= target.lines)
                return noLine;
            if (index == -1 && kind != ControlKind::ListBox)
                return "the choice of drop-down " + std::to_string(target.id) +
                       " cannot be cleared";
            return {};
        case UserAction::Toggle:
            if (!isListKind(kind) || !multi)
                return control + " is not a multiple-selection list";
            // Unlike Select, -1 is refused here: a toggle needs a line to act on.
            if (index < 0 || index >= target.lines)
                return noLine;
            return {};
        case UserAction::ArrowKey:
            if (!isListKind(kind))
                return control + " is not a list";
            if (multi)
                return control + " is a multiple-selection list";
            return {};
        // Takes any enabled control, whatever its kind.
        case UserAction::Focus:
            return {};
        case UserAction::Blur:
            if (!target.focused)
                return control + " does not have the focus";
            return {};
    }
    return {};
}

}  // namespace scoralis
