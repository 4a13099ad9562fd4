#pragma once
// The main window's title: the base title alone, or "%s - %s - %s" with the current path and the
// contest's name once a contest file is involved. A contest with changes not saved is marked by a
// leading "*" ("*Scoralis - ..."), as editors mark an unsaved document.

#include <QString>
#include <string>

namespace scoralis {

extern const char* const kBaseTitle;  // "Scoralis"

QString windowTitleOf(bool withFile, const std::string& path, const std::string& contestName,
                      bool unsaved = false);

}  // namespace scoralis
