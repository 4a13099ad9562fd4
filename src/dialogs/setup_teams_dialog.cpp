#include "dialogs/setup_teams_dialog.h"

#include <limits>

#include "dialogs/box_number.h"
#include "file/contest_limits.h"
#include "file/contest_writer.h"
#include "file/file_text.h"
#include "platform/dialog_runner.h"
#include "platform/session_file.h"

namespace scoralis {

using namespace setup_teams;

namespace {

bool teamSelected(const DialogHost& host) {
    return host.listSelected(kTeamList) >= 0;
}

// Takes the contestants out of the reasons order, as removeFromReasonsOrder does one by one, but
// closes up the groups once: clearing every team must not cost a pass over the table per member.
void takeOutOfReasonsOrder(ContestDocument& doc, const std::vector<int32_t>& numbers) {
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
            if (place.reasonsGroup >= 0 && static_cast<size_t>(place.reasonsGroup) < row.size() &&
                row[static_cast<size_t>(place.reasonsGroup)] == number)
                row[static_cast<size_t>(place.reasonsGroup)] = -1;
        }
        it->second = ReasonsPlace{};
        changed = true;
    }
    if (changed)
        compactReasonsOrder(doc);
}

}  // namespace

const DialogTemplate& setupTeamsTemplate() {
    static const DialogTemplate t{
        104,
        "Setup Teams",
        {
            {kTeamName, ControlKind::Edit, "Team Name"},
            {kCoach, ControlKind::Edit, "Coach"},
            {kNumber, ControlKind::Edit, "Number", kStyleReadOnly | kStyleDigitsOnly},
            {kContestantName, ControlKind::Edit, "Contestant Name"},
            {kGroup, ControlKind::Edit, "Group", kStyleReadOnly | kStyleUppercase},
            {kMemberList, ControlKind::ListBox, "Team Member"},
            {kTeamList, ControlKind::ListBox, "Teams", kStyleSorted},
            {kAddMember, ControlKind::Button, "Add Member", kStyleDefault},
            {kUpdateMember, ControlKind::Button, "Update Member"},
            {kDeleteMember, ControlKind::Button, "Delete Member"},
            {kNewTeam, ControlKind::Button, "New Team"},
            {kAddTeam, ControlKind::Button, "Add Team"},
            {kUpdateTeam, ControlKind::Button, "Update Team"},
            {kRemoveTeam, ControlKind::Button, "Remove Team"},
            {kClearAllTeams, ControlKind::Button, "Clear All Teams"},
            {kDone, ControlKind::Button, "Done"},
        }};
    return t;
}

std::string deletedMemberLine(int32_t number, char group) {
    return std::to_string(number) + " - " + std::string(1, group);
}

std::string memberLine(int32_t number, char group, const std::string& name, bool alternate) {
    return deletedMemberLine(number, group) + "   " + name + (alternate ? " (alternate)" : "");
}

std::string storedMemberLine(int32_t number, char group, const std::string& name, bool alternate) {
    return memberLine(number, group, name, alternate && !name.empty());
}

std::optional<int32_t> memberLineNumber(const std::string& line) {
    const size_t dash = line.find(" - ");
    if (dash == std::string::npos || dash == 0)
        return std::nullopt;
    return parseBoxNumber(line.substr(0, dash));
}

char SetupTeamsDialog::groupOf(int32_t number) const {
    const auto it = session_.document.contestants.find(number);
    return it != session_.document.contestants.end()
               ? it->second.group
               : groupLetterOf(session_.document.settings, number);
}

void SetupTeamsDialog::opened(DialogHost& host) {
    fillTeamList(host);
    host.focus(kTeamName);
    teamLoaded_ = false;
    host.setDefaultButton(kAddMember);
}

void SetupTeamsDialog::command(DialogHost& host, int id) {
    switch (id) {
        case kAddMember:
            addOrUpdateMember(host, false);
            break;
        case kUpdateMember:
            addOrUpdateMember(host, true);
            break;
        case kDeleteMember:
            deleteMember(host);
            break;
        case kNewTeam:
            newTeam(host);
            break;
        case kAddTeam:
            addOrUpdateTeam(host, false);
            break;
        case kUpdateTeam:
            addOrUpdateTeam(host, true);
            break;
        case kRemoveTeam:
            removeTeam(host);
            break;
        case kClearAllTeams:
            clearAllTeams(host);
            break;
        case kDone:
            done(host);
            break;
        default:
            break;
    }
}

