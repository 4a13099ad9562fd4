/*
 * Fills a ContestantScoreList with the questions columns, a test that turns nobody away and a cell
 * that prints the questions score, then hands it to writeContestantScoreList.
 */
#include "reports/verify_questions_report.h"

#include "reports/contestant_score_list.h"

namespace scoralis {

void writeVerifyQuestionsReport(const ContestDocument& doc, ReportText& report) {
    // The third value counts all classes, not only the questions columns: 10 classes give 76.
    ContestantScoreList list{"Verify Questions Scores Report\n\n", questionsClassColumns(doc),
                             5 * static_cast<int64_t>(doc.classes.size()) + 26, nullptr, nullptr};
    list.listed = [](const ContestantScores&) { return true; };
    list.cell = [](ReportText& out, const ScoreEntry& entry) {
        out.appendf(" | %2d ", entry.questionsScore);
    };
    writeContestantScoreList(doc, list, report);
}

}  // namespace scoralis
