/*
 * Decides how many tie-breaking values a ranked line shows and which ones. chooseTieColumns
 * compares the record with both neighbours through sharedKeys, takes the closer match as the count
 * and fills the values in the order of the rule.
 */
#include "results/tie_columns.h"

namespace scoralis {

namespace {

// How many leading keys of the rule's comparison order a and b share (score first).
int sharedKeys(TieRule rule, const TieKeys& a, const TieKeys& b) {
    // A different score ends the comparison at once, so no column is shown for that neighbour.
    if (a.score != b.score)
        return 0;
    switch (rule) {
        case TieRule::OverallTieRule:
            return a.reasonsTotal == b.reasonsTotal ? 2 : 1;
        case TieRule::CategoryTieRule:
            if (a.chosenReasons != b.chosenReasons)
                return 1;
            return a.reasonsTotal == b.reasonsTotal ? 3 : 2;
        case TieRule::ReasonsTieRule:
            return a.reasonsPlacings == b.reasonsPlacings ? 2 : 1;
    }
    return 0;
}

}  // namespace

TieColumns chooseTieColumns(TieRule rule, const TieKeys& current, int32_t overallTotal,
                            const TieKeys& previous, const TieKeys& next) {
    const int withNext = sharedKeys(rule, current, next);
    const int withPrevious = sharedKeys(rule, current, previous);
    TieColumns columns;
    // The score is not among the values, so the last column shown is the key that comes after the
    // shared ones. Under the overall rule, sharing the score with the previous record gives 1, and
    // sharing score and reasonsTotal with the next gives 2. The line then shows reasonsTotal and
    // reasonsPlacings.
    columns.count = withNext > withPrevious ? withNext : withPrevious;
    switch (rule) {
        case TieRule::OverallTieRule:
            columns.values = {current.reasonsTotal, current.reasonsPlacings, 0};
            break;
        case TieRule::CategoryTieRule:
            columns.values = {current.chosenReasons, current.reasonsTotal, overallTotal};
            break;
        case TieRule::ReasonsTieRule:
            columns.values = {current.reasonsPlacings, overallTotal, 0};
            break;
    }
    return columns;
}

}  // namespace scoralis
