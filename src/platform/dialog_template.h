#pragma once
// A dialog as data: its id, caption and controls with their ids, kinds, labels and styles. The
// hosts build the dialog from it; geometry is each host's own business.

#include <string>
#include <string_view>
#include <vector>

namespace scoralis {

inline constexpr int kIdOk = 1;      // the dialog's OK command
inline constexpr int kIdCancel = 2;  // the dialog's cancel command

enum class ControlKind {
    Label,   // static text
    Edit,    // a text box
    Button,  // a push button
    CheckBox,
    Radio,  // radio buttons of one `group` exclude each other
    ListBox,
    DropDown,  // a drop-down list (no typing)
    GroupBox,  // a frame with a caption
};

// The kind as `scoralis layout` names it: "label", "edit", "button", ...
inline const char* controlKindName(ControlKind kind) {
    switch (kind) {
        case ControlKind::Label:
            return "label";
        case ControlKind::Edit:
            return "edit";
        case ControlKind::Button:
            return "button";
        case ControlKind::CheckBox:
            return "checkbox";
        case ControlKind::Radio:
            return "radio";
        case ControlKind::ListBox:
            return "listbox";
        case ControlKind::DropDown:
            return "dropdown";
        case ControlKind::GroupBox:
            return "groupbox";
    }
    return "?";
}

// A list box or a drop-down: the kinds that hold lines.
inline bool isListKind(ControlKind kind) {
    return kind == ControlKind::ListBox || kind == ControlKind::DropDown;
}

enum ControlStyle : unsigned {
    kStyleNone = 0,
    kStyleDigitsOnly = 1u << 0,   // edit: only the digits 0-9 can be typed
    kStyleUppercase = 1u << 1,    // edit: letters typed become capitals
    kStyleReadOnly = 1u << 2,     // edit: shown, not typed into
    kStyleSorted = 1u << 3,       // list, drop-down: lines kept in case-insensitive order
    kStyleMultiSelect = 1u << 4,  // list: any number of lines selected, toggled one by one
    kStyleDefault = 1u << 5,      // button: the default button when the dialog opens
    kStyleDisabled = 1u << 6,     // disabled when the dialog opens
    kStyleMultiLine = 1u << 7,    // edit: several lines
};

struct ControlTemplate {
    int id = 0;
    ControlKind kind = ControlKind::Label;
    std::string label;  // button, check box, radio, label, group box caption
    unsigned styles = kStyleNone;
    int group = 0;         // radio buttons with the same group exclude each other
    size_t maxLength = 0;  // edit: most characters that can be typed; 0 without limit
    // The name scripts and tests may call the control by ("delete-member"); empty: the label's,
    // see controlName.
    std::string name = {};
};

// A control's name: its own, or else its label in lower case with every run of other
// characters than letters and digits one hyphen ("Total Number per Team (with alternates)" is
// "total-number-per-team-with-alternates"). A template whose labels repeat or are empty names
// those controls itself.
std::string controlName(const ControlTemplate& control);

struct DialogTemplate {
    int id = 0;
    std::string caption;
    std::vector<ControlTemplate> controls;
    // The control called `name` (controlName); nullptr when none is.
    const ControlTemplate* named(std::string_view name) const {
        for (const auto& c : controls)
            if (controlName(c) == name)
                return &c;
        return nullptr;
    }
    const ControlTemplate* control(int id) const {
        for (const auto& c : controls)
            if (c.id == id)
                return &c;
        return nullptr;
    }
};

}  // namespace scoralis
