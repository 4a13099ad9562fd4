/*
 * Builds three reports that list contestants with a zero score. Each sets up a ContestantScoreList
 * with its columns, a listing test and a cell printer, then passes it to writeContestantScoreList.
 * Reasons and questions go through writeZeroScoreList and differ only in title, columns and the
 * score field picked by member pointer; the placing report prints letters and so has its own cell.
 */
#include "reports/zero_reports.h"

#include <algorithm>

#include "reports/contestant_score_list.h"

namespace scoralis {

namespace {

// Listed when the chosen score is 0 in at least one of the columns.
std::function<bool(const ContestantScores&)> zeroIn(const std::vector<int32_t>& columns,
                                                    int32_t ScoreEntry::*score) {
    // Holds the columns by reference, so the vector must outlive the returned function; both
    // callers pass the columns of a list that lives until the report is written. With no columns
    // any_of is false, and nobody passes.
    return [&columns, score](const ContestantScores& scores) {
        return std::any_of(columns.begin(), columns.end(),
                           [&](int32_t c) { return scores.at(c).*score == 0; });
    };
}

void writeZeroScoreList(const ContestDocument& doc, const char* title, std::vector<int32_t> columns,
                        int32_t ScoreEntry::*score, ReportText& report) {
    ContestantScoreList list{title, std::move(columns),
                             5 * static_cast<int64_t>(doc.classes.size()) + 26, nullptr, nullptr};
    // Takes list.columns, not the parameter, which was moved from just above.
    list.listed = zeroIn(list.columns, score);
    list.cell = [score](ReportText& out, const ScoreEntry& entry) {
        out.appendf(" | %2d ", entry.*score);
    };
    writeContestantScoreList(doc, list, report);
}

}  // namespace

void writeZeroScoresReport(const ContestDocument& doc, ReportText& report) {
    ContestantScoreList list{"Zero Scores Report\n\n", allClassColumns(doc),
                             6 * static_cast<int64_t>(doc.classes.size()) + 26, nullptr, nullptr};
    list.listed = zeroIn(list.columns, &ScoreEntry::placingScore);
    list.cell = [](ReportText& out, const ScoreEntry& entry) {
        // A zero shows as -@- in place of the letter; both cells are 6 wide, matching the 6 per
        // class in the list's third value.
        if (entry.placingScore == 0)
            out.append(" | -@-");
        else
            out.appendf(" |  %c ", entry.placingLetter);
    };
    writeContestantScoreList(doc, list, report);
}

void writeZeroReasonsReport(const ContestDocument& doc, ReportText& report) {
    writeZeroScoreList(doc, "Zero Reasons Report\n\n", reasonsClassColumns(doc),
                       &ScoreEntry::reasonsScore, report);
}

void writeZeroQuestionsReport(const ContestDocument& doc, ReportText& report) {
    writeZeroScoreList(doc, "Zero Questions Report\n\n", questionsClassColumns(doc),
                       &ScoreEntry::questionsScore, report);
}

}  // namespace scoralis
