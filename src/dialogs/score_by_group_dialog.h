#pragma once
// The family of dialogs that key one kind of score for a whole group: choose a class and a group,
// and each Score stores the typed score for the proposed contestant and proposes the next one.
// Placings and questions walk a group letter's named contestants by number; reasons walk a
// reasons group's column of the reasons order in speaking order.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/score_entry.h"
#include "platform/dialog_host.h"
#include "platform/session.h"

namespace scoralis {

enum class GroupScoreKind { Placings, Questions, Reasons };

namespace score_by_group {
inline constexpr int kGroupList = 1053;
inline constexpr int kNumber = 1054;
}  // namespace score_by_group

class ScoreByGroupDialog : public Dialog {
  public:
    ScoreByGroupDialog(Session& session, GroupScoreKind kind) : session_(session), kind_(kind) {}

    void opened(DialogHost& host) override;
    void command(DialogHost& host, int id) override;
    void selectionChanged(DialogHost& host, int id) override;
    void escape(DialogHost& host) override;
    void closeBox(DialogHost& host) override { done(host, true); }

    std::optional<int32_t> currentClass() const { return currentClass_; }
    std::optional<int32_t> currentGroup() const { return currentGroup_; }
    std::optional<int32_t> currentContestant() const { return currentContestant_; }

  private:
    int scoreBox() const;
    void choose(DialogHost& host);
    bool reenter(DialogHost& host) const;
    void score(DialogHost& host);
    ScoreValue scoreValue() const;
    void refuseScoreBox(DialogHost& host, const ScoreRefusal& refusal) const;
    void showLast(DialogHost& host, const ShownScore& shown) const;
    void advance(DialogHost& host);
    void clearChoices(DialogHost& host);
    void done(DialogHost& host, bool save);

    Session& session_;
    GroupScoreKind kind_;
    std::vector<int32_t> listedClasses_;  // class index of each line of the class list
    std::optional<int32_t> currentClass_;
    std::optional<int32_t> currentGroup_;
    std::optional<int32_t> currentContestant_;
    std::vector<int32_t> walk_;  // the chosen group's contestants in scoring order
    size_t position_ = 0;        // of currentContestant_ in walk_
};

}  // namespace scoralis
