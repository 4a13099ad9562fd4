/*
 * Turns a wanted text into a sheet name by replacing refused characters, cutting it to length,
 * stripping apostrophes at the ends and then numbering it until its lower-case form is new. The
 * names handed out are remembered in the object, so the result depends on earlier calls and one
 * object has to serve a whole workbook.
 */
#include "export/sheet_names.h"

#include <algorithm>

namespace scoralis {

namespace {

constexpr size_t kMostCharacters = 31;

bool startsCharacter(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
}

// The first `count` UTF-8 characters of text.
std::string firstCharacters(const std::string& text, size_t count) {
    size_t seen = 0;
    for (size_t i = 0; i < text.size(); ++i)
        if (startsCharacter(text[i]) && seen++ == count)
            return text.substr(0, i);
    return text;
}

std::string lowerAscii(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

}  // namespace

std::string SheetNames::take(std::string_view wanted) {
    std::string base;
    for (char c : wanted) {
        const bool refused = std::string_view("[]:*?/\\").find(c) != std::string_view::npos ||
                             static_cast<unsigned char>(c) < 0x20;
        base += refused ? '_' : c;
    }
    // Cut before the apostrophes go, because the cut itself can leave one at the end.
    base = firstCharacters(base, kMostCharacters);
    while (!base.empty() && base.front() == '\'')
        base.erase(base.begin());
    while (!base.empty() && base.back() == '\'')
        base.pop_back();
    if (base.empty())
        base = "Sheet";

    std::string name = base;
    for (int n = 2; std::find(taken_.begin(), taken_.end(), lowerAscii(name)) != taken_.end();
         ++n) {
        const std::string suffix = " (" + std::to_string(n) + ")";
        // The suffix must fit within the limit: " (2)" takes 4 characters, so 27 of the base stay.
        std::string cut = firstCharacters(base, kMostCharacters - suffix.size());
        while (!cut.empty() && cut.back() == ' ')
            cut.pop_back();
        name = cut + suffix;
    }
    taken_.push_back(lowerAscii(name));
    return name;
}

}  // namespace scoralis
