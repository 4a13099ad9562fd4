/*
 * Edits the roster of a contest document: members, teams, and the places contestants hold in the
 * reasons order. Adding and updating share one path each, putMember for members and putTeam for
 * teams, which check the input and return a refusal before writing any contestant or team.
 * Contestants are keyed by number and teams by name, while a team holds just the numbers of its
 * members. Code that removes a contestant must therefore also free its cell in the reasons order,
 * and does so before erasing the record.
 */
#include "setup/roster.h"

#include <algorithm>
#include <limits>

#include "file/contest_limits.h"
#include "file/file_text.h"
#include "model/reasons_order.h"

namespace scoralis {

namespace {

// Takes the contestants out of the reasons order, as removeFromReasonsOrder does one by one, but
// closes up the groups once: clearing every team must not cost a pass over the table per member.
void takeOutOfReasonsOrder(ContestDocument& doc, const std::vector<int32_t>& numbers) {
    // The order is kept twice: places maps a number to its slot and group, and table holds the
    // number at that slot and group. Both sides have to be cleared together.
    ReasonsOrder& order = doc.reasonsOrder;
    bool changed = false;
    for (int32_t number : numbers) {
        auto it = order.places.find(number);
        if (it == order.places.end())
            continue;
        const ReasonsPlace place = it->second;
        if (place.placed() && place.reasonsSlot >= 0 &&
            static_cast<size_t>(place.reasonsSlot) < order.table.size()) {
            auto& row = order.table[static_cast<size_t>(place.reasonsSlot)];
            // The cell is emptied only if it still holds this number, so a stale place cannot wipe
            // out another contestant. The -1 marks a gap, which stays until the compaction after
            // the loop.
            if (place.reasonsGroup >= 0 && static_cast<size_t>(place.reasonsGroup) < row.size() &&
                row[static_cast<size_t>(place.reasonsGroup)] == number)
                row[static_cast<size_t>(place.reasonsGroup)] = -1;
        }
        // The entry itself stays in places, reset to a default place.
        it->second = ReasonsPlace{};
        changed = true;
    }
    if (changed)
        compactReasonsOrder(doc);
}

MemberOutcome refusedMember(std::string message, std::string caption, bool full = false) {
    MemberOutcome outcome;
    outcome.refusal = RosterRefusal{std::move(message), std::move(caption)};
    outcome.teamFull = full;
    return outcome;
}

// Shared by addMember and updateMember. The slot counts from 0 within the team: with 3 per team
// and 4 in total, slot 3 is accepted as an alternate and slot 4 is refused as full. An empty group
// becomes A, and lower-case letters are refused.
MemberOutcome putMember(ContestDocument& doc, const TypedMember& typed, int32_t slot,
                        bool updating) {
    const std::string name = fileText(typed.name);
    if (name.empty())
        return refusedMember("You didn't enter a contestant name!", "Warning");
    char group = 'A';
    if (typed.group.size() == 1) {
        group = typed.group[0];
        if (group < 'A' || group > 'Z')
            return refusedMember("Invalid group letter, must be between A and Z!", "Error");
    } else if (typed.group.size() > 1) {
        return refusedMember("Invalid, group must be a single letter!", "Error");
    }
    // Adding to a stored team finds every slot taken; an empty number field (a stored team with
    // missing slots) has no member to fill either.
    if (slot >= doc.settings.totalNumPerTeam || !typed.number)
        return refusedMember(
            "This team is full or you need to select a member position from the member list to "
            "update.",
            "Warning", true);
    const int32_t number = *typed.number;
    if (!updating && doc.contestants.count(number) != 0) {
        // Only at the very top of the number range does the next number already belong to someone.
        return refusedMember("There are no contestant numbers left for a new member.", "Error");
    }
    if (!updating && !numberWithinSpan(doc.settings, number))
        return refusedMember(numberTooFarMessage(number, doc.settings.startNum), "Error");
    // Creates the record if the number is new and otherwise overwrites its fields. The checks all
    // come earlier, so a refusal leaves the contestants as they were.
    Contestant& contestant = doc.contestants[number];
    contestant.number = number;
    contestant.name = name;
    contestant.group = group;
    if (!updating) {
        // A removed contestant's scores stay behind under its number, so a number used again needs
        // blank entries for each class.
        ScoreMap& entries = doc.scores[number];
        for (size_t i = 0; i < doc.classes.size(); ++i)
            entries[static_cast<int32_t>(i)] = ScoreEntry{};
    }
    MemberOutcome outcome;
    outcome.member = contestant;
    outcome.alternate = slot >= doc.settings.numPerTeam;
    return outcome;
}

TeamOutcome refusedTeam(std::string message, std::string caption, bool noName = false) {
    TeamOutcome outcome;
    outcome.refusal = RosterRefusal{std::move(message), std::move(caption)};
    outcome.noName = noName;
    return outcome;
}

// Adds a team when oldName is null and otherwise updates the team stored under that name. Places
// without a listed member are filled with nameless contestants, so the stored team always has as
// many members as the total per team.
TeamOutcome putTeam(ContestDocument& doc, const TypedTeam& typed, const std::string* oldName) {
    const bool updating = oldName != nullptr;
    // The name as the file will hold it is the key the team is stored and found by.
    const std::string name = fileTeamText(typed.name);
    if (name.empty())
        return refusedTeam("You didn't enter a team name!", "Warning", true);
    // Team names are unique: neither adding nor renaming may take the name of another team.
    const bool renamedOntoOther = updating && name != *oldName;
    // An update that keeps its name must pass, since the name found in teams is then its own.
    if ((!updating || renamedOntoOther) && doc.teams.count(name) != 0)
        return refusedTeam("That team name has already been used!", "Warning");

    Team team;
    team.name = name;
    team.coach = fileTeamText(typed.coach);
    // Brings the next free number up to date before it is used to fill the empty places.
    recomputeNumbering(doc);
    // A negative total would turn into a huge count in the cast to size_t below, hence the floor
    // of 0. Listed members beyond the total are left out of the team.
    const int32_t slots = std::max(doc.settings.totalNumPerTeam, 0);
    std::vector<int32_t> listed(
        typed.members.begin(),
        typed.members.begin() + static_cast<std::ptrdiff_t>(std::min<size_t>(
                                    typed.members.size(), static_cast<size_t>(slots))));
    // The arithmetic is 64-bit so that the last number needed can be compared with the 32-bit
    // limit without overflowing. With 4 places, 2 listed members and 12 as the next number, 2 are
    // missing and the last one needed is 12 + 2 - 1 = 13.
    const int64_t missing = slots - static_cast<int64_t>(listed.size());
    const int64_t next = doc.nextContestantNumber;
    if (missing > 0 && (doc.contestants.count(doc.nextContestantNumber) != 0 ||
                        next + missing - 1 > std::numeric_limits<int32_t>::max()))
        return refusedTeam(
            "There are no contestant numbers left for the empty places of this team.", "Error");
    if (missing > 0 && !numberWithinSpan(doc.settings, next + missing - 1))
        return refusedTeam(numberTooFarMessage(next + missing - 1, doc.settings.startNum), "Error");
    // Numbers are handed out only after the whole run has passed the checks, so a refusal creates
    // no vacant contestants.
    int64_t fresh = next;
    for (int32_t s = 0; s < slots; ++s) {
        int32_t number = 0;
        if (static_cast<size_t>(s) < listed.size()) {
            number = listed[static_cast<size_t>(s)];
        } else {
            number = static_cast<int32_t>(fresh++);
            Contestant vacant;
            vacant.number = number;
            vacant.group = groupLetterOf(doc.settings, number);
            doc.contestants[number] = vacant;
        }
        team.members.push_back(number);
    }
    if (!updating) {
        // Members of a new team lose any place they held and start unplaced. Their entries in
        // places exist before the order is grown.
        takeOutOfReasonsOrder(doc, team.members);
        for (int32_t number : team.members)
            doc.reasonsOrder.places[number] = ReasonsPlace{};
        doc.teams[name] = team;
        growReasonsOrder(doc);
    } else {
        // Copied because the caller's reference may point into the very entry that is erased
        // below. The erase is skipped when the name is unchanged, as it would remove the team just
        // stored.
        const std::string old = *oldName;
        doc.teams[name] = team;
        if (name != old)
            doc.teams.erase(old);
    }
    // Counted again because filling empty places may have used up numbers.
    recomputeNumbering(doc);
    TeamOutcome outcome;
    outcome.team = team;
    return outcome;
}

}  // namespace

MemberOutcome addMember(ContestDocument& doc, const TypedMember& typed, int32_t slot) {
    return putMember(doc, typed, slot, false);
}

MemberOutcome updateMember(ContestDocument& doc, const TypedMember& typed, int32_t slot) {
    return putMember(doc, typed, slot, true);
}

// Clears the name but keeps the record, so the number and the place in the team remain and
// updateMember can fill them again. An unknown number has no record to clear.
void deleteMember(ContestDocument& doc, int32_t number) {
    const auto it = doc.contestants.find(number);
    if (it != doc.contestants.end())
        it->second.name.clear();
    removeFromReasonsOrder(doc, number);
}

TeamOutcome addTeam(ContestDocument& doc, const TypedTeam& typed) {
    return putTeam(doc, typed, nullptr);
}

TeamOutcome updateTeam(ContestDocument& doc, const std::string& oldName, const TypedTeam& typed) {
    return putTeam(doc, typed, &oldName);
}

// The team is erased last because its member list is still read through the iterator. An unknown
// name changes nothing.
void removeTeam(ContestDocument& doc, const std::string& name) {
    const auto team = doc.teams.find(name);
    if (team == doc.teams.end())
        return;
    takeOutOfReasonsOrder(doc, team->second.members);
    for (int32_t number : team->second.members)
        doc.contestants.erase(number);
    doc.teams.erase(team);
}

// Removes every contestant in the document, including those that no team lists. The numbers are
// collected first because the reasons order is cleared by number.
void clearAllTeams(ContestDocument& doc) {
    std::vector<int32_t> numbers;
    numbers.reserve(doc.contestants.size());
    for (const auto& [number, contestant] : doc.contestants)
        numbers.push_back(number);
    takeOutOfReasonsOrder(doc, numbers);
    doc.contestants.clear();
    doc.teams.clear();
    recomputeNumbering(doc);
}

// An unknown number returns no refusal, just like a successful rename, so the result only tells
// whether the name was acceptable.
std::optional<RosterRefusal> renameContestant(ContestDocument& doc, int32_t number,
                                              std::string_view typedName) {
    const std::string name = fileText(typedName);
    if (name.empty())
        return RosterRefusal{"The name cannot be empty.", "Error"};
    const auto it = doc.contestants.find(number);
    if (it != doc.contestants.end())
        it->second.name = name;
    return std::nullopt;
}

// Unlike deleteMember, this erases the record itself, not just the name.
void removeContestant(ContestDocument& doc, int32_t number) {
    removeFromReasonsOrder(doc, number);
    doc.contestants.erase(number);
}

// Does for a list what removeContestant does for one number, closing up the reasons order once for
// the whole list.
void discardMembers(ContestDocument& doc, const std::vector<int32_t>& numbers) {
    // Their score entries stay, as they do for every removed contestant.
    takeOutOfReasonsOrder(doc, numbers);
    for (int32_t number : numbers)
        doc.contestants.erase(number);
}

}  // namespace scoralis
