#pragma once
// The team roster as the document keeps it: adding, updating and deleting a team and a member
// (an alternate is a member in a slot past numPerTeam), with the refusals Setup Teams gives. The
// dialog asks, calls these and redraws; a station that edits the roster calls the same.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/contest_document.h"

namespace scoralis {

struct RosterRefusal {
    std::string message;
    std::string caption;
    friend bool operator==(const RosterRefusal&, const RosterRefusal&) = default;
};

// A member as typed: the number shown for the slot (nothing when the box is empty or holds no
// number), the name and the group letter.
struct TypedMember {
    std::optional<int32_t> number;
    std::string_view name;
    std::string_view group;
};

struct MemberOutcome {
    std::optional<RosterRefusal> refusal;  // set: nothing changed
    bool teamFull = false;                 // refused for want of a slot or a number
    Contestant member;                     // as stored
    bool alternate = false;                // the slot is past numPerTeam
};

// Add Member into `slot` (the count of members listed) or Update Member of `slot` (the line
// chosen). The name must not be empty, the group one letter A to Z (none reads A), the slot
// within totalNumPerTeam with a number; a new member's number must be free and within the
// contest's span. A new member gets an empty score entry in every class.
MemberOutcome addMember(ContestDocument& doc, const TypedMember& typed, int32_t slot);
MemberOutcome updateMember(ContestDocument& doc, const TypedMember& typed, int32_t slot);

// Delete Member: the slot keeps its number and only the name goes; the contestant leaves the
// reasons order and keeps its scores.
void deleteMember(ContestDocument& doc, int32_t number);

// A team as typed, with the numbers of its listed members in slot order.
struct TypedTeam {
    std::string_view name;
    std::string_view coach;
    std::vector<int32_t> members;
};

struct TeamOutcome {
    std::optional<RosterRefusal> refusal;  // set: nothing changed
    bool noName = false;                   // refused for an empty name
    Team team;                             // as stored
};

// Add Team, or Update Team of the team stored as `oldName`. The name (as the file holds it) must
// not be empty nor another team's; the slots past the listed members are filled with vacant
// contestants numbered from the next free number, which must exist and stay within the span. An
// added team's members start unplaced in the reasons order, whose table grows to take them.
TeamOutcome addTeam(ContestDocument& doc, const TypedTeam& typed);
TeamOutcome updateTeam(ContestDocument& doc, const std::string& oldName, const TypedTeam& typed);

// Remove Team: the team and its contestants go (their score entries stay).
void removeTeam(ContestDocument& doc, const std::string& name);

// Clear All Teams: every team and contestant goes.
void clearAllTeams(ContestDocument& doc);

// Edit Contestants' Update: a contestant's new name (as the file holds it), refused when empty.
std::optional<RosterRefusal> renameContestant(ContestDocument& doc, int32_t number,
                                              std::string_view typedName);

// Edit Contestants' Delete: the contestant goes and leaves the reasons order; a team slot keeps
// the number and reads it as vacant, and the scores stay.
void removeContestant(ContestDocument& doc, int32_t number);

// The members added for a team that was never added, taken away again.
void discardMembers(ContestDocument& doc, const std::vector<int32_t>& numbers);

}  // namespace scoralis
