#pragma once
// The printed cards the card tests read: contests written to a scratch folder and their cards
// printed to PDF by the desktop program's `print judging-cards`, as an official would print them.

#include <string>

#include "model/contest_document.h"

namespace scoralis::testing {

// Runs `scoralis print judging-cards CONTEST --pdf PDF ARGS` on the offscreen platform; the exit
// code.
int printJudgingCards(const std::string& contest, const std::string& pdf,
                      const std::string& args = {});

// The sample contest, read.
ContestDocument sampleContest();

// Writes the contest to `path`; false when it could not.
bool writeContest(ContestDocument doc, const std::string& path);

}  // namespace scoralis::testing
