#pragma once
// What a row of bubbles means. The image work decides only how dark each bubble is; these rules
// decide whether that is a placing, no placing, nothing handed in, or a row for the official to
// look at. A doubtful row is never turned into a guess.

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace scoralis {

enum class BubbleMark { Empty, Marked, Faint };

// How a bubble's darkness reads: `fill` is 0 for the paper and 1 for the page's own black.
BubbleMark bubbleMarkOf(double fill);

struct RowMarks {
    std::array<std::array<BubbleMark, 4>, 4> grid{};  // [place][item]
    BubbleMark noPlacing = BubbleMark::Empty;
};

enum class RowOutcome { NotHandedIn, Placing, Doubtful };

struct RowReading {
    RowOutcome outcome = RowOutcome::NotHandedIn;
    char placing = ' ';  // 'A'..'X', or 'Z' for no placing
    std::string reason;  // why the row is doubtful
};

RowReading readRowMarks(const RowMarks& marks);

// A blank card's number from its digit rows (each 0..9); nullopt unless every row holds exactly
// one firm mark.
std::optional<long long> readNumberMarks(const std::vector<std::array<BubbleMark, 10>>& digits);

}  // namespace scoralis
