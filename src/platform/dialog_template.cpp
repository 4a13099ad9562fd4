/*
 * Gives a control the name it is called by: its own when set, otherwise one built from its label.
 */
#include "platform/dialog_template.h"

namespace scoralis {

std::string controlName(const ControlTemplate& control) {
    if (!control.name.empty())
        return control.name;
    std::string name;
    bool gap = false;
    for (char c : control.label) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        } else if (!letter) {
            // A mnemonic's '&' belongs to no word.
            if (c != '&')
                gap = !name.empty();
            continue;
        }
        // The hyphen waits for the next letter or digit, so "Save &As..." gives "save-as" with
        // none at the end.
        if (gap)
            name += '-';
        gap = false;
        name += c;
    }
    return name;
}

}  // namespace scoralis
