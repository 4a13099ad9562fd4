#pragma once
// Text as the contest file can carry it. A field cannot hold a tab or a line break, and an empty
// team name or coach is written as one blank; text is made so when it enters the document (on
// reading and in the dialogs), so that what is written is what the document sorts and finds by.

#include <string>
#include <string_view>

namespace scoralis {

// Tabs, carriage returns and line feeds become blanks.
std::string fileText(std::string_view text);

// A team name or coach: as fileText, and a single blank is an empty name.
std::string fileTeamText(std::string_view text);

// A one-character field (a placing letter): a character the file cannot carry is a blank.
// Inline: the reader calls it for every score line.
inline char fileLetter(char letter) {
    return letter == '\t' || letter == '\r' || letter == '\n' || letter == '\0' ? ' ' : letter;
}

}  // namespace scoralis
