#pragma once
// Whether a data-entry station's copy of the contest still has the setup of the base file.

#include <optional>
#include <string>

#include "model/contest_document.h"

namespace scoralis {

// The first way the station's setup differs from the base's, worded for the user ("class 3
// official placing is C, base has D"); nothing when settings, categories, classes, teams,
// contestants and the reasons order are all the same. Scores are not compared.
std::optional<std::string> firstSetupDifference(const ContestDocument& base,
                                                const ContestDocument& station);

}  // namespace scoralis
