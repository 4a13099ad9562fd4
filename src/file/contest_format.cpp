/*
 * Collects a line's tab-separated fields as views into its text, so that text must outlive them.
 */
#include "file/contest_format.h"

namespace scoralis {

void splitFields(std::string_view line, std::vector<std::string_view>& fields) {
    fields.clear();
    size_t pos = 0;
    std::string_view field;
    while (nextField(line, pos, field))
        fields.push_back(field);
}

}  // namespace scoralis
