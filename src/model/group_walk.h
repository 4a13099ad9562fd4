#pragma once
// The order a group's contestants are keyed in: placings and questions walk a group letter's
// named contestants by number; reasons walk a reasons group's column of the reasons order in
// speaking order. The by-group dialogs and the network stations propose numbers the same way.

#include <cstdint>
#include <vector>

#include "model/contest_document.h"

namespace scoralis {

// The named contestants whose group letter is `letter`, in ascending number.
std::vector<int32_t> groupLetterMembers(const ContestDocument& doc, char letter);
// A reasons group's column read downwards from slot 0, or from slot 1 when slot 0 is empty, up to
// the first empty slot or the end of the table.
std::vector<int32_t> reasonsColumnWalk(const ReasonsOrder& order, int32_t group);

}  // namespace scoralis
