#pragma once
// The contest the results site tests export, and ways to look at what they wrote.

#include <string>
#include <vector>

#include "model/contest_document.h"

namespace scoralis::testing {

// The score card fixture contest with hostile and high-byte names put in.
ContestDocument siteTestContest();

// Names in a folder, sorted.
std::vector<std::string> folderNames(const std::string& folder);

// Runs a shell command; its exit code, with standard output and error in `output`.
int runCommand(const std::string& command, std::string& output);

}  // namespace scoralis::testing
