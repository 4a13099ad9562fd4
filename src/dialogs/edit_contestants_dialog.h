#pragma once
// Edit Contestants: renames or deletes a named contestant, picked from a sorted list.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/dialog_host.h"
#include "platform/dialog_template.h"
#include "platform/session.h"

namespace scoralis {

namespace edit_contestants {
inline constexpr int kNumber = 1054;
inline constexpr int kName = 1070;
inline constexpr int kGroup = 1021;
inline constexpr int kList = 1069;
inline constexpr int kUpdate = 1009;
inline constexpr int kDelete = kIdCancel;  // the window system also sends it for Escape
inline constexpr int kDone = 1003;
}  // namespace edit_contestants

DialogTemplate editContestantsDialogTemplate();

// "104 - D - Ann".
std::string contestantListLine(const Contestant& contestant);

class EditContestantsDialog : public Dialog {
  public:
    explicit EditContestantsDialog(Session& session) : session_(session) {}

    void opened(DialogHost& host) override;
    void command(DialogHost& host, int id) override;
    void selectionChanged(DialogHost& host, int id) override;
    // Escape arrives as the Delete button's command; it must never delete anyone, so it closes
    // the dialog as Done does. So does the close box.
    void escape(DialogHost& host) override { done(host); }
    void closeBox(DialogHost& host) override { done(host); }

  private:
    void update(DialogHost& host);
    void remove(DialogHost& host);
    void done(DialogHost& host);
    void emptyBoxes(DialogHost& host);
    std::optional<int32_t> selectedNumber(const DialogHost& host) const;
    std::vector<int32_t> listed_;  // the contestant of each line of the list, kept beside it

    Session& session_;
};

}  // namespace scoralis
