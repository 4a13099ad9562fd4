/*
 * Plays a dialog in memory: one state per control, changed both by user actions and by the
 * dialog's own calls. A user action is first checked by usable, then most take the focus, change
 * the state and call the dialog back, so a handler sees the new state. Handlers may call straight
 * back into the host, move the focus or close the dialog, which is why closed_ is tested again
 * after callbacks. The dialog must be opened before any user action is accepted. Calls made by the
 * dialog skip those checks and mostly change state silently; setText on an edit box and focus
 * moves do notify.
 */
#include "platform/memory_dialog_host.h"

#include <algorithm>

namespace scoralis {

namespace {

// Tells which record of the selection counts: the itemSelected flags when true, the single index
// in selected when false.
bool multi(const ControlState& s) {
    return (s.control.styles & kStyleMultiSelect) != 0;
}

}  // namespace

// The template is copied, but messages is held by reference and must outlive the host. States are
// keyed by id, so when two controls share an id the later one replaces the earlier.
MemoryDialogHost::MemoryDialogHost(const DialogTemplate& dialogTemplate, MessageBoxes& messages)
    : template_(dialogTemplate), messages_(messages) {
    for (const auto& control : template_.controls) {
        ControlState state;
        state.control = control;
        state.enabled = (control.styles & kStyleDisabled) == 0;
        // Only an edit box starts empty; its label is not its content.
        if (control.kind != ControlKind::Edit)
            state.text = control.label;
        // With several buttons styled as default, the last one in the template wins.
        // onDefaultMoved is not called for this first choice.
        if ((control.styles & kStyleDefault) && control.kind == ControlKind::Button)
            default_ = control.id;
        controls_[control.id] = state;
    }
}

// The map is filled in the constructor and never loses an entry, so a returned pointer stays valid
// across dialog callbacks. An unknown id gives nullptr.
ControlState* MemoryDialogHost::find(int id) {
    const auto it = controls_.find(id);
    return it == controls_.end() ? nullptr : &it->second;
}

const ControlState* MemoryDialogHost::find(int id) const {
    const auto it = controls_.find(id);
    return it == controls_.end() ? nullptr : &it->second;
}

const ControlState* MemoryDialogHost::state(int id) const {
    return find(id);
}

// Returns a copy, which later actions leave unchanged, whereas state points at the live entry.
std::optional<ControlState> MemoryDialogHost::look(int id) const {
    const ControlState* s = find(id);
    if (!s)
        return std::nullopt;
    return *s;
}

// Gathers what actionRefusal needs to judge the action and returns its reason, empty when the
// action may go on. An unknown id leaves both state and target.control without a control, and the
// refusal is decided there. The state handed back is const, so actions that change it look the
// control up again.
std::string MemoryDialogHost::usable(UserAction action, int id, const ControlState*& state,
                                     int index) const {
    if (!dialog_)
        return "the dialog is not open";
    state = find(id);
    ActionTarget target;
    target.id = id;
    target.closed = closed_;
    if (state) {
        target.control = &state->control;
        target.enabled = state->enabled;
        target.lines = static_cast<int>(state->items.size());
        target.focused = focused_ == id;
    }
    return actionRefusal(action, target, index);
}

// The length limit is applied last and so counts only accepted characters: "1a2-34" in a
// digits-only box of at most 3 becomes "1234", then "123".
std::string MemoryDialogHost::filterTyped(const ControlTemplate& control, const std::string& text) {
    std::string out;
    const bool multiLine = (control.styles & kStyleMultiLine) != 0;
    for (char c : text) {
        // A tab or a line break cannot be carried by a contest file field; a one-line box never
        // takes them, and no box takes a tab (it moves the focus).
        if (c == '\t' || (!multiLine && (c == '\n' || c == '\r')))
            continue;
        if ((control.styles & kStyleDigitsOnly) && (c < '0' || c > '9'))
            continue;
        // Only a to z are raised, by the 32 that separates the two cases in ASCII; other bytes
        // stay as they are.
        if (control.styles & kStyleUppercase)
            c = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
        out.push_back(c);
    }
    if (control.maxLength > 0 && out.size() > control.maxLength)
        out.resize(control.maxLength);
    return out;
}

std::string MemoryDialogHost::open(Dialog& dialog) {
    if (dialog_)
        return "the dialog is already open";
    // Set before opened runs, because setText and moveFocus called from there notify through it.
    // It is never reset, so a host opens one dialog once, even after that dialog has closed.
    dialog_ = &dialog;
    dialog.opened(*this);
    // A dialog that puts the focus nowhere opens with it on its first tab stop.
    if (focused_ == 0 && !closed_)
        if (const int first = firstTabStop(*this, template_); first != 0)
            moveFocus(first);
    return {};
}

std::string MemoryDialogHost::type(int id, const std::string& text) {
    const ControlState* s = nullptr;
    if (auto why = usable(UserAction::Type, id, s); !why.empty())
        return why;
    // A focus handler that closes the dialog ends the action here; it still counts as done, not as
    // refused.
    if (!takeFocus(id))
        return {};
    if (text.empty()) {
        // Erasing the selected text.
        if (!find(id)->text.empty()) {
            find(id)->text.clear();
            dialog_->textChanged(*this, id);
        }
        return {};
    }
    // The whole text is selected: the first accepted key replaces it, the next ones are added
    // while the length limit allows; a refused key changes nothing.
    bool replaced = false;
    // Each character is filtered alone, so the limit is checked here against the text as the
    // handlers left it. With digits only and at most 2, "a12 3" leaves "12": "a" keeps the old
    // text, "1" replaces it, "2" is added, the space and "3" are refused. The dialog is told
    // twice.
    for (char c : text) {
        if (closed_)
            break;
        const std::string key = filterTyped(find(id)->control, std::string(1, c));
        if (key.empty())
            continue;
        ControlState* state = find(id);
        if (replaced) {
            if (state->control.maxLength > 0 && state->text.size() >= state->control.maxLength)
                continue;
            state->text += key;
        } else {
            state->text = key;
            replaced = true;
        }
        dialog_->textChanged(*this, id);
    }
    return {};
}

// The new check mark is stored before command runs, so the handler reads the state after the
// click. Unlike type and select, a click does not move the focus.
std::string MemoryDialogHost::click(int id) {
    const ControlState* s = nullptr;
    if (auto why = usable(UserAction::Click, id, s); !why.empty())
        return why;
    ControlState* state = find(id);
    switch (state->control.kind) {
        case ControlKind::Button:
            break;
        case ControlKind::CheckBox:
            state->checked = !state->checked;
            break;
        case ControlKind::Radio:
            // Sets the clicked button and clears the others of its group in one pass; clicking one
            // already checked keeps it checked and still sends the command.
            for (auto& [otherId, other] : controls_)
                if (other.control.kind == ControlKind::Radio &&
                    other.control.group == state->control.group)
                    other.checked = otherId == id;
            break;
        default:
            break;
    }
    dialog_->command(*this, id);
    return {};
}

std::string MemoryDialogHost::select(int id, int index) {
    const ControlState* s = nullptr;
    if (auto why = usable(UserAction::Select, id, s, index); !why.empty())
        return why;
    // The click gives the list the focus before it selects the line.
    if (!takeFocus(id))
        return {};
    ControlState* state = find(id);
    // Clearing a list with no line selected finds no line to click.
    if (index == -1 && state->selected == -1)
        return {};
    // Choosing the line that is already selected notifies the dialog again.
    state->selected = index;
    dialog_->selectionChanged(*this, id);
    return {};
}

std::string MemoryDialogHost::toggle(int id, int index) {
    const ControlState* s = nullptr;
    if (auto why = usable(UserAction::Toggle, id, s, index); !why.empty())
        return why;
    if (!takeFocus(id))
        return {};
    ControlState* state = find(id);
    state->itemSelected[index] = !state->itemSelected[index];
    // The toggled line becomes the current one even when its own flag has just been turned off.
    state->selected = index;
    dialog_->selectionChanged(*this, id);
    return {};
}

std::string MemoryDialogHost::listKey(int id, ListKey key, int steps) {
    const ControlState* s = nullptr;
    if (auto why = usable(UserAction::ArrowKey, id, s); !why.empty())
        return why;
    if (steps < 1)
        return "a key is pressed at least once";
    if (!takeFocus(id))
        return {};
    ControlState* state = find(id);
    const bool list = state->control.kind == ControlKind::ListBox;
    const int before = state->selected;
    for (int step = 0; step < steps; ++step) {
        // Read anew at each step, since a drop-down's handler may have changed the lines or the
        // selection.
        const int count = static_cast<int>(state->items.size());
        const int now = state->selected;
        int next = -1;
        // With no line selected, Down picks the first line, Up does so only in a list box, and in
        // a drop-down Up does nothing. Otherwise the arrows stop at either end.
        if (key == ListKey::Home || key == ListKey::End)
            next = key == ListKey::Home ? 0 : count - 1;
        else if (now < 0)
            next = key == ListKey::Down || list ? 0 : -1;
        else
            next = std::clamp(now + (key == ListKey::Down ? 1 : -1), 0, count - 1);
        if (count == 0 || next < 0 || next == now)
            continue;
        state->selected = next;
        if (!list) {
            dialog_->selectionChanged(*this, id);
            if (!isOpen())
                return {};
            state = find(id);
        }
    }
    if (list && state->selected != before)
        dialog_->selectionChanged(*this, id);
    return {};
}

std::string MemoryDialogHost::focusControl(int id) {
    const ControlState* s = nullptr;
    if (auto why = usable(UserAction::Focus, id, s); !why.empty())
        return why;
    moveFocus(id);
    return {};
}

std::string MemoryDialogHost::blur(int id) {
    const ControlState* s = nullptr;
    if (auto why = usable(UserAction::Blur, id, s); !why.empty())
        return why;
    // Focus 0 means no control, so the dialog hears focusLost but no focusGained.
    moveFocus(0);
    return {};
}

std::string MemoryDialogHost::enter() {
    if (!dialog_ || closed_)
        return "the dialog is not open";
    // Having no default button, or a disabled one, is not a refusal: the key is simply without
    // effect.
    if (default_ == 0)
        return {};
    const ControlState* s = find(default_);
    if (!s || !s->enabled)
        return {};
    dialog_->command(*this, default_);
    return {};
}

std::string MemoryDialogHost::escape() {
    if (!dialog_ || closed_)
        return "the dialog is not open";
    dialog_->escape(*this);
    return {};
}

std::string MemoryDialogHost::close() {
    if (!dialog_ || closed_)
        return "the dialog is not open";
    dialog_->closeBox(*this);
    return {};
}

bool MemoryDialogHost::takeFocus(int id) {
    moveFocus(id);
    return !closed_;
}

// focused_ changes before any handler runs, so handlers already see the new focus. Moving to the
// current control does nothing, which spares the dialog repeated notifications.
void MemoryDialogHost::moveFocus(int id) {
    if (id == focused_)
        return;
    const int previous = focused_;
    focused_ = id;
    if (onFocusMoved)
        onFocusMoved(id);
    // Before open the focus can still be placed, but no dialog hears of it.
    if (!dialog_)
        return;
    if (previous != 0)
        dialog_->focusLost(*this, previous);
    // The focusLost handler may have moved the focus elsewhere or closed the dialog; announcing id
    // then would report a focus it no longer has.
    if (id != 0 && focused_ == id && !closed_)
        dialog_->focusGained(*this, id);
}

std::string MemoryDialogHost::text(int id) const {
    const ControlState* s = find(id);
    return s ? s->text : std::string();
}

// The text is stored as given, without the typing filter or length limit. An edit box of an open
// dialog reports it even when unchanged, so a textChanged handler that sets the same box must stop
// its own recursion.
void MemoryDialogHost::setText(int id, const std::string& text) {
    ControlState* s = find(id);
    if (!s)
        return;
    s->text = text;
    if (dialog_ && !closed_ && s->control.kind == ControlKind::Edit)
        dialog_->textChanged(*this, id);
}

bool MemoryDialogHost::checked(int id) const {
    const ControlState* s = find(id);
    return s && s->checked;
}

void MemoryDialogHost::setChecked(int id, bool checked) {
    if (ControlState* s = find(id))
        s->checked = checked;
}

void MemoryDialogHost::enable(int id, bool enabled) {
    if (ControlState* s = find(id))
        s->enabled = enabled;
}

bool MemoryDialogHost::enabled(int id) const {
    const ControlState* s = find(id);
    return s && s->enabled;
}

void MemoryDialogHost::focus(int id, bool selectAll) {
    (void)selectAll;
    // An unknown id leaves the focus where it is.
    if (!find(id))
        return;
    moveFocus(id);
}

void MemoryDialogHost::setDefaultButton(int id) {
    if (id == default_)
        return;
    default_ = id;
    if (onDefaultMoved)
        onDefaultMoved(id);
}

void MemoryDialogHost::listClear(int id) {
    if (ControlState* s = find(id)) {
        s->items.clear();
        s->itemSelected.clear();
        s->selected = -1;
    }
}

int MemoryDialogHost::listAdd(int id, const std::string& text) {
    ControlState* s = find(id);
    if (!s)
        return -1;
    if (s->control.styles & kStyleSorted) {
        // upper_bound places a new line after those that compare equal, so equal lines keep the
        // order they were added in. It relies on the list already being in listLess order.
        const auto at = std::upper_bound(s->items.begin(), s->items.end(), text, listLess);
        return listInsert(id, static_cast<int>(at - s->items.begin()), text);
    }
    return listInsert(id, -1, text);
}

int MemoryDialogHost::listInsert(int id, int index, const std::string& text) {
    ControlState* s = find(id);
    if (!s)
        return -1;
    const int count = static_cast<int>(s->items.size());
    // Any index out of range appends; listAdd passes -1 for this.
    if (index < 0 || index > count)
        index = count;
    s->items.insert(s->items.begin() + index, text);
    s->itemSelected.insert(s->itemSelected.begin() + index, false);
    if (s->selected >= index)
        ++s->selected;
    return index;
}

void MemoryDialogHost::listDelete(int id, int index) {
    ControlState* s = find(id);
    if (!s || index < 0 || index >= static_cast<int>(s->items.size()))
        return;
    s->items.erase(s->items.begin() + index);
    s->itemSelected.erase(s->itemSelected.begin() + index);
    if (s->selected == index)
        s->selected = -1;
    else if (s->selected > index)
        --s->selected;
}

int MemoryDialogHost::listCount(int id) const {
    const ControlState* s = find(id);
    return s ? static_cast<int>(s->items.size()) : 0;
}

std::string MemoryDialogHost::listText(int id, int index) const {
    const ControlState* s = find(id);
    if (!s || index < 0 || index >= static_cast<int>(s->items.size()))
        return {};
    return s->items[index];
}

int MemoryDialogHost::listSelected(int id) const {
    const ControlState* s = find(id);
    return s ? s->selected : -1;
}

// Selects without notifying the dialog, unlike the user's select. An index out of range clears the
// selection, and in a multiple-selection list all other flags are cleared too.
void MemoryDialogHost::listSelect(int id, int index) {
    ControlState* s = find(id);
    if (!s)
        return;
    if (index < -1 || index >= static_cast<int>(s->items.size()))
        index = -1;
    if (multi(*s)) {
        std::fill(s->itemSelected.begin(), s->itemSelected.end(), false);
        if (index >= 0)
            s->itemSelected[index] = true;
    }
    s->selected = index;
}

bool MemoryDialogHost::listIsSelected(int id, int index) const {
    const ControlState* s = find(id);
    if (!s || index < 0 || index >= static_cast<int>(s->items.size()))
        return false;
    return multi(*s) ? s->itemSelected[index] : s->selected == index;
}

void MemoryDialogHost::listSetSelected(int id, int index, bool selected) {
    ControlState* s = find(id);
    if (!s || index < 0 || index >= static_cast<int>(s->items.size()))
        return;
    if (multi(*s))
        s->itemSelected[index] = selected;
    else
        s->selected = selected ? index : (s->selected == index ? -1 : s->selected);
}

MessageAnswer MemoryDialogHost::message(const std::string& text, const std::string& caption,
                                        MessageButtons buttons, MessageAnswer defaultAnswer) {
    return messages_.show(text, caption, buttons, defaultAnswer);
}

// Only records the end, so the handler that called it runs on to its return. A second call
// replaces the result.
void MemoryDialogHost::endDialog(int result) {
    closed_ = true;
    result_ = result;
}

}  // namespace scoralis
