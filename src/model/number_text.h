#pragma once
// Reading a typed whole number into a signed 32-bit value, as a setup box or an imported cell
// gives it.

#include <cstdint>
#include <optional>
#include <string>

namespace scoralis {

// The text as a whole number: empty reads 0. A box lets the user type digits only, but it may show
// a negative value read from a file, so a leading '-' is taken. Nothing when the text is not a
// number or lies outside the signed 32-bit range: such a value is refused rather than wrapped.
std::optional<int32_t> parseBoxNumber(const std::string& text);

}  // namespace scoralis
