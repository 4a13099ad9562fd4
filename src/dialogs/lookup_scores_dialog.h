#pragma once
// Lookup/Edit Individual Scores: shows and corrects one contestant's scores in one class, reached
// by number whatever the groups and the reasons order say.

#include <cstdint>
#include <optional>

#include "model/score_entry.h"
#include "platform/dialog_host.h"
#include "platform/dialog_template.h"
#include "platform/session.h"

namespace scoralis {

namespace lookup_scores {
inline constexpr int kNumberBox = 1026;
inline constexpr int kLookup = 1005;
}  // namespace lookup_scores

DialogTemplate lookupScoresDialogTemplate();

class LookupScoresDialog : public Dialog {
  public:
    explicit LookupScoresDialog(Session& session) : session_(session) {}

    void opened(DialogHost& host) override;
    void command(DialogHost& host, int id) override;
    void selectionChanged(DialogHost& host, int id) override;
    void escape(DialogHost& host) override { host.endDialog(kIdCancel); }
    void closeBox(DialogHost& host) override { done(host); }

  private:
    std::optional<int32_t> chosenClass(const DialogHost& host) const;
    // The contestant whose number the number box holds; nothing when there is none.
    std::optional<int32_t> contestantInBox(const DialogHost& host) const;
    void score(DialogHost& host);
    void lookup(DialogHost& host);
    void show(DialogHost& host, const ShownScore& shown) const;
    void done(DialogHost& host);

    Session& session_;
};

}  // namespace scoralis
