/*
 * Turns import and merge plans into sentences and table rows, without changing a plan or a
 * document. The count functions read only the plan, while the row functions also look up the value
 * now stored in the contest to tell an addition from a change. The rows must therefore be built
 * before the plan is applied: afterwards the stored value is already the new one, and an added C
 * would read "C becomes C".
 */
#include "stations/station_preview_text.h"

#include <algorithm>
#include <map>

#include "file/atomic_file.h"

namespace scoralis {

namespace {

// Zero takes the plural, as in countOf: "0 are already equal", "1 is already equal".
const char* isAre(size_t count) {
    return count == 1 ? "is" : "are";
}

// The value the base holds and the one taken: "C" when added, "D becomes B" when changed.
std::string changeText(ScoreValue kind, int32_t old, int32_t value) {
    if (!isEntered(kind, old))
        return valueText(kind, value);
    return valueText(kind, old) + " becomes " + valueText(kind, value);
}

// "106 Yara Weber, class 1 placing".
std::string scoreWhat(const ContestDocument& doc, int32_t number, int32_t classIndex,
                      ScoreValue value) {
    return std::to_string(number) + " " + contestantName(doc, number) + ", class " +
           std::to_string(classIndex + 1) + " " + scoreValueName(value);
}

}  // namespace

std::string countOf(size_t count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

std::string importPreviewCounts(const std::string& fileName, const ScoreImportPlan& plan) {
    // Tested first, because a file refused as a whole is explained by its reasons, joined with ";
    // ", and not by row counts.
    if (plan.fileRefused) {
        std::string why;
        for (const RefusedRow& row : plan.refused)
            why += (why.empty() ? "" : "; ") + row.reason;
        return fileName + " is refused: " + why + ". Nothing can be stored.";
    }
    std::string text = fileName + ": " + countOf(plan.rowsRead, "row", "rows") + " read";
    // Refused rows block the whole import, so the score counts are left out here: they would
    // promise changes that are not made.
    if (!plan.accepted())
        return text + ", " + countOf(plan.refused.size(), "row", "rows") +
               " refused: nothing can be stored.";
    return text + ": " + countOf(plan.counts.added, "score", "scores") + " would be added, " +
           std::to_string(plan.counts.changed) + " would be changed, " +
           std::to_string(plan.counts.equal) + " " + isAre(plan.counts.equal) + " already equal.";
}

std::string importDoneSummary(const ScoreImportPlan& plan) {
    return countOf(plan.rowsRead, "row", "rows") + " read, " +
           countOf(plan.counts.added, "score", "scores") + " added, " +
           std::to_string(plan.counts.changed) + " changed, " + std::to_string(plan.counts.equal) +
           " already equal";
}

// The headers match by position the three cells that importPreviewRows puts in each row; a new
// column has to be added in both places.
const std::vector<std::string> kImportPreviewHeaders = {"Line", "Outcome", "Details"};

std::vector<PreviewRow> importPreviewRows(const ContestDocument& doc, const ScoreImportPlan& plan) {
    std::vector<PreviewRow> rows;
    if (plan.fileRefused)
        return rows;
    rows.reserve(plan.refused.size() + plan.changes.size());
    // Both lists are in line order; a refused row comes before the changes of a later line.
    size_t r = 0, c = 0;
    while (r < plan.refused.size() || c < plan.changes.size()) {
        const bool refusedFirst =
            c == plan.changes.size() ||
            (r < plan.refused.size() && plan.refused[r].line <= plan.changeLines[c]);
        if (refusedFirst) {
            const RefusedRow& row = plan.refused[r++];
            rows.push_back({std::to_string(row.line), "refused", row.reason});
            continue;
        }
        // changeLines runs parallel to changes, so one index serves both; several changes may
        // carry the same line number.
        const ScoreChange& change = plan.changes[c];
        const int32_t old =
            storedValue(scoreOf(doc, change.number, change.classIndex), change.value);
        rows.push_back({std::to_string(plan.changeLines[c]),
                        isEntered(change.value, old) ? "would be changed" : "would be added",
                        scoreWhat(doc, change.number, change.classIndex, change.value) + ": " +
                            changeText(change.value, old, change.newValue)});
        ++c;
    }
    return rows;
}

std::string mergePreviewCounts(size_t stations, const MergePlan& plan) {
    // Cannot go below zero in a plan from planMerge, which adds every unresolved conflict to
    // conflicts too.
    const size_t settled = plan.conflicts.size() - plan.unresolved;
    std::string text = countOf(stations, "station file", "station files") + ": " +
                       countOf(plan.counts.added, "score", "scores") + " would be added, " +
                       std::to_string(plan.counts.changed) + " would be changed, " +
                       std::to_string(plan.counts.equal) + " " + isAre(plan.counts.equal) +
                       " already equal, " +
                       countOf(plan.conflicts.size(), "conflict", "conflicts") + " (" +
                       std::to_string(settled) + " settled by the preferred file).";
    if (!plan.accepted())
        text += " Nothing can be merged until the preferred file settles every conflict.";
    return text;
}

std::string mergeDoneSummary(size_t stations, const MergePlan& plan) {
    return countOf(stations, "station file", "station files") + " merged, " +
           countOf(plan.counts.added, "score", "scores") + " added, " +
           std::to_string(plan.counts.changed) + " changed, " + std::to_string(plan.counts.equal) +
           " already equal, " + countOf(plan.conflicts.size(), "conflict", "conflicts") + " (" +
           std::to_string(plan.conflicts.size() - plan.unresolved) +
           " settled by the preferred file)";
}

std::string mergeRefusedCounts(size_t refused) {
    return countOf(refused, "station file", "station files") +
           (refused == 1 ? " refused: its setup differs from this contest's or it cannot be read."
                         : " refused: their setup differs from this contest's or they cannot be "
                           "read.") +
           " Nothing can be merged.";
}

const std::vector<std::string> kMergePreviewHeaders = {"Outcome", "File", "Score", "Value"};

// names must run parallel to files, since held.file and from index both. Rows for all conflicts
// come first, then the changes; a settled conflict whose taken value differs from the base's
// appears in both groups.
std::vector<PreviewRow> mergePreviewRows(const std::vector<MergeFile>& files,
                                         const std::vector<std::string>& names,
                                         const MergePlan& plan, std::optional<size_t> preferred) {
    std::vector<PreviewRow> rows;
    if (files.empty())
        return rows;
    const ContestDocument& base = *files[0].document;
    for (const MergeConflict& conflict : plan.conflicts) {
        for (size_t i = 0; i < conflict.held.size(); ++i) {
            const auto& held = conflict.held[i];
            std::string value = valueText(conflict.value, held.value);
            // A conflict is resolved only when the preferred file entered a value, so a settled
            // conflict has one line marked as taken.
            if (conflict.resolved && preferred && held.file == *preferred)
                value += " (taken)";
            // Lines after the first leave outcome and score blank, so that the files of one
            // conflict read as a group.
            if (i > 0) {
                rows.push_back({"", names[held.file], "", value});
                continue;
            }
            rows.push_back({conflict.resolved ? "conflict, settled" : "conflict", names[held.file],
                            scoreWhat(base, conflict.number, conflict.classIndex, conflict.value),
                            value});
        }
    }
    for (const ScoreChange& change : plan.changes) {
        const int32_t old =
            storedValue(scoreOf(base, change.number, change.classIndex), change.value);
        // The station the value comes from: the preferred one where it holds it, else the first.
        size_t from = 0;
        // Starts at 1 because a planned change differs from the base's value, which also lets 0
        // mean that no station is found yet. If stations 1, 2 and 3 all hold the new value and 3
        // is preferred, from becomes 1, stays 1 at station 2 and ends at 3. Without a preferred
        // file it stays 1.
        for (size_t f = 1; f < files.size(); ++f) {
            const int32_t held = storedValue(
                scoreOf(*files[f].document, change.number, change.classIndex), change.value);
            if (held == change.newValue && (from == 0 || (preferred && f == *preferred)))
                from = f;
        }
        rows.push_back({isEntered(change.value, old) ? "would be changed" : "would be added",
                        names[from],
                        scoreWhat(base, change.number, change.classIndex, change.value),
                        changeText(change.value, old, change.newValue)});
    }
    return rows;
}

// The reason goes in the Score column and Value stays empty, which keeps the four cells that
// kMergePreviewHeaders names.
PreviewRow mergeRefusedRow(const std::string& name, const std::string& why) {
    return {"refused", name, why, ""};
}

// Counts every base name before choosing any, so that the first of two equal names gets its full
// path as well. For /a/s.scl, /b/s.scl and /b/t.scl the result is /a/s.scl, /b/s.scl and t.scl.
// The order of paths is kept, so indexes still match.
std::vector<std::string> shownFileNames(const std::vector<std::string>& paths) {
    std::map<std::string, size_t> uses;
    for (const std::string& path : paths)
        ++uses[baseNameOf(path)];
    std::vector<std::string> names;
    names.reserve(paths.size());
    for (const std::string& path : paths) {
        const std::string name = baseNameOf(path);
        names.push_back(uses[name] > 1 ? path : name);
    }
    return names;
}

}  // namespace scoralis
