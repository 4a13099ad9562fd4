#pragma once
// The hidden files and folders kept beside a contest file (its previous versions, its lock, a
// server's journal):
// "FOLDER/.NAME" + suffix.

#include <string>
#include <string_view>

namespace scoralis {

// ".NAME" + suffix must stay a legal name (255 bytes): a name too long for that is cut and ends
// in "~" and 16 hex digits of a hash of the whole name, so two long names never share one.
std::string companionPathOf(const std::string& path, std::string_view suffix);

// The journal of the changes a server accepted for a contest (links followed) and has not yet
// saved into it: ".NAME.journal".
std::string journalFileOf(const std::string& contestPath);

}  // namespace scoralis
