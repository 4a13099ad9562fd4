#pragma once
// File > Restore Previous Version...: the list of the contest's previous versions, and the one
// chosen made the contest again.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/session.h"
#include "file/previous_versions.h"

class QWidget;

namespace scoralis {

// Asks about unsaved changes, shows the list, asks whether the version chosen is to replace the
// contest and tells once it has; true when a version was restored (the shell then rebuilds the
// title).
bool restorePreviousVersionCommand(QWidget* parent, Session& session);

extern const char* const kRestoreCaption;  // "Restore Previous Version"
// "The version saved DATE will replace the contest in PATH; the contest as it is now is kept as
// the newest version. Restore it?"
std::string restoreQuestion(const PreviousVersion& version, const std::string& contestPath);
// "The version saved DATE is the contest again; the contest as it was is kept as the newest
// version." (only the first part when the contest could not be kept).
std::string restoredMessage(const PreviousVersion& version, bool kept);

// Test seam: answers the list instead of the user, with the 0-based line chosen or nothing for
// Cancel; it is given the lines shown. nullptr puts the real dialog back.
using VersionChoice = std::function<std::optional<int>(const std::vector<std::string>& lines)>;
void setVersionChoiceForTesting(VersionChoice choice);

}  // namespace scoralis
