#pragma once
// A small contest for the import and merge tests: four classes (one with reasons, one with
// questions, one whose name needs quoting and a character beyond ASCII), three named
// contestants and a vacant slot, and two scores already entered.

#include "model/contest_document.h"

namespace scoralis::testing {

ContestDocument smallStationContest();

}  // namespace scoralis::testing
