/*
 * Builds small contests in memory: contestWithClasses makes the document, and the other helpers
 * fill it. Classes must exist before a scored contestant is added, because addContestant stores
 * one entry for each class present at that moment.
 */
#include "results_test_contest.h"

namespace scoralis::testing {

ContestDocument contestWithClasses(const std::vector<ClassShape>& classes) {
    ContestDocument doc;
    resetToDefaults(doc, "April 18, 2026");
    doc.categories = {"Beef", "Swine"};
    for (size_t i = 0; i < classes.size(); ++i) {
        ContestClass c;
        c.name = "Class " + std::to_string(i + 1);
        c.hasReasons = classes[i].hasReasons;
        c.hasQuestions = classes[i].hasQuestions;
        c.category = classes[i].category;
        doc.classes.push_back(c);
    }
    return doc;
}

void addContestant(ContestDocument& doc, int32_t number, const std::string& name, bool scored) {
    Contestant c;
    c.number = number;
    c.name = name;
    // The letter is worked out from the current settings, so a test that changes them should do so
    // first.
    c.group = groupLetterOf(doc.settings, number);
    doc.contestants[number] = c;
    if (scored)
        for (size_t k = 0; k < doc.classes.size(); ++k)
            storeScore(doc, number, static_cast<int32_t>(k));
}

void setScores(ContestDocument& doc, int32_t number, int32_t classIndex, int32_t placing,
               int32_t reasons, int32_t questions) {
    // Neither the contestant nor the class index is checked here, which lets tests store stray
    // entries, such as index 5 in a two-class contest. A repeated call overwrites all three
    // scores, with omitted ones going to 0.
    ScoreEntry& e = storeScore(doc, number, classIndex);
    e.placingLetter = 'A';
    e.placingScore = placing;
    e.reasonsScore = reasons;
    e.questionsScore = questions;
}

void addTeam(ContestDocument& doc, const std::string& name, const std::string& coach,
             const std::vector<int32_t>& members) {
    Team t;
    t.name = name;
    t.coach = coach;
    t.members = members;
    // Teams are keyed by name, so a second team of the same name replaces the first.
    doc.teams[name] = t;
}

}  // namespace scoralis::testing
