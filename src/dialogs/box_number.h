#pragma once
// Reading a number box of a setup dialog into a signed 32-bit setting.

#include <cstdint>
#include <optional>

#include "model/number_text.h"
#include "platform/dialog_host.h"

namespace scoralis {

// The box's text read by parseBoxNumber.
std::optional<int32_t> boxNumber(const DialogHost& host, int id);

}  // namespace scoralis
