#pragma once
// Text is held as Windows-1252 bytes; these convert at the toolkit boundary.

#include <string>
#include <string_view>

namespace scoralis {

std::string windows1252ToUtf8(std::string_view bytes);
// Characters without a Windows-1252 byte become '?'; malformed UTF-8 bytes too.
std::string utf8ToWindows1252(std::string_view utf8);

}  // namespace scoralis
