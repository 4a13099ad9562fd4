/*
 * Derives number reading, list queries and the choice of the first focus from the host's virtual
 * calls and the template, so they follow the same rules over each host.
 */
#include "platform/dialog_host.h"

#include <algorithm>
#include <limits>

namespace scoralis {

std::optional<uint32_t> DialogHost::number(int id) const {
    const std::string value = text(id);
    uint64_t n = 0;
    for (char c : value) {
        if (c < '0' || c > '9')
            return std::nullopt;
        n = n * 10 + static_cast<uint64_t>(c - '0');
        // Tested after each digit, so n fits 32 bits before every multiplication and the 64-bit
        // sum cannot wrap, however long the text. 4294967295 passes, 4294967296 does not.
        if (n > std::numeric_limits<uint32_t>::max())
            return std::nullopt;
    }
    return static_cast<uint32_t>(n);
}

std::vector<int> DialogHost::listSelection(int id) const {
    std::vector<int> selected;
    const int n = listCount(id);
    for (int i = 0; i < n; ++i)
        if (listIsSelected(id, i))
            selected.push_back(i);
    return selected;
}

int DialogHost::listFind(int id, const std::string& text) const {
    const int n = listCount(id);
    for (int i = 0; i < n; ++i)
        if (listText(id, i) == text)
            return i;
    return -1;
}

bool listLess(const std::string& a, const std::string& b) {
    // Taking an unsigned char puts bytes from 0x80 up after ASCII, even where char is signed.
    auto fold = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; };
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [&](char x, char y) { return fold(x) < fold(y); });
}

bool takesTabStop(const ControlTemplate& control) {
    switch (control.kind) {
        case ControlKind::Label:
        case ControlKind::GroupBox:
            return false;
        case ControlKind::Edit:
            return (control.styles & kStyleReadOnly) == 0;
        default:
            return true;
    }
}

int firstTabStop(const DialogHost& host, const DialogTemplate& dialogTemplate) {
    // Whether a control is enabled is asked of the host, not read from the template's styles,
    // because the dialog may have changed it while opening.
    for (const auto& control : dialogTemplate.controls)
        if (takesTabStop(control) && host.enabled(control.id))
            return control.id;
    return 0;
}

}  // namespace scoralis
