#pragma once
// Scores brought in from a CSV file (optical mark scanners, online forms, another program's
// export): every row checked as the score-entry dialogs check a keyed score, all or nothing.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "model/contest_document.h"
#include "stations/score_change.h"

namespace scoralis {

struct RefusedRow {
    size_t line = 0;  // the CSV line the row starts on, from 1
    std::string reason;
};

struct ScoreImportPlan {
    size_t rowsRead = 0;
    ScoreCounts counts;
    std::vector<RefusedRow> refused;  // in line order; nothing may be stored while any is here
    std::vector<ScoreChange> changes;
    std::vector<size_t> changeLines;  // the line of each change, beside `changes`
    // The header row lacks a column every row needs: `refused` holds what it lacks, and no row
    // was read. The whole file is refused, not its rows one by one.
    bool fileRefused = false;
    bool accepted() const { return refused.empty(); }
};

// The batch tool's word after a value that differs from one entered: its option that changes it.
extern const char* const kReplaceOptionHint;  // " (--replace changes it)"

// Checks every row of the CSV bytes against the contest. With `replace`, a value that differs from
// one already entered is changed; without it such a row is refused, its reason ending in
// `replaceHint`.
ScoreImportPlan planScoreImport(const ContestDocument& doc, std::string_view csv, bool replace,
                                std::string_view replaceHint = kReplaceOptionHint);

// Stores the plan's changes as the score-entry dialogs store them; stores nothing when any row
// was refused. True when stored.
bool applyScoreImport(ContestDocument& doc, const ScoreImportPlan& plan);

// "12 rows read, 30 scores added, 2 changed, 4 already equal".
std::string importSummary(const ScoreImportPlan& plan);

}  // namespace scoralis
