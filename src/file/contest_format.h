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

// Splits at tabs; runs of tabs count as one separator and leading tabs are skipped, so no field
// is ever empty.
void splitFields(std::string_view line, std::vector<std::string_view>& fields);

// The same fields, but only the first `max` of them, into `fields`; returns how many there are
// up to max. For the score lines, which are read by the hundred thousand.
inline size_t splitFieldsUpTo(std::string_view line, std::string_view* fields, size_t max) {
    size_t count = 0;
    size_t i = 0;
    while (count < max) {
        while (i < line.size() && line[i] == '\t')
            ++i;
        if (i == line.size())
            break;
        const size_t start = i;
        while (i < line.size() && line[i] != '\t')
            ++i;
        fields[count++] = line.substr(start, i - start);
    }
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
