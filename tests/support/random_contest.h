#pragma once
// Random but well-formed contests for property tests: every value is one the program can hold,
// including the awkward ones (vacant slots, unentered scores, entries past the last class,
// contestants on no team, names with blanks and high bytes).

#include <cstdint>

#include "model/contest_document.h"

namespace scoralis::testing {

ContestDocument randomContest(uint32_t seed);

}  // namespace scoralis::testing
