#pragma once
// Modal message boxes, as the core asks for them. The desktop shell shows real ones; the tests and
// the batch tool answer them.

#include <string>

namespace scoralis {

// SaveDontSaveCancel: the unsaved-changes question, "Save", "Don't Save" and "Cancel";
// ReloadSaveAsCancel: a contest file changed behind the window, "Reload", "Save As" and "Cancel".
enum class MessageButtons { Ok, OkCancel, YesNo, SaveDontSaveCancel, ReloadSaveAsCancel };
enum class MessageAnswer { Ok, Cancel, Yes, No, Save, DontSave, Reload, SaveAs };

class MessageBoxes {
  public:
    virtual ~MessageBoxes() = default;
    // Shows text under caption with the given buttons; returns the button pressed.
    virtual MessageAnswer show(const std::string& text, const std::string& caption,
                               MessageButtons buttons = MessageButtons::Ok,
                               MessageAnswer defaultAnswer = MessageAnswer::Ok) = 0;
};

}  // namespace scoralis
