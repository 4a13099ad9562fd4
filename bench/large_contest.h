#pragma once
// Large, realistic contests for the benchmarks: teams with alternates and vacant slots, a few
// individuals on no team, placings clustered near the official ones, reasons 30-50, questions,
// and a reasons order made by the program's own generation.

#include <cstdint>

#include "model/contest_document.h"

namespace scoralis::bench {

struct LargeContestShape {
    int teams = 150;
    int membersPerTeam = 4;
    int alternates = 0;
    int classes = 12;
    int categories = 3;
    int reasonsClasses = 3;
    int questionsClasses = 2;
    int reasonsGroups = 4;
    int individuals = 6;
    uint32_t seed = 1;
};

ContestDocument makeLargeContest(const LargeContestShape& shape);

}  // namespace scoralis::bench
