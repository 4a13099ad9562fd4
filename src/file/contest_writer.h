#pragma once
// Writing a contest file (Save Contest and Save Contest As).

#include <string>

#include "model/contest_document.h"
#include "platform/session.h"

namespace scoralis {

extern const char* const kFileSaveErrorText;
extern const char* const kFileSaveErrorCaption;  // "File Save Error"

// The bytes of the contest file. An empty category list first becomes the single category
// "none", in the document too. Tabs and line breaks inside text become blanks, and text that
// would leave a field empty is written as one blank, so every file reads back as written.
std::string formatContest(ContestDocument& doc);
// The same bytes, the document left as it is ("none" written for an empty category list).
std::string contestFileBytes(const ContestDocument& doc);

// Test seam: a formatter that replaces formatContest in saveContest, to prove that a wrong file
// never replaces a good one. The program never sets it; nullptr removes it.
using ContestFormatter = std::string (*)(ContestDocument& doc);
void setContestFormatterForTesting(ContestFormatter formatter);

// The save-error message for a folder that refuses new files, naming the folder.
std::string folderNotWritableText(const std::string& folder);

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
