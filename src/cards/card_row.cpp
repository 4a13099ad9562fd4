/*
 * Turns darkness into one of three states, then applies fixed rules to a whole row or number
 * block. Callers classify each bubble with bubbleMarkOf first and pass the states on; nothing is
 * kept between calls. Any conflict gives a doubtful row with its reason, or no number at all.
 */
#include "cards/card_row.h"

#include "model/placing.h"

namespace scoralis {

namespace {

// Between the two bounds a mark is neither clearly made nor clearly absent: a light pencil, a
// half-erased mark, a stray line through the bubble.
constexpr double kEmptyBelow = 0.2;
constexpr double kMarkedFrom = 0.5;

const char* const kPlaceNames[4] = {"1st", "2nd", "3rd", "4th"};

RowReading doubtful(std::string reason) {
    return {RowOutcome::Doubtful, ' ', std::move(reason)};
}

}  // namespace

// The lower bound belongs to Faint and the upper to Marked: 0.2 is faint, 0.5 is marked.
BubbleMark bubbleMarkOf(double fill) {
    if (fill < kEmptyBelow)
        return BubbleMark::Empty;
    return fill >= kMarkedFrom ? BubbleMark::Marked : BubbleMark::Faint;
}

RowReading readRowMarks(const RowMarks& marks) {
    bool anyMark = marks.noPlacing == BubbleMark::Marked;
    bool anyFaint = marks.noPlacing == BubbleMark::Faint;
    for (const auto& place : marks.grid)
        for (const BubbleMark mark : place) {
            anyMark = anyMark || mark == BubbleMark::Marked;
            anyFaint = anyFaint || mark == BubbleMark::Faint;
        }
    // Tested first, so a single faint bubble outweighs a complete placing, and a row of faint
    // marks alone does not pass as not handed in.
    if (anyFaint)
        return doubtful("a mark is faint or half erased");
    if (!anyMark)
        return {};

    std::array<int, 4> order{};  // the item of each place, 0 for none
    std::array<int, 4> timesMarked{};
    bool gridMarked = false;
    for (size_t p = 0; p < 4; ++p)
        for (size_t i = 0; i < 4; ++i)
            if (marks.grid[p][i] == BubbleMark::Marked) {
                gridMarked = true;
                if (order[p] != 0)
                    return doubtful(std::string(kPlaceNames[p]) + " place has two marks");
                // Stored from 1 so that 0 can mean no mark. Item 3 first, 1 second, 4 third and 2
                // fourth gives {3, 1, 4, 2}.
                order[p] = static_cast<int>(i) + 1;
                ++timesMarked[i];
            }
    if (marks.noPlacing == BubbleMark::Marked) {
        if (gridMarked)
            return doubtful("\"no placing\" is marked with a placing");
        return {RowOutcome::Placing, 'Z', {}};
    }
    // Comes before the search for empty places, so item 2 marked both 1st and 2nd is reported as
    // such, not as a missing 3rd place.
    for (size_t i = 0; i < 4; ++i)
        if (timesMarked[i] > 1)
            return doubtful("item " + std::to_string(i + 1) + " is marked twice");
    for (size_t p = 0; p < 4; ++p)
        if (order[p] == 0)
            return doubtful("some places are marked and " + std::string(kPlaceNames[p]) +
                            " place has no mark");
    // Four items have 24 orders, one for each letter A to X, so the letter is found by comparing.
    for (char letter = 'A'; letter <= 'X'; ++letter)
        if (itemOrder(letter) == order)
            return {RowOutcome::Placing, letter, {}};
    return doubtful("the marks are not a placing");  // unreachable: four distinct items
}

std::optional<long long> readNumberMarks(const std::vector<std::array<BubbleMark, 10>>& digits) {
    if (digits.empty())
        return std::nullopt;
    long long number = 0;
    for (const auto& row : digits) {
        int digit = -1;
        for (int k = 0; k < 10; ++k) {
            const BubbleMark mark = row[static_cast<size_t>(k)];
            // A second firm mark in a row fails like a faint one.
            if (mark == BubbleMark::Faint || (mark == BubbleMark::Marked && digit >= 0))
                return std::nullopt;
            if (mark == BubbleMark::Marked)
                digit = k;
        }
        if (digit < 0)
            return std::nullopt;
        // Rows 0, 4 and 7 build 0, 4, then 47, so leading zeros must be marked but add nothing.
        number = number * 10 + digit;
    }
    return number;
}

}  // namespace scoralis
