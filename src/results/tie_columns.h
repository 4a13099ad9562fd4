#pragma once
// Which tie-breaker columns a results line shows: the keys on which it equals the line before or
// the record after it in the ranking.

#include <array>
#include <cstdint>

#include "results/report_kind.h"

namespace scoralis {

// The compared keys of a ranked record (individual or team).
struct TieKeys {
    int32_t score = 0;
    int32_t reasonsTotal = 0;
    int32_t reasonsPlacings = 0;
    int32_t chosenReasons = 0;
};

struct TieColumns {
    int count = 0;  // 0 to 3
    std::array<int32_t, 3> values{};
};

// `overallTotal` is printed by some rules but never compared.
TieColumns chooseTieColumns(TieRule rule, const TieKeys& current, int32_t overallTotal,
                            const TieKeys& previous, const TieKeys& next);

}  // namespace scoralis