void SetupTeamsDialog::selectionChanged(DialogHost& host, int id) {
    if (id == kTeamList)
        selectTeam(host);
    if (id == kMemberList)
        selectMember(host);
}

void SetupTeamsDialog::clearTeamBoxes(DialogHost& host) {
    host.setText(kTeamName, "");
    host.setText(kCoach, "");
    recomputeNumbering(session_.document);
    if (teamSelected(host))
        host.setText(kNumber, "");
    else
        host.setNumber(kNumber, session_.document.nextContestantNumber);
    host.setText(kContestantName, "");
    host.focus(kTeamName);
}

void SetupTeamsDialog::prepareNextMember(DialogHost& host) {
    ContestDocument& doc = session_.document;
    recomputeNumbering(doc);
    if (teamSelected(host)) {
        host.setText(kNumber, "");
        host.setText(kGroup, "");
    } else {
        host.setNumber(kNumber, doc.nextContestantNumber);
        host.setText(kGroup, std::string(1, doc.nextGroupLetter));
    }
    host.setText(kContestantName, "");
    host.focus(kContestantName);
}

void SetupTeamsDialog::clearMemberList(DialogHost& host) {
    host.listClear(kMemberList);
    prepareNextMember(host);
}

void SetupTeamsDialog::fillTeamList(DialogHost& host) {
    host.listClear(kTeamList);
    clearTeamBoxes(host);
    prepareNextMember(host);
    for (const auto& [name, team] : session_.document.teams)
        host.listAdd(kTeamList, name);
}

void SetupTeamsDialog::discardUnaddedMembers(DialogHost& host) {
    ContestDocument& doc = session_.document;
    const int lines =
        std::min(host.listCount(kMemberList), std::max(doc.settings.totalNumPerTeam, 0));
    std::vector<int32_t> numbers;
    for (int i = 0; i < lines; ++i)
        if (const auto number = memberLineNumber(host.listText(kMemberList, i)))
            numbers.push_back(*number);
    // Their score entries stay, as they do for every removed contestant.
    takeOutOfReasonsOrder(doc, numbers);
    for (int32_t number : numbers)
        doc.contestants.erase(number);
}

void SetupTeamsDialog::selectTeam(DialogHost& host) {
    ContestDocument& doc = session_.document;
    const int selected = host.listSelected(kTeamList);
    if (selected < 0) {
        // A list box cannot be unselected by the user; keep showing the loaded team selected so
        // that the members on show are never taken for un-added ones.
        if (teamLoaded_)
            host.listSelect(kTeamList, host.listFind(kTeamList, doc.lastSelectedTeam));
        return;
    }
    if (!teamLoaded_)
        discardUnaddedMembers(host);
    clearMemberList(host);
    clearTeamBoxes(host);
    host.setText(kNumber, "");
    host.setText(kGroup, "");
    teamLoaded_ = true;

    doc.lastSelectedTeam = host.listText(kTeamList, selected);
    host.setText(kTeamName, doc.lastSelectedTeam);
    const auto team = doc.teams.find(doc.lastSelectedTeam);
    if (team == doc.teams.end())
        return;
    host.setText(kCoach, team->second.coach);
    const int32_t regulars = doc.settings.numPerTeam;
    for (size_t slot = 0; slot < team->second.members.size(); ++slot) {
        const int32_t number = team->second.members[slot];
        host.listAdd(kMemberList,
                     storedMemberLine(number, groupOf(number), contestantName(doc, number),
                                      static_cast<int64_t>(slot) >= regulars));
    }
}

void SetupTeamsDialog::selectMember(DialogHost& host) {
    const int selected = host.listSelected(kMemberList);
    const auto number = memberLineNumber(host.listText(kMemberList, selected));
    if (selected < 0 || !number) {
        host.setDefaultButton(kAddMember);
        return;
    }
    host.setText(kContestantName, contestantName(session_.document, *number));
    host.setNumber(kNumber, *number);
    host.setText(kGroup, std::string(1, groupLetterOf(session_.document.settings, *number)));
    host.focus(kContestantName, true);
    host.setDefaultButton(kUpdateMember);
}

