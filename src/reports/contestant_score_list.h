#pragma once
// The frame of the contestant lists that check one kind of score: a heading of class numbers, a
// rule, then one line per listed contestant in number order with a rule after every fifth.

#include <cstdint>
#include <functional>
#include <vector>

#include "model/contest_document.h"
#include "model/report_text.h"
#include "reports/verification_grid.h"

namespace scoralis {

struct ContestantScoreList {
    const char* title;
    std::vector<int32_t> columns;  // class indexes
    int64_t ruleLength;
    // Whether a named contestant is listed at all.
    std::function<bool(const ContestantScores&)> listed;
    // Appends the six-character cell of one column.
    std::function<void(ReportText&, const ScoreEntry&)> cell;
};

void writeContestantScoreList(const ContestDocument& doc, const ContestantScoreList& list,
                              ReportText& report);

}  // namespace scoralis
