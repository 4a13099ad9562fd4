/*
 * Parses decimal digits by hand, accumulating in 64 bits so that the range can be tested before
 * narrowing.
 */
#include "model/number_text.h"

#include <limits>

namespace scoralis {

std::optional<int32_t> parseBoxNumber(const std::string& text) {
    size_t i = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (negative)
        i = 1;
    if (negative && text.size() == 1)
        return std::nullopt;
    int64_t value = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
        // Stopping here keeps value from overflowing on long input, yet lets 2147483648 through,
        // which fits only once negated.
        if (value > int64_t{std::numeric_limits<int32_t>::max()} + 1)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    if (value > std::numeric_limits<int32_t>::max() || value < std::numeric_limits<int32_t>::min())
        return std::nullopt;
    return static_cast<int32_t>(value);
}

}  // namespace scoralis
