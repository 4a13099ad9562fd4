#pragma once
// Small contests for the reasons tests: teams of numbered members from 101 on, some slots vacant,
// classes with or without reasons, the reasons order reset to its full size.

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "model/contest_document.h"

namespace scoralis::testing {

// One class per flag, named "Class 1", "Class 2", ...; true gives it reasons. Vacant numbers are
// team slots without a name.
ContestDocument reasonsContest(int32_t teams, int32_t perTeam, int32_t groups,
                               const std::vector<bool>& reasonsFlags,
                               const std::set<int32_t>& vacant = {});

// Places a contestant by hand, table and places together.
void placeContestant(ContestDocument& doc, int32_t number, int32_t group, int32_t slot);

}  // namespace scoralis::testing
