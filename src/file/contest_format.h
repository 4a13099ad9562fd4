#pragma once
// Pieces of the contest file format shared by the reader and the writer.

#include <cstdint>
#include <string_view>
#include <vector>

namespace scoralis {

inline constexpr std::string_view kClassesHeader = "~~~~~Classes~~~~~";
inline constexpr std::string_view kContestantsHeader = "~~~~~Contestants~~~~~";
inline constexpr std::string_view kTeamsHeader = "~~~~~Teams~~~~~";
inline constexpr std::string_view kScoresHeader = "~~~~~Scores~~~~~";

// Splits at tabs; runs of tabs count as one separator and leading tabs are skipped, so no field
// is ever empty.
void splitFields(std::string_view line, std::vector<std::string_view>& fields);

// A decimal integer as the file holds it: leading white space skipped, an optional sign, digits up
// to the first non-digit, 0 without digits. Values beyond 32 bits stop at the nearest limit.
int32_t parseFileInt(std::string_view text);

}  // namespace scoralis
