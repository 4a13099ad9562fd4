#pragma once
// Whether the contest holds changes not saved, and the question asked before a command would
// throw them away. The contest is compared as its file would hold it with the bytes last read or
// saved, so no dialog can forget to mark a change, and a change taken back is no change.

#include <string>

#include "platform/session.h"

namespace scoralis {

// The contest as it is now counts as saved (a new contest); from now on the session keeps track.
void markContestUnchanged(Session& session);
// The same for a session that keeps track (after reading a file); others are left alone.
void noteContestUnchanged(Session& session);

// False for a session that keeps no track.
bool hasUnsavedChanges(const Session& session);

// "Save changes to the contest before <action>?", e.g. action "closing".
std::string unsavedChangesQuestion(const std::string& action);
extern const char* const kUnsavedChangesCaption;  // "Scoralis"

// Asked before a command that replaces or closes the contest. Nothing unsaved: true at once.
// Save saves (asking for a name when the contest has none) and goes on only once saved; Don't
// Save goes on; Cancel, the default, stops the command. True when the command may go on.
bool settleUnsavedChanges(Session& session, const std::string& action);

}  // namespace scoralis
