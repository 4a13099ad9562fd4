#pragma once
// The Teams and Contestants report: every team with its members, alternates marked, and coach.

#include <cstdint>

#include "model/contest_document.h"
#include "model/report_text.h"

namespace scoralis {

// The member slots, over all teams, whose contestant has a name: the count both people reports
// show in their titles.
int32_t namedTeamMemberCount(const ContestDocument& doc);

void writeTeamsReport(const ContestDocument& doc, ReportText& report);

}  // namespace scoralis