void SetupTeamsDialog::addOrUpdateMember(DialogHost& host, bool updating) {
    ContestDocument& doc = session_.document;
    const int selected = host.listSelected(kMemberList);
    if (updating) {
        if (selected < 0) {
            host.message("A member cannot be updated unless they are selected from the list box.",
                         "Error.");
            return;
        }
        host.setDefaultButton(kAddMember);
    } else if (selected >= 0) {
        host.message("Once a member is selected you can only update it.", "Warning");
        host.focus(kContestantName);
        host.setDefaultButton(kUpdateMember);
        return;
    }
    const std::string name = fileText(host.text(kContestantName));
    if (name.empty()) {
        host.message("You didn't enter a contestant name!", "Warning");
        return;
    }
    const std::string groupText = host.text(kGroup);
    char group = 'A';
    if (groupText.size() == 1) {
        group = groupText[0];
        if (group < 'A' || group > 'Z') {
            host.message("Invalid group letter, must be between A and Z!", "Error");
            return;
        }
    } else if (groupText.size() > 1) {
        host.message("Invalid, group must be a single letter!", "Error");
        return;
    }
    const int slot = updating ? selected : host.listCount(kMemberList);
    // Adding to a stored team finds every slot taken; an empty number field (a stored team with
    // missing slots) has no member to fill either.
    const auto number = boxNumber(host, kNumber);
    const bool noNumber = host.text(kNumber).empty() || !number;
    if (slot >= doc.settings.totalNumPerTeam || noNumber) {
        host.message(
            "This team is full or you need to select a member position from the member list to "
            "update.",
            "Warning");
        prepareNextMember(host);
        return;
    }
    if (!updating && doc.contestants.count(*number) != 0) {
        // Only at the very top of the number range does the next number already belong to someone.
        host.message("There are no contestant numbers left for a new member.", "Error");
        return;
    }
    if (!updating && !numberWithinSpan(doc.settings, *number)) {
        host.message(numberTooFarMessage(*number, doc.settings.startNum), "Error");
        return;
    }
    Contestant& contestant = doc.contestants[*number];
    contestant.number = *number;
    contestant.name = name;
    contestant.group = group;
    const bool alternate = slot >= doc.settings.numPerTeam;
    if (!updating) {
        host.listAdd(kMemberList, memberLine(*number, group, name, alternate));
        ScoreMap& entries = doc.scores[*number];
        for (size_t i = 0; i < doc.classes.size(); ++i)
            entries[static_cast<int32_t>(i)] = ScoreEntry{};
    } else {
        host.listDelete(kMemberList, selected);
        host.listInsert(kMemberList, selected, memberLine(*number, group, name, alternate));
    }
    prepareNextMember(host);
}

void SetupTeamsDialog::deleteMember(DialogHost& host) {
    ContestDocument& doc = session_.document;
    const int selected = host.listSelected(kMemberList);
    if (selected < 0) {
        host.message("A member cannot be deleted unless they are selected from the list box.",
                     "Error.");
        return;
    }
    const auto number = memberLineNumber(host.listText(kMemberList, selected));
    if (number) {
        // The slot keeps its number; only the name goes. Scores stay.
        const auto it = doc.contestants.find(*number);
        if (it != doc.contestants.end())
            it->second.name.clear();
        removeFromReasonsOrder(doc, *number);
        host.listDelete(kMemberList, selected);
        host.listInsert(kMemberList, selected, deletedMemberLine(*number, groupOf(*number)));
    }
    prepareNextMember(host);
    host.setDefaultButton(kAddMember);
}

