#pragma once
// Worksheet names as spreadsheet programs accept them: at most 31 characters, none of []:*?/\,
// no apostrophe at either end, unique without regard to case.

#include <string>
#include <string_view>
#include <vector>

namespace scoralis {

class SheetNames {
  public:
    // A name for a sheet wanted as `wanted` (UTF-8), different from every name given before.
    std::string take(std::string_view wanted);

  private:
    std::vector<std::string> taken_;  // in lower case
};

}  // namespace scoralis
