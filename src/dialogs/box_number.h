#pragma once
// Reading a number box of a setup dialog into a signed 32-bit setting.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/dialog_host.h"

namespace scoralis {

// The box's text as a whole number: empty reads 0. The user can type digits only, but the dialog
// itself may have shown a negative value read from a file, so a leading '-' is taken. Nothing when
// the text is not a number or lies outside the signed 32-bit range: such a value is refused rather
// than wrapped.
std::optional<int32_t> boxNumber(const DialogHost& host, int id);
std::optional<int32_t> parseBoxNumber(const std::string& text);

}  // namespace scoralis
