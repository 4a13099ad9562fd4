#pragma once
// How large a contest may grow: the reader refuses a file beyond these, and the dialogs refuse
// the change that would go beyond them, so that every contest the program builds opens again.

#include <cstddef>
#include <cstdint>
#include <string>

#include "model/contest_document.h"

namespace scoralis {

// The group reports print a cell for every number from startNum to the highest contestant, so
// numbers may spread this far above startNum (a file may add 4 per byte of its own).
inline constexpr int64_t kWidestNumberSpan = 4'000'000;

// Scoring categories: far beyond any contest, far below what would exhaust memory.
inline constexpr size_t kMostCategories = 1000;

// Classes: the rounds and team reports print a line per class for every class or team.
inline constexpr size_t kMostClasses = 2000;

// Whether a contestant numbered `number` keeps the contest's numbers within kWidestNumberSpan.
inline bool numberWithinSpan(const ContestSettings& settings, int64_t number) {
    return number - settings.startNum <= kWidestNumberSpan;
}

// The dialogs' refusal of a number beyond kWidestNumberSpan.
std::string numberTooFarMessage(int64_t number, int32_t startNum);

}  // namespace scoralis
