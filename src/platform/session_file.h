#pragma once
// Open Contest and Save Contest on a session: the contest file's reader and writer, with the
// session's file chooser asking for a name and its message boxes telling what went wrong.

#include <string>

#include "platform/file_chooser.h"
#include "platform/session.h"

namespace scoralis {

// Open Contest: an empty file name asks the user for one; a cancelled chooser changes nothing.
// Shows every refusal and returns whether the contest was read; a file that could not be read
// leaves the document reset and the current path cleared.
bool readContest(Session& session, const std::string& fileName);

// The chooser settings of the contest file: "Scoralis" / "*.scl", "All" / "*.*", extension scl.
FileChooserRequest contestFileChooserRequest(bool forSave);

// Test seam: a formatter that replaces formatContest in saveContest, to prove that a wrong file
// never replaces a good one. The program never sets it; nullptr removes it.
using ContestFormatter = std::string (*)(ContestDocument& doc);
void setContestFormatterForTesting(ContestFormatter formatter);

// Save Contest: asks for a name when askForName is set and writes the file crash-safely, through
// a symbolic link to its target, after checking that the bytes read back as the same contest; the
// file replaced is kept as a previous version. Shows the save-error message on failure, the
// document and the file unchanged. The current path becomes the chosen name only when the file
// was written; cancelled or failed, it stays as it was. True when written.
bool saveContest(Session& session, bool askForName);

// Save Contest as the closing dialogs run it: asks for a name only when there is no current path.
inline bool saveContestAsNeeded(Session& session) {
    return saveContest(session, session.currentPath.empty());
}

}  // namespace scoralis
