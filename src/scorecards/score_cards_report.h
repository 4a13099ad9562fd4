#pragma once
// The score card reports: one card per contestant or per team, a page break between cards.

#include <optional>
#include <string>

#include "model/contest_document.h"
#include "model/report_text.h"
#include "reports/report_catalog.h"

namespace scoralis {

// Which contestants get a card: every named one, those in the slots of one team, or one.
struct ContestantCardChoice {
    std::optional<std::string> team;
    std::optional<int32_t> contestant;
};

// The numbers to print cards for, in number order; a choice naming nobody comes back as the
// message to show.
std::optional<std::string> chooseCardContestants(const ContestDocument& doc,
                                                 const ContestantCardChoice& choice,
                                                 std::vector<int32_t>& numbers);

void writeContestantScoreCards(const ContestDocument& doc, const std::vector<int32_t>& numbers,
                               ReportText& report);

// Every team's card, or one team's when `team` names it (the caller checks it exists).
void writeTeamScoreCards(const ContestDocument& doc, const std::optional<std::string>& team,
                         ReportText& report);

}  // namespace scoralis
