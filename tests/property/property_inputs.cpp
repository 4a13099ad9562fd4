/*
 * Supplies contest files for the property tests: the seed files of the corpus folder, and copies
 * with one piece of damage each. A copy is made by cutting the bytes into lines, changing them and
 * joining them again, or by working on the bytes directly. The choices come from the caller's
 * generator, so repeating a run needs the same seed and the same order of calls.
 */
#include "property/property_inputs.h"

#include <algorithm>
#include <filesystem>

#include "support/fake_services.h"

namespace scoralis::testing {

std::vector<NamedBytes> corpusContestFiles() {
    std::vector<NamedBytes> files;
    const std::filesystem::path folder =
        std::filesystem::path(SCORALIS_SOURCE_DIR) / "tests/fuzz/corpus/contest_reader";
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.is_regular_file())
            files.push_back(
                {entry.path().filename().string(), readFileBytes(entry.path().string())});
    // A directory is listed in no set order; sorting keeps each file paired with the same random
    // draws from run to run.
    std::sort(files.begin(), files.end(),
              [](const NamedBytes& a, const NamedBytes& b) { return a.name < b.name; });
    return files;
}

namespace {

std::vector<std::string> splitLines(const std::string& bytes) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < bytes.size()) {
        const size_t end = bytes.find('\n', start);
        // The feed stays with its line, so joining restores the exact bytes: "a\nb" splits into
        // "a\n" and "b".
        const size_t stop = end == std::string::npos ? bytes.size() : end + 1;
        lines.push_back(bytes.substr(start, stop - start));
        start = stop;
    }
    return lines;
}

std::string joinLines(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const auto& line : lines)
        bytes += line;
    return bytes;
}

}  // namespace

std::string damagedCopy(const std::string& bytes, std::mt19937& rng) {
    auto below = [&](size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(rng); };
    std::vector<std::string> lines = splitLines(bytes);
    // Picking a line needs at least one: below(0) would compute 0 - 1, which wraps to the largest
    // size_t.
    if (lines.empty())
        return "\r\n";
    static const char* const extremes[] = {"0",           "-1", "2147483647", "-2147483648",
                                           "99999999999", "",   "\t",         "~~~~~Scores~~~~~"};
    switch (below(6)) {
        case 0:
            lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(below(lines.size())));
            break;
        case 1: {
            const size_t i = below(lines.size());
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(i), lines[i]);
            break;
        }
        case 2:
            // Both draws may pick the same line, in which case the copy equals the original.
            std::swap(lines[below(lines.size())], lines[below(lines.size())]);
            break;
        case 3:
            // The added one lets the cut keep anything from no bytes to all of them.
            return bytes.substr(0, below(bytes.size() + 1));
        case 4: {
            std::string damaged = bytes;
            if (!damaged.empty())
                damaged[below(damaged.size())] = static_cast<char>(below(256));
            return damaged;
        }
        default: {
            // Put an extreme value where a number (or any field) stood.
            std::string& line = lines[below(lines.size())];
            const size_t tab = line.find('\t');
            // Picks the first field, or half the time the one after the first tab if there is one.
            // In "startNum:\t101\r\n" the second choice covers positions 10 up to 13, so the value
            // can become -1 while the line end survives.
            const size_t from = tab == std::string::npos || below(2) == 0 ? 0 : tab + 1;
            size_t to = line.find_first_of("\t\r\n", from);
            if (to == std::string::npos)
                to = line.size();
            line.replace(from, to - from, extremes[below(std::size(extremes))]);
            break;
        }
    }
    return joinLines(lines);
}

}  // namespace scoralis::testing
