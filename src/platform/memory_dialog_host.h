#pragma once
// A dialog host without a window: control states held in memory, user actions played by calls.
// The unit tests drive dialogs through it, and the batch tool's script host builds on it. It
// keeps the control styles (digits only, capitals, sorted lists, multi-selection) as a real
// host does.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/action_refusals.h"
#include "platform/dialog_actions.h"
#include "platform/dialog_host.h"
#include "platform/dialog_template.h"

namespace scoralis {

class MemoryDialogHost : public DialogHost, public DialogActions {
  public:
    // Message boxes go to `messages`, which answers them.
    MemoryDialogHost(const DialogTemplate& dialogTemplate, MessageBoxes& messages);

    // Observers for the script host's log: called whenever the focus or the default button
    // moves, and when the dialog closes.
    std::function<void(int id)> onFocusMoved;
    std::function<void(int id)> onDefaultMoved;

    // User actions. Each returns an empty string when done, or why it could not be done (no such
    // control, a disabled control, the wrong kind, the dialog already closed).
    std::string open(Dialog& dialog);
    // DialogActions. type plays the keys one by one on the selected text: a refused key changes
    // nothing, the first accepted one replaces the text, each accepted key tells the dialog.
    std::string type(int id, const std::string& text) override;
    std::string click(int id) override;
    // A click on a line: the list takes the focus, then the line is selected (-1 clears). A
    // multiple-selection list takes toggle instead.
    std::string select(int id, int index) override;
    std::string toggle(int id, int index) override;
    std::string listKey(int id, ListKey key, int steps = 1) override;
    std::string focusControl(int id) override;
    std::string blur(int id) override;
    std::string enter() override;
    std::string escape() override;
    std::string close() override;
    bool closed() const override { return closed_; }
    std::optional<ControlState> look(int id) const override;

    bool isOpen() const { return dialog_ != nullptr && !closed_; }
    int result() const { return result_; }
    const DialogTemplate& dialogTemplate() const { return template_; }
    std::optional<int> controlNamed(const std::string& name) const override {
        const ControlTemplate* control = template_.named(name);
        return control ? std::optional<int>(control->id) : std::nullopt;
    }
    const ControlState* state(int id) const;

    // DialogHost
    std::string text(int id) const override;
    void setText(int id, const std::string& text) override;
    bool checked(int id) const override;
    void setChecked(int id, bool checked) override;
    void enable(int id, bool enabled) override;
    bool enabled(int id) const override;
    void focus(int id, bool selectAll = false) override;
    int focused() const override { return focused_; }
    void setDefaultButton(int id) override;
    int defaultButton() const override { return default_; }
    void listClear(int id) override;
    int listAdd(int id, const std::string& text) override;
    int listInsert(int id, int index, const std::string& text) override;
    void listDelete(int id, int index) override;
    int listCount(int id) const override;
    std::string listText(int id, int index) const override;
    int listSelected(int id) const override;
    void listSelect(int id, int index) override;
    bool listIsSelected(int id, int index) const override;
    void listSetSelected(int id, int index, bool selected) override;
    MessageAnswer message(const std::string& text, const std::string& caption,
                          MessageButtons buttons, MessageAnswer defaultAnswer) override;
    void endDialog(int result) override;

    // What typing text into a box of these styles leaves in it: tabs, and line breaks in a
    // one-line box, are dropped; then digits only, capitals and the length limit apply.
    static std::string filterTyped(const ControlTemplate& control, const std::string& text);

  private:
    ControlState* find(int id);
    const ControlState* find(int id) const;
    std::string usable(UserAction action, int id, const ControlState*& state, int index = 0) const;
    void moveFocus(int id);
    // The action's click or key gives the control the focus first; false when a focus handler
    // closed the dialog.
    bool takeFocus(int id);

    DialogTemplate template_;
    MessageBoxes& messages_;
    std::map<int, ControlState> controls_;
    Dialog* dialog_ = nullptr;
    int focused_ = 0;
    int default_ = 0;
    bool closed_ = false;
    int result_ = 0;
};

}  // namespace scoralis
