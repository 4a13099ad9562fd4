#pragma once
// Text is held as Windows-1252 bytes; these convert at the toolkit boundary.

#include <optional>
#include <string>
#include <string_view>

namespace scoralis {

std::string windows1252ToUtf8(std::string_view bytes);
// Characters without a Windows-1252 byte become '?'; malformed UTF-8 bytes too.
std::string utf8ToWindows1252(std::string_view utf8);

// True when the bytes are well-formed UTF-8 (no overlong forms, surrogates or values past U+10FFFF).
bool isUtf8(std::string_view bytes);

// UTF-8 as Windows-1252 bytes, for text brought in from other programs, which must never be
// changed silently: nothing when the text is not UTF-8 or holds a character without a byte in the
// code page. `unheld` then receives that character (0 for malformed UTF-8).
std::optional<std::string> utf8ToWindows1252Exactly(std::string_view utf8,
                                                    char32_t* unheld = nullptr);

}  // namespace scoralis
