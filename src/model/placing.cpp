/*
 * Turns placing letters into orders of four items and scores them against an official order.
 * itemOrder and placingScore index one table of 24 permutations, so the letter is tested before
 * any look-up. rescoreContest works out a class's score for each possible letter through
 * placingScore, then overwrites the scores stored in the document. The text functions format
 * orders and cuts for display.
 */
#include "model/placing.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <vector>

#include "model/contest_document.h"

namespace scoralis {

const char* const kIllegalCutsMessage =
    "Illegal value for cuts.\n"
    "The total of the three cuts cannot be greater than 15.\n"
    "If the cuts add to 15, the middle cut cannot be greater than 5.\n"
    "If the cuts add to 14, the middle cut cannot be greater than 8.\n";
const char* const kIllegalCutsCaption = "Warning";
const char* const kNoItemOrderText = "( - , - , - , - )";

bool isPlacingLetter(char c) {
    return c >= 'A' && c <= 'X';
}

namespace {

// The 24 orders in lexicographic order, built once.
const std::array<std::array<int, 4>, 24>& allOrders() {
    static const auto orders = [] {
        std::array<std::array<int, 4>, 24> all{};
        std::array<int, 4> order{1, 2, 3, 4};
        for (auto& entry : all) {
            entry = order;
            // The table index is the letter minus 'A', so B finds 1,2,4,3. The call after the last
            // order wraps round to the first, which is not used.
            std::next_permutation(order.begin(), order.end());
        }
        return all;
    }();
    return orders;
}

}  // namespace

std::array<int, 4> itemOrder(char letter) {
    if (!isPlacingLetter(letter))
        return {0, 0, 0, 0};
    return allOrders()[static_cast<size_t>(letter - 'A')];
}

int32_t placingScore(char letter, char official, const Cuts& cuts) {
    if (!isPlacingLetter(letter) || !isPlacingLetter(official))
        return 0;
    const std::array<int, 4>& mine = allOrders()[static_cast<size_t>(letter - 'A')];
    const std::array<int, 4>& theirs = allOrders()[static_cast<size_t>(official - 'A')];
    const int64_t k[3] = {cuts.cut1, cuts.cut2, cuts.cut3};
    // Official place, 0 to 3, of each item; items count from 1, so slot 0 stays unused.
    int pos[5] = {};
    for (int i = 0; i < 4; ++i)
        pos[theirs[i]] = i;
    // Sums in 64 bits: cuts read from a file can be anything.
    int64_t score = 50;
    for (int i = 0; i < 4; ++i) {
        for (int j = i + 1; j < 4; ++j) {
            // A pair is reversed when e > a, and it then costs every cut between the two places. B
            // against A with cuts 3,2,1 reverses only items 4 and 3: e = 3, a = 2, so cut3 comes
            // off and the score is 49.
            const int e = pos[mine[i]];
            const int a = pos[mine[j]];
            for (int c = a; c < e; ++c)
                score -= k[c];
        }
    }
    score = std::clamp<int64_t>(score, std::numeric_limits<int32_t>::min(),
                                std::numeric_limits<int32_t>::max());
    return static_cast<int32_t>(score);
}

bool validateCuts(const Cuts& cuts) {
    const int64_t total = int64_t{cuts.cut1} + cuts.cut2 + cuts.cut3;
    if (total > 15)
        return false;
    // The fully reversed placing crosses the outer cuts three times each and the middle cut four
    // times, so at this limit it scores 50 - 3 * 10 - 4 * 5 = 0.
    if (total == 15 && cuts.cut2 > 5)
        return false;
    if (total == 14 && cuts.cut2 > 8)
        return false;
    return true;
}

void rescoreContest(ContestDocument& doc) {
    const int32_t classCount = static_cast<int32_t>(doc.classes.size());
    // Every class has only 24 scorable letters: score them once per class, then each entry is a
    // table look-up. Any other byte scores 0, as placingScore gives it.
    std::vector<std::array<int32_t, 256>> scoreTables(doc.classes.size());
    for (size_t c = 0; c < doc.classes.size(); ++c) {
        scoreTables[c].fill(0);
        for (char letter = 'A'; letter <= 'X'; ++letter)
            scoreTables[c][static_cast<unsigned char>(letter)] =
                placingScore(letter, doc.classes[c].officialPlacing, doc.classes[c].cuts);
    }
    // The entries are walked a few contestants at a time, in step: each walk waits on memory,
    // and interleaving them lets those waits overlap.
    constexpr size_t kLanes = 8;
    for (auto block = doc.scores.begin(); block != doc.scores.end();) {
        ScoreMap* maps[kLanes];
        ScoreMap::iterator at[kLanes];
        size_t lanes = 0;
        for (; lanes < kLanes && block != doc.scores.end(); ++lanes, ++block) {
            maps[lanes] = &block->second;
            // Skips negative class indexes. From here each iterator stays at the first entry whose
            // class index is not below c.
            at[lanes] = maps[lanes]->lower_bound(0);
        }
        for (int32_t c = 0; c < classCount; ++c) {
            const std::array<int32_t, 256>& table = scoreTables[static_cast<size_t>(c)];
            for (size_t k = 0; k < lanes; ++k) {
                auto& it = at[k];
                // The iterator is already the right place for a missing class, so the hint saves a
                // search. Inserting can move this map's entries, so the returned iterator must
                // replace the old one; the other lanes walk other maps and stay valid.
                if (it == maps[k]->end() || it->first != c)
                    it = maps[k]->emplace_hint(it, c, ScoreEntry{});
                it->second.placingScore =
                    table[static_cast<unsigned char>(it->second.placingLetter)];
                ++it;
            }
        }
    }
}

// A letter outside 'A'..'X' gives zeros here, not kNoItemOrderText.
std::string itemOrderText(char letter) {
    const auto o = itemOrder(letter);
    char buf[64];
    std::snprintf(buf, sizeof buf, "( %d , %d , %d , %d )", o[0], o[1], o[2], o[3]);
    return buf;
}

std::string officialPlacingListText(char letter) {
    const auto o = itemOrder(letter);
    char buf[64];
    std::snprintf(buf, sizeof buf, "   %c (%d,%d,%d,%d)", letter, o[0], o[1], o[2], o[3]);
    return buf;
}

std::string cutsText(const Cuts& cuts) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "(%d,%d,%d)", cuts.cut1, cuts.cut2, cuts.cut3);
    return buf;
}

}  // namespace scoralis
