#pragma once
// What a results report sums, and which tie-breaking rule orders it.

#include <cstddef>
#include <cstdint>

namespace scoralis {

enum class ReportKind : int32_t { Overall = 0, Placings = 1, Reasons = 2, Questions = 3 };

// "Overall", "Placings", "Reasons" or "Questions", as the headings print it.
const char* reportKindName(ReportKind kind);

enum class TieRule {
    Overall,   // OverallTieRule: score, reasonsTotal, lower reasonsPlacings
    Category,  // CategoryTieRule: score, chosenReasons, reasonsTotal, overallTotal
    Reasons,   // ReasonsTieRule: score, lower reasonsPlacings, overallTotal
};

// Reasons and Questions always rank by the reasons rule; Overall and Placings by the overall rule
// when the chosen list holds at least as many entries as the contest has classes, else by the
// category rule.
TieRule tieRuleFor(ReportKind kind, size_t chosenCount, size_t classCount);

// Sums of scores wrap as 32-bit integers do, without undefined behaviour on absurd file values.
inline void addScore(int32_t& sum, int32_t value) {
    sum = static_cast<int32_t>(static_cast<uint32_t>(sum) + static_cast<uint32_t>(value));
}

// The integer part of count / 100.0 * total, kept within 32 bits.
int32_t percentCount(int32_t count, int64_t total);

}  // namespace scoralis
