#include "reports/round_table.h"

#include <algorithm>

namespace scoralis {

namespace {

// The remainder in 0 .. n-1 whatever the sign of value.
int32_t wrap(int64_t value, int32_t n) {
    const int64_t r = value % n;
    return static_cast<int32_t>(r < 0 ? r + n : r);
}

}  // namespace

RoundTable buildRoundTable(const ContestDocument& doc) {
    RoundTable table;
    table.classCount = static_cast<int32_t>(doc.classes.size());
    table.groupCount = std::clamp(doc.settings.numGroups, 0, 26);
    return table;
}

// Round r hands the letters out to the classes r, r+1, ... wrapping round, so the first letter a
// class receives is the one counted (class - r) mod N from A; later letters (only with more groups
// than classes) would land on a class that already has one.
char RoundTable::letterAt(int32_t classIndex, int32_t round) const {
    if (classIndex < 0 || classIndex >= classCount || round < 0 || round >= classCount)
        return ' ';
    const int32_t group = wrap(int64_t{classIndex} - round, classCount);
    return group < groupCount ? static_cast<char>('A' + group) : ' ';
}

int32_t RoundTable::classOf(int32_t group, int32_t round) const {
    if (group < 0 || group >= groupCount || group >= classCount)
        return -1;
    if (round < 0 || round >= classCount)
        return -1;
    return wrap(int64_t{round} + group, classCount);
}

int32_t RoundTable::roundOf(int32_t group, int32_t classIndex) const {
    if (group < 0 || group >= groupCount || group >= classCount)
        return -1;
    if (classIndex < 0 || classIndex >= classCount)
        return -1;
    return wrap(int64_t{classIndex} - group, classCount);
}

}  // namespace scoralis
