/*
 * Runs the team setup dialog against the session's contest document. Button commands and list
 * selections are routed to private methods, which call the roster functions and then bring the
 * boxes and lists into line with the result. Members enter the document as they are added, before
 * their team exists, so memberNumbers_ remembers which contestant stands on each member line, and
 * teamLoaded_ tells whether those lines belong to a stored team. While it is false, leaving the
 * lines for another team, a new one or Done discards those contestants. The line numbers must
 * therefore be used before the list is cleared.
 */
#include "dialogs/setup_teams_dialog.h"

#include "dialogs/box_number.h"
#include "platform/dialog_runner.h"
#include "platform/session_file.h"
#include "setup/roster.h"

namespace scoralis {

using namespace setup_teams;

namespace {

bool teamSelected(const DialogHost& host) {
    return host.listSelected(kTeamList) >= 0;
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

// Drops the alternate mark from a nameless member, so a slot past the regulars without a name
// reads like "12 - B" and not "12 - B    (alternate)".
std::string storedMemberLine(int32_t number, char group, const std::string& name, bool alternate) {
    return memberLine(number, group, name, alternate && !name.empty());
}

// Prefers the group stored with the contestant. A number with no entry in the document gets the
// letter worked out from the settings, so a line can still be written for it.
char SetupTeamsDialog::groupOf(int32_t number) const {
    const auto it = session_.document.contestants.find(number);
    return it != session_.document.contestants.end()
               ? it->second.group
               : groupLetterOf(session_.document.settings, number);
}

// Filling the list ends with the focus on the contestant name, so the focus is moved to the team
// name afterwards.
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

// Numbering is recomputed first because the next free number is shown when no team is selected.
// With a team selected the box stays empty. Leaves the focus on the team name and does not touch
// the group box.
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

// Readies the boxes for another member. With no team selected it shows the number and group the
// next contestant would take; with one selected both stay blank. Unlike clearTeamBoxes, it keeps
// the team name and coach, so several members can be entered in a row.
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

// The list and memberNumbers_ are emptied together because a line's index is also its index in the
// vector. Contestants themselves stay in the document, so a caller that wants them gone must
// discard them first.
void SetupTeamsDialog::clearMemberList(DialogHost& host) {
    host.listClear(kMemberList);
    memberNumbers_.clear();
    prepareNextMember(host);
}

// Emptying the list first also drops its selection, so the two calls that follow see no selected
// team and show the next free number and group.
void SetupTeamsDialog::fillTeamList(DialogHost& host) {
    host.listClear(kTeamList);
    clearTeamBoxes(host);
    prepareNextMember(host);
    for (const auto& [name, team] : session_.document.teams)
        host.listAdd(kTeamList, name);
}

void SetupTeamsDialog::discardUnaddedMembers() {
    ContestDocument& doc = session_.document;
    // The limit is raised to at least 0 before the cast, since a negative setting would turn into
    // a huge size_t. With 3 lines and a total of 5 per team, 3 numbers are discarded; with a total
    // of 0, none.
    const size_t lines = std::min(memberNumbers_.size(),
                                  static_cast<size_t>(std::max(doc.settings.totalNumPerTeam, 0)));
    discardMembers(
        doc, std::vector<int32_t>(memberNumbers_.begin(),
                                  memberNumbers_.begin() + static_cast<std::ptrdiff_t>(lines)));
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
    // This must come before clearMemberList, which empties the numbers that the discard reads.
    if (!teamLoaded_)
        discardUnaddedMembers();
    clearMemberList(host);
    clearTeamBoxes(host);
    // Both boxes are blanked because a stored team is now on show, and they otherwise offer the
    // next new contestant.
    host.setText(kNumber, "");
    host.setText(kGroup, "");
    teamLoaded_ = true;

    // The name is remembered in the document: addOrUpdateTeam later uses it to find the stored
    // team even if the name box has been edited.
    doc.lastSelectedTeam = host.listText(kTeamList, selected);
    host.setText(kTeamName, doc.lastSelectedTeam);
    const auto team = doc.teams.find(doc.lastSelectedTeam);
    if (team == doc.teams.end())
        return;
    host.setText(kCoach, team->second.coach);
    const int32_t regulars = doc.settings.numPerTeam;
    // Slots count from 0, so with 4 regulars slots 0 to 3 are regular and slot 4 is the first
    // alternate. Numbers are pushed in the same order as the lines, which keeps indexes matched.
    for (size_t slot = 0; slot < team->second.members.size(); ++slot) {
        const int32_t number = team->second.members[slot];
        memberNumbers_.push_back(number);
        host.listAdd(kMemberList,
                     storedMemberLine(number, groupOf(number), contestantName(doc, number),
                                      static_cast<int64_t>(slot) >= regulars));
    }
}

// Loads the chosen member into the boxes and makes Update the default button, so Enter changes
// this member. With no usable line chosen, Add becomes the default again.
void SetupTeamsDialog::selectMember(DialogHost& host) {
    const auto number = listedMember(host);
    if (!number) {
        host.setDefaultButton(kAddMember);
        return;
    }
    host.setText(kContestantName, contestantName(session_.document, *number));
    host.setNumber(kNumber, *number);
    host.setText(kGroup, std::string(1, groupLetterOf(session_.document.settings, *number)));
    host.focus(kContestantName, true);
    host.setDefaultButton(kUpdateMember);
}

// The bounds check covers both no selection, a negative index, and a line without a matching
// number.
std::optional<int32_t> SetupTeamsDialog::listedMember(const DialogHost& host) const {
    const int selected = host.listSelected(kMemberList);
    if (selected < 0 || static_cast<size_t>(selected) >= memberNumbers_.size())
        return std::nullopt;
    return memberNumbers_[static_cast<size_t>(selected)];
}

// Add and Update share one path: adding is refused while a member line is selected, and updating
// is refused when none is. The roster functions decide the outcome, and the list changes only if
// they do not refuse.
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
    const std::string name = host.text(kContestantName);
    const std::string group = host.text(kGroup);
    TypedMember typed{std::nullopt, name, group};
    // An empty number box is passed on as no number rather than as a parsed value; the box is
    // blank whenever a team is selected.
    if (!host.text(kNumber).empty())
        typed.number = boxNumber(host, kNumber);
    // A new member takes the slot after the last line: with 3 lines listed, slots 0 to 2 are in
    // use and the new one is slot 3.
    const int slot = updating ? selected : host.listCount(kMemberList);
    const MemberOutcome outcome =
        updating ? updateMember(doc, typed, slot) : addMember(doc, typed, slot);
    if (outcome.refusal) {
        host.message(outcome.refusal->message, outcome.refusal->caption);
        // A full team takes no further member, so the typed entry is cleared; after other refusals
        // it stays for correction.
        if (outcome.teamFull)
            prepareNextMember(host);
        return;
    }
    const Contestant& member = outcome.member;
    const std::string line =
        memberLine(member.number, member.group, member.name, outcome.alternate);
    if (!updating) {
        host.listAdd(kMemberList, line);
        memberNumbers_.push_back(member.number);
    } else {
        // The line is replaced at the same index, and its number overwritten there too, because
        // the position is the member's slot.
        host.listDelete(kMemberList, selected);
        host.listInsert(kMemberList, selected, line);
        memberNumbers_[static_cast<size_t>(selected)] = member.number;
    }
    prepareNextMember(host);
}

// The line is not removed but replaced by one without a name. Its number stays in memberNumbers_,
// so later members keep their slots.
void SetupTeamsDialog::deleteMember(DialogHost& host) {
    const int selected = host.listSelected(kMemberList);
    if (selected < 0) {
        host.message("A member cannot be deleted unless they are selected from the list box.",
                     "Error.");
        return;
    }
    if (const auto number = listedMember(host)) {
        // The scoralis:: prefix is needed: inside the class the plain name finds the member
        // function, which hides the roster function.
        scoralis::deleteMember(session_.document, *number);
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
    const std::string name = host.text(kTeamName);
    const std::string coach = host.text(kCoach);
    const TypedTeam typed{name, coach, memberNumbers_};
    // An update finds the team by the name stored at selection, so the typed name may differ from
    // it.
    const TeamOutcome outcome =
        updating ? updateTeam(doc, doc.lastSelectedTeam, typed) : addTeam(doc, typed);
    if (outcome.refusal) {
        if (outcome.noName)
            clearTeamBoxes(host);
        host.message(outcome.refusal->message, outcome.refusal->caption);
        return;
    }
    // An update may change the name, so the whole list is refilled, which also drops the
    // selection; a new team needs just one more line.
    if (!updating)
        host.listAdd(kTeamList, outcome.team.name);
    else
        fillTeamList(host);
    // Clearing the numbers here, before teamLoaded_ becomes false, keeps the members just stored
    // with the team from being discarded later as un-added ones.
    clearMemberList(host);
    clearTeamBoxes(host);
    host.setDefaultButton(kAddMember);
    teamLoaded_ = false;
}

void SetupTeamsDialog::newTeam(DialogHost& host) {
    // Only members of a team never added are discarded; a stored team's members stay.
    if (!teamSelected(host) && !teamLoaded_)
        discardUnaddedMembers();
    // The selection is dropped before the boxes are cleared, so that they show the next free
    // number instead of staying blank.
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
    scoralis::removeTeam(doc, host.listText(kTeamList, selected));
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
    scoralis::clearAllTeams(session_.document);
    host.listClear(kTeamList);
    clearMemberList(host);
    clearTeamBoxes(host);
    host.setDefaultButton(kAddMember);
    teamLoaded_ = false;
}

// Un-added members are discarded before rescoring, so the scores are worked out without them.
void SetupTeamsDialog::done(DialogHost& host) {
    if (!teamLoaded_)
        discardUnaddedMembers();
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
