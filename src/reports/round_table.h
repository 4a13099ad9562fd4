#pragma once
// The rotation of groups through classes: in round r group x (A = 0) judges class (r + x) mod N.
// Computed afresh from the document whenever a report or dialog needs it, never stored.

#include <cstdint>

#include "model/contest_document.h"

namespace scoralis {

// N classes by N rounds. Each cell is derived on demand rather than stored, so a contest with
// very many classes costs nothing to build. Class indexes, rounds and groups are 0-based.
struct RoundTable {
    int32_t classCount = 0;  // N: the rows (classes) and the columns (rounds)
    int32_t groupCount = 0;  // the groups handed out each round, at most 26

    // The letter of the group that judges the class in the round, ' ' when none does. With more
    // groups than classes a class would meet two groups in one round; it keeps the first.
    char letterAt(int32_t classIndex, int32_t round) const;
    // The class the group (0 = 'A') judges in the round; -1 when it judges none (a group beyond
    // the groups handed out, or one that lost its class to an earlier group).
    int32_t classOf(int32_t group, int32_t round) const;
    // The first round whose cell for the class holds the group's letter; -1 when there is none.
    int32_t roundOf(int32_t group, int32_t classIndex) const;
};

RoundTable buildRoundTable(const ContestDocument& doc);

}  // namespace scoralis
