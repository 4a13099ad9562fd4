#pragma once
// Small contests built in code for the ranking tests.

#include <cstdint>
#include <string>
#include <vector>

#include "model/contest_document.h"

namespace scoralis::testing {

struct ClassShape {
    bool hasReasons = false;
    bool hasQuestions = false;
    int32_t category = 0;
};

// A contest with the given classes (named "Class 1", ...) and nothing else.
ContestDocument contestWithClasses(const std::vector<ClassShape>& classes);

// With `scored`, the contestant holds an empty entry for every class, as after rescoring.
void addContestant(ContestDocument& doc, int32_t number, const std::string& name,
                   bool scored = true);
// Stores placing, reasons and questions scores for one class.
void setScores(ContestDocument& doc, int32_t number, int32_t classIndex, int32_t placing,
               int32_t reasons = 0, int32_t questions = 0);
void addTeam(ContestDocument& doc, const std::string& name, const std::string& coach,
             const std::vector<int32_t>& members);

}  // namespace scoralis::testing
