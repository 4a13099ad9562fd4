#pragma once
// What a results report sums, and which tie-breaking rule orders it.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace scoralis {

enum class ReportKind : int32_t { Overall = 0, Placings = 1, Reasons = 2, Questions = 3 };

// Class indexes in ascending order: every class from the menu, the selection of the Custom
// Report otherwise.
using ChosenClasses = std::vector<int32_t>;

struct ContestDocument;

// Every class index in order, as the menu reports pass them.
ChosenClasses everyClassIndex(const ContestDocument& doc);

// "Overall", "Placings", "Reasons" or "Questions", as the headings print it.
const char* reportKindName(ReportKind kind);

enum class TieRule {
    OverallTieRule,   // score, reasonsTotal, lower reasonsPlacings
    CategoryTieRule,  // score, chosenReasons, reasonsTotal, overallTotal
    ReasonsTieRule,   // score, lower reasonsPlacings, overallTotal
};

// Reasons and Questions always rank by the reasons rule; Overall and Placings by the overall rule
// when the chosen list holds at least as many entries as the contest has classes, else by the
// category rule.
TieRule tieRuleFor(ReportKind kind, size_t chosenCount, size_t classCount);

// flags[c] is 1 when class c is chosen; indexes outside 0..classCount-1 are dropped.
std::vector<char> chosenClassFlags(const ChosenClasses& chosenClasses, size_t classCount);

// Sums of scores wrap as 32-bit integers do, without undefined behaviour on absurd file values.
inline void addScore(int32_t& sum, int32_t value) {
    sum = static_cast<int32_t>(static_cast<uint32_t>(sum) + static_cast<uint32_t>(value));
}

// The integer part of count / 100.0 * total, kept within 32 bits.
int32_t percentCount(int32_t count, int64_t total);

}  // namespace scoralis
