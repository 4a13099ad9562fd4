#pragma once
// Setup Teams: teams with their coach and members. Members become numbered contestants as they
// are added; a team never added has its members taken away again. Done rescores and saves.

#include <optional>
#include <string>
#include <vector>

#include "platform/dialog_host.h"
#include "platform/dialog_runner.h"
#include "platform/dialog_template.h"
#include "platform/session.h"

namespace scoralis {

namespace setup_teams {
inline constexpr int kTeamName = 1017;
inline constexpr int kCoach = 1018;
inline constexpr int kNumber = 1054;
inline constexpr int kContestantName = 1020;
inline constexpr int kGroup = 1021;
inline constexpr int kMemberList = 1060;
inline constexpr int kTeamList = 1019;
inline constexpr int kAddMember = 1058;
inline constexpr int kUpdateMember = 1061;
inline constexpr int kDeleteMember = 1062;
inline constexpr int kNewTeam = 1008;
inline constexpr int kAddTeam = 1059;
inline constexpr int kUpdateTeam = 1009;
inline constexpr int kRemoveTeam = 1005;
inline constexpr int kClearAllTeams = 1023;
inline constexpr int kDone = 1003;
}  // namespace setup_teams

const DialogTemplate& setupTeamsTemplate();

// Member list lines. `slot` is 0-based; from numPerTeam on a slot is an alternate.
std::string memberLine(int32_t number, char group, const std::string& name, bool alternate);
std::string storedMemberLine(int32_t number, char group, const std::string& name, bool alternate);
std::string deletedMemberLine(int32_t number, char group);

class SetupTeamsDialog : public Dialog {
  public:
    explicit SetupTeamsDialog(Session& session) : session_(session) {}

    void opened(DialogHost& host) override;
    void command(DialogHost& host, int id) override;
    void selectionChanged(DialogHost& host, int id) override;
    void escape(DialogHost&) override {}
    void closeBox(DialogHost& host) override { done(host); }

    bool teamLoaded() const { return teamLoaded_; }

  private:
    void done(DialogHost& host);
    void selectTeam(DialogHost& host);
    void selectMember(DialogHost& host);
    void addOrUpdateMember(DialogHost& host, bool updating);
    void deleteMember(DialogHost& host);
    void addOrUpdateTeam(DialogHost& host, bool updating);
    void newTeam(DialogHost& host);
    void removeTeam(DialogHost& host);
    void clearAllTeams(DialogHost& host);

    void clearTeamBoxes(DialogHost& host);
    void prepareNextMember(DialogHost& host);
    void clearMemberList(DialogHost& host);
    void fillTeamList(DialogHost& host);
    void discardUnaddedMembers();
    // The number of the member line chosen; nothing when none is.
    std::optional<int32_t> listedMember(const DialogHost& host) const;
    char groupOf(int32_t number) const;

    Session& session_;
    bool teamLoaded_ = false;
    std::vector<int32_t> memberNumbers_;  // the contestant of each line of the member list
};

void runSetupTeams(Session& session, DialogRunner& runner);

}  // namespace scoralis
