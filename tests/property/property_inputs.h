#pragma once
// Inputs for the property tests: the fuzzing seed corpus, generated contests and damaged copies of
// both.

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace scoralis::testing {

struct NamedBytes {
    std::string name;
    std::string bytes;
};

// Every file of the contest reader's seed corpus, in name order.
std::vector<NamedBytes> corpusContestFiles();

// One damaged copy of a contest file: a line dropped, doubled or swapped, a cut, a byte changed,
// a number replaced by an extreme one.
std::string damagedCopy(const std::string& bytes, std::mt19937& rng);

}  // namespace scoralis::testing
