#pragma once
// Save Report To File: the report as a text file with CR LF line ends.

#include <string>
#include <string_view>

#include "platform/session.h"

namespace scoralis {

extern const char* const kReportSaveErrorText;
extern const char* const kReportSaveErrorCaption;  // "File Save Error"

// The chooser settings: "Text" / "*.txt", "All" / "*.*", extension txt, no overwrite prompt.
FileChooserRequest reportFileChooserRequest();

// Every line feed becomes CR LF; every other byte, and text after the last line feed, is kept.
std::string reportFileBytes(std::string_view report);

// Asks for a file name and writes the report crash-safely. A cancelled chooser does nothing; a
// file that cannot be written shows the save-error message. True when written.
bool saveReportToFile(Session& session);

}  // namespace scoralis
