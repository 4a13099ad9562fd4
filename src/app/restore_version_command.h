#pragma once
// File > Restore Previous Version...: the list of the contest's previous versions, and the one
// chosen made the contest again.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/session.h"

class QWidget;

namespace scoralis {

// Shows the list; true when a version was restored (the shell then rebuilds the title).
bool restorePreviousVersionCommand(QWidget* parent, Session& session);

// Test seam: answers the list instead of the user, with the 0-based line chosen or nothing for
// Cancel; it is given the lines shown. nullptr puts the real dialog back.
using VersionChoice = std::function<std::optional<int>(const std::vector<std::string>& lines)>;
void setVersionChoiceForTesting(VersionChoice choice);

}  // namespace scoralis
