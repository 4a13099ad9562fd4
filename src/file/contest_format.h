#pragma once
// Pieces of the contest file format shared by the reader and the writer.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

namespace scoralis {

inline constexpr std::string_view kClassesHeader = "~~~~~Classes~~~~~";
inline constexpr std::string_view kContestantsHeader = "~~~~~Contestants~~~~~";
inline constexpr std::string_view kTeamsHeader = "~~~~~Teams~~~~~";
inline constexpr std::string_view kScoresHeader = "~~~~~Scores~~~~~";

// The field that starts at or after pos, moving pos past it; false when none is left. Runs of tabs
// count as one separator and leading tabs are skipped, so no field is ever empty.
inline bool nextField(std::string_view line, size_t& pos, std::string_view& field) {
    while (pos < line.size() && line[pos] == '\t')
        ++pos;
    if (pos == line.size())
        return false;
    const size_t start = pos;
    while (pos < line.size() && line[pos] != '\t')
        ++pos;
    field = line.substr(start, pos - start);
    return true;
}

// Every field of the line, by the rule of nextField.
void splitFields(std::string_view line, std::vector<std::string_view>& fields);

// The same fields, but only the first `max` of them, into `fields`; returns how many there are
// up to max. For the score lines, which are read by the hundred thousand.
inline size_t splitFieldsUpTo(std::string_view line, std::string_view* fields, size_t max) {
    size_t count = 0;
    size_t pos = 0;
    while (count < max && nextField(line, pos, fields[count]))
        ++count;
    return count;
}

// A decimal integer as the file holds it: leading white space skipped, an optional sign, digits up
// to the first non-digit, 0 without digits. Values beyond 32 bits stop at the nearest limit.
// Inline: the reader calls it for every field of every score line.
inline int32_t parseFileInt(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r')))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    int64_t value = 0;
    constexpr int64_t kLimit = int64_t{std::numeric_limits<int32_t>::max()} + 1;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > kLimit)
            value = kLimit;
    }
    if (negative)
        value = -value;
    if (value > std::numeric_limits<int32_t>::max())
        value = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(value);
}

}  // namespace scoralis
