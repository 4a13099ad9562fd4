#pragma once
// The bytes of a contest file and the words of a failed save; Save Contest and Save Contest As
// (platform/session_file) write them.

#include <string>

#include "model/contest_document.h"

namespace scoralis {

extern const char* const kFileSaveErrorText;
extern const char* const kFileSaveErrorCaption;  // "File Save Error"

// The bytes of the contest file. An empty category list first becomes the single category
// "none", in the document too. Tabs and line breaks inside text become blanks, and text that
// would leave a field empty is written as one blank, so every file reads back as written.
std::string formatContest(ContestDocument& doc);
// The same bytes, the document left as it is ("none" written for an empty category list).
std::string contestFileBytes(const ContestDocument& doc);

// The save-error message for a folder that refuses new files, naming the folder.
std::string folderNotWritableText(const std::string& folder);

}  // namespace scoralis