void SetupTeamsDialog::addOrUpdateTeam(DialogHost& host, bool updating) {
    ContestDocument& doc = session_.document;
    if (updating && !teamSelected(host)) {
        host.message("A team cannot be updated unless it is selected from the list box.", "Error.");
        return;
    }
    if (!updating && teamSelected(host)) {
        host.message("Once a team is selected you can only update it.", "Error");
        return;
    }
    // The name as the file will hold it is the key the team is stored and found by.
    const std::string name = fileTeamText(host.text(kTeamName));
    if (name.empty()) {
        clearTeamBoxes(host);
        host.message("You didn't enter a team name!", "Warning");
        return;
    }
    // Team names are unique: neither adding nor renaming may take the name of another team.
    const bool renamedOntoOther = updating && name != doc.lastSelectedTeam;
    if ((!updating || renamedOntoOther) && doc.teams.count(name) != 0) {
        host.message("That team name has already been used!", "Warning");
        return;
    }

    Team team;
    team.name = name;
    team.coach = fileTeamText(host.text(kCoach));
    recomputeNumbering(doc);
    const int32_t slots = std::max(doc.settings.totalNumPerTeam, 0);
    const int lines = host.listCount(kMemberList);
    std::vector<int32_t> listed;
    for (int s = 0; s < std::min<int32_t>(lines, slots); ++s) {
        const auto number = memberLineNumber(host.listText(kMemberList, s));
        if (!number)
            break;
        listed.push_back(*number);
    }
    const int64_t missing = slots - static_cast<int64_t>(listed.size());
    const int64_t next = doc.nextContestantNumber;
    if (missing > 0 && (doc.contestants.count(doc.nextContestantNumber) != 0 ||
                        next + missing - 1 > std::numeric_limits<int32_t>::max())) {
        host.message("There are no contestant numbers left for the empty places of this team.",
                     "Error");
        return;
    }
    if (missing > 0 && !numberWithinSpan(doc.settings, next + missing - 1)) {
        host.message(numberTooFarMessage(next + missing - 1, doc.settings.startNum), "Error");
        return;
    }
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
        takeOutOfReasonsOrder(doc, team.members);
        for (int32_t number : team.members)
            doc.reasonsOrder.places[number] = ReasonsPlace{};
        doc.teams[name] = team;
        growReasonsOrder(doc);
        host.listAdd(kTeamList, name);
    } else {
        const std::string old = doc.lastSelectedTeam;
        doc.teams[name] = team;
        if (name != old)
            doc.teams.erase(old);
        fillTeamList(host);
    }
    recomputeNumbering(doc);
    clearMemberList(host);
    clearTeamBoxes(host);
    host.setDefaultButton(kAddMember);
    teamLoaded_ = false;
}

void SetupTeamsDialog::newTeam(DialogHost& host) {
    // Only members of a team never added are discarded; a stored team's members stay.
    if (!teamSelected(host) && !teamLoaded_)
        discardUnaddedMembers(host);
    host.listSelect(kTeamList, -1);
    clearMemberList(host);
    clearTeamBoxes(host);
    host.focus(kTeamName);
    host.setDefaultButton(kAddMember);
    teamLoaded_ = false;
}

void SetupTeamsDialog::removeTeam(DialogHost& host) {
    ContestDocument& doc = session_.document;
    const int selected = host.listSelected(kTeamList);
    if (selected < 0) {
        host.message("No Team selected to remove.", "Warning");
        return;
    }
    const auto team = doc.teams.find(host.listText(kTeamList, selected));
    if (team != doc.teams.end()) {
        takeOutOfReasonsOrder(doc, team->second.members);
        for (int32_t number : team->second.members)
            doc.contestants.erase(number);
        doc.teams.erase(team);
    }
    host.listDelete(kTeamList, selected);
    clearMemberList(host);
    clearTeamBoxes(host);
    host.setDefaultButton(kAddMember);
    teamLoaded_ = false;
}

void SetupTeamsDialog::clearAllTeams(DialogHost& host) {
    const auto answer = host.message("This will delete all teams!  Continue?", "Warning",
                                     MessageButtons::OkCancel, MessageAnswer::Cancel);
    if (answer != MessageAnswer::Ok)
        return;
    ContestDocument& doc = session_.document;
    std::vector<int32_t> numbers;
    numbers.reserve(doc.contestants.size());
    for (const auto& [number, contestant] : doc.contestants)
        numbers.push_back(number);
    takeOutOfReasonsOrder(doc, numbers);
    doc.contestants.clear();
    doc.teams.clear();
    host.listClear(kTeamList);
    recomputeNumbering(doc);
    clearMemberList(host);
    clearTeamBoxes(host);
    host.setDefaultButton(kAddMember);
    teamLoaded_ = false;
}

void SetupTeamsDialog::done(DialogHost& host) {
    if (!teamLoaded_)
        discardUnaddedMembers(host);
    rescoreContest(session_.document);
    // A cancelled or failed save leaves the changes in memory; the dialog closes all the same.
    saveContestAsNeeded(session_);
    host.endDialog(kIdOk);
}

void runSetupTeams(Session& session, DialogRunner& runner) {
    session.report.setWelcome();
    SetupTeamsDialog dialog(session);
    runner.run(setupTeamsTemplate(), dialog);
}

}  // namespace scoralis
