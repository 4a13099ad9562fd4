#pragma once
// Whether a data-entry station's copy of the contest still has the setup of the base file.

#include <optional>
#include <string>

#include "model/contest_document.h"

namespace scoralis {

// How a difference is worded: the batch tool names a setting by its key in the contest file and
// calls the first file "base"; the desktop names the setting as Setup Contest shows it and the
// base "this contest".
enum class SetupWording { FileKeys, Words };

// The first way the station's setup differs from the base's, worded for the user ("class 3
// official placing is C, base has D"); nothing when settings, categories, classes, teams,
// contestants and the reasons order are all the same. Scores are not compared.
std::optional<std::string> firstSetupDifference(const ContestDocument& base,
                                                const ContestDocument& station,
                                                SetupWording wording = SetupWording::FileKeys);

}  // namespace scoralis
