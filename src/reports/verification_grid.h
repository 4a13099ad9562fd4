#pragma once
// Pieces shared by the verification and zero reports: class columns, rules, identifications and
// a contestant's scores looked up once per line.

#include <cstdint>
#include <string>
#include <vector>

#include "model/contest_document.h"
#include "model/report_text.h"

namespace scoralis {

// Class indexes of the columns, in class order.
std::vector<int32_t> allClassColumns(const ContestDocument& doc);
std::vector<int32_t> reasonsClassColumns(const ContestDocument& doc);
std::vector<int32_t> questionsClassColumns(const ContestDocument& doc);

// A rule line: `length` hyphens and a line feed.
void appendRule(ReportText& report, int64_t length);

// The heading of a contestant list: `indent` blanks, then " | nn " per column (its class number).
void appendColumnHeading(ReportText& report, int indent, const std::vector<int32_t>& columns);

// "1243" for B; "0000" for a blank or any non-placing letter.
std::string itemDigits(char letter);

// The stored entries of one contestant, found once; a missing entry reads as the defaults.
class ContestantScores {
  public:
    ContestantScores(const ContestDocument& doc, int32_t number);
    const ScoreEntry& at(int32_t classIndex) const;

  private:
    const ScoreMap* scores_ = nullptr;
    mutable ScoreMap::const_iterator next_;  // after the entry last found
};

// A team member's identification, 26 characters: "%5d %-20.20s", or for an alternate (a slot at
// numPerTeam or beyond) "%5d %-16.16s alt".
void appendMemberIdentification(ReportText& report, const ContestDocument& doc,
                                const Contestant& member, size_t slot);

// Calls visit(member, slot) for every named member of the team, in slot order.
template <typename Visit>
void forEachNamedMember(const ContestDocument& doc, const Team& team, Visit visit) {
    for (size_t slot = 0; slot < team.members.size(); ++slot) {
        const auto it = doc.contestants.find(team.members[slot]);
        if (it != doc.contestants.end() && !it->second.name.empty())
            visit(it->second, slot);
    }
}

}  // namespace scoralis
