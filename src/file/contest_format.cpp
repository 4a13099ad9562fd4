#include "file/contest_format.h"

namespace scoralis {

void splitFields(std::string_view line, std::vector<std::string_view>& fields) {
    fields.clear();
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && line[i] == '\t')
            ++i;
        if (i == line.size())
            break;
        const size_t start = i;
        while (i < line.size() && line[i] != '\t')
            ++i;
        fields.push_back(line.substr(start, i - start));
    }
}

}  // namespace scoralis
