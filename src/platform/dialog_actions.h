#pragma once
// What a user does to an open dialog, and what can be seen of its controls: the script player
// works every host through this. The in-memory host plays each action by a call; the Qt host
// sends real key presses and mouse clicks to its widgets.

#include <optional>
#include <string>
#include <vector>

#include "platform/dialog_template.h"

namespace scoralis {

// What one control shows.
struct ControlState {
    ControlTemplate control;
    std::string text;
    bool checked = false;
    bool enabled = true;
    std::vector<std::string> items;
    std::vector<bool> itemSelected;  // multi-selection lists
    int selected = -1;               // single-selection lists and drop-downs
};

enum class ListKey { Down, Up, Home, End };

class DialogActions {
  public:
    virtual ~DialogActions() = default;
    // Each returns an empty string when done, or why it could not be done (no such control, a
    // disabled control, the wrong kind, the dialog already closed).
    // type: the box gets the focus, its text is selected and the keys are typed; an empty text
    // erases the box.
    virtual std::string type(int id, const std::string& text) = 0;
    virtual std::string click(int id) = 0;  // a button, check box or radio button
    // A click on the line of a list or drop-down; -1 clears a list, as a click with Ctrl held on
    // its selected line does (with none selected it only takes the focus). Refused on a
    // multiple-selection list, where a click toggles the line, and -1 on a drop-down, which no
    // click clears. The refusals are actionRefusal's, the same for every host.
    virtual std::string select(int id, int index) = 0;
    virtual std::string toggle(int id, int index) = 0;  // a click on a multi-selection line
    // A key pressed on a list or drop-down (it takes the focus first). Down and Up select the
    // next or the previous line; with none selected, Down (and, in a list, Up) takes the first.
    // Home and End select the first and the last line. `steps` above 1: the key held down until
    // the keyboard has repeated it that often. A list moves on each step but tells the dialog
    // once, when the key is let go, of the line it stopped on, so a held arrow does not choose
    // every line it passes; a drop-down tells each step, as a closed drop-down does.
    virtual std::string listKey(int id, ListKey key, int steps = 1) = 0;
    virtual std::string focusControl(int id) = 0;
    virtual std::string blur(int id) = 0;
    virtual std::string enter() = 0;
    virtual std::string escape() = 0;
    virtual std::string close() = 0;  // the close box
    virtual bool closed() const = 0;
    // The id of the control of this name (controlName); nothing when none is so named.
    virtual std::optional<int> controlNamed(const std::string& name) const = 0;
    // What the control shows: its template, text, enabled and checked state, lines and
    // selection. Nothing when there is no such control.
    virtual std::optional<ControlState> look(int id) const = 0;
};

}  // namespace scoralis
