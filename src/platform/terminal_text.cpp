/*
 * Rewrites text byte by byte so that control characters show up as printable escapes.
 */
#include "platform/terminal_text.h"

#include <cstdio>

namespace scoralis {

std::string visibleControls(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // Unsigned, so that UTF-8 bytes from 0x80 up do not compare as negative and fall under the
        // 0x20 test.
        const auto c = static_cast<unsigned char>(text[i]);
        char escape[8];
        if (c == '\n' || c == '\t') {
            // Line breaks and tabs lay messages out and do nothing else to a terminal.
            out += static_cast<char>(c);
        } else if (c == '\r') {
            out += "\\r";
        } else if (c < 0x20 || c == 0x7f) {
            std::snprintf(escape, sizeof escape, "\\x%02X", c);
            out += escape;
        } else if (c == 0xc2 && i + 1 < text.size() &&
                   static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                   static_cast<unsigned char>(text[i + 1]) <= 0x9f) {
            std::snprintf(escape, sizeof escape, "\\u%04X", static_cast<unsigned char>(text[++i]));
            out += escape;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

}  // namespace scoralis
