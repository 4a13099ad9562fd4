#pragma once
// A user at the real widgets of a Qt dialog: keys typed with QTest into the box, mouse clicks on
// buttons and list lines, Enter and Escape pressed on the focused widget, the close box. What a
// control shows is read back from its widget through the host.

#include "app/qt_dialog_host.h"
#include "platform/action_refusals.h"
#include "platform/dialog_actions.h"

namespace scoralis {

class QtDialogActions : public DialogActions {
  public:
    explicit QtDialogActions(QtDialogHost& host) : host_(host) {}

    std::string type(int id, const std::string& text) override;
    std::string click(int id) override;
    std::string select(int id, int index) override;
    std::string toggle(int id, int index) override;
    std::string listKey(int id, ListKey key, int steps = 1) override;
    std::string focusControl(int id) override;
    std::string blur(int id) override;
    std::string enter() override;
    std::string escape() override;
    std::string close() override;
    bool closed() const override { return host_.isClosed(); }
    std::optional<int> controlNamed(const std::string& name) const override {
        const ControlTemplate* control = host_.dialogTemplate().named(name);
        return control ? std::optional<int>(control->id) : std::nullopt;
    }
    std::optional<ControlState> look(int id) const override;

  private:
    // Why the control cannot be worked, as the in-memory host words it; empty when it can.
    std::string usable(UserAction action, int id, int index = 0) const;
    // The control takes the focus as a click or a key would give it; false when a focus handler
    // closed the dialog.
    bool takeFocus(int id, Qt::FocusReason reason);
    void clickLine(int id, int index);
    void pressKey(int key);

    QtDialogHost& host_;
};

}  // namespace scoralis
