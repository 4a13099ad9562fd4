/*
 * Runs the same operations on FlatMap and on std::map and requires equal results, so the standard
 * container serves as the definition of correct behaviour. One test walks a table of hinted
 * insertions, one makes long seeded random runs, and one covers initializer lists and equality. A
 * flat map and a tree are always changed in pairs, and itemsOf turns both into the same vector
 * type for comparison. A new operation added to one side needs its twin on the other, or the two
 * drift apart and later checks fail.
 */
#include "model/flat_map.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace scoralis {
namespace {

using Flat = FlatMap<int32_t, std::string>;
using Tree = std::map<int32_t, std::string>;

// The copy drops the const from the key type, so both overloads return the same vector type and
// EXPECT_EQ can compare them. Iteration order is kept, so a wrongly sorted map fails as surely as
// a wrong value.
std::vector<std::pair<int32_t, std::string>> itemsOf(const Flat& m) {
    return {m.begin(), m.end()};
}
std::vector<std::pair<int32_t, std::string>> itemsOf(const Tree& m) {
    return {m.begin(), m.end()};
}

// Hints point anywhere: at the right place, past it, before it, at either end.
TEST(FlatMap, HintedInsertionsLandWhereTheMapPutsThem) {
    struct Case {
        std::vector<int32_t> keys;
        int32_t key;
        size_t hint;  // index of the hint among the keys, keys.size() for end()
    } cases[] = {
        {{}, 5, 0},        {{1, 3, 7}, 5, 2}, {{1, 3, 7}, 5, 0}, {{1, 3, 7}, 5, 3},
        {{1, 3, 7}, 0, 3}, {{1, 3, 7}, 9, 0}, {{1, 3, 7}, 3, 1}, {{1, 3, 7}, 3, 3},
        {{1, 3, 7}, 7, 0}, {{1, 3, 7}, 1, 2}, {{1, 3, 7}, 8, 3}, {{1, 3, 7}, -1, 0},
    };
    // Take keys 1, 3, 7 with key 5 and hint 0: the hint points at 1, yet 5 has to land between 3
    // and 7. With key 3 and hint 3 the key already exists and the hint is end(), so no entry may
    // be added.
    for (const Case& c : cases) {
        Flat flat;
        Tree tree;
        for (int32_t k : c.keys) {
            flat[k] = "old";
            tree[k] = "old";
        }
        // The hint is built only after the keys are in, since its index counts positions in the
        // filled map.
        const auto fit =
            flat.insert_or_assign(flat.begin() + static_cast<std::ptrdiff_t>(c.hint), c.key, "new");
        // Tree iterators cannot take an offset with +, so std::advance walks to the same index.
        auto thint = tree.begin();
        std::advance(thint, static_cast<std::ptrdiff_t>(c.hint));
        tree.insert_or_assign(thint, c.key, "new");
        EXPECT_EQ(itemsOf(flat), itemsOf(tree)) << c.key << " at " << c.hint;
        EXPECT_EQ(fit->first, c.key);
        // Holds for new and existing keys alike, because insert_or_assign overwrites the value.
        EXPECT_EQ(fit->second, "new");

        // Fresh maps are needed because the insertion above has already put the key into the first
        // pair.
        Flat again;
        for (int32_t k : c.keys)
            again[k] = "old";
        const auto eit =
            again.emplace_hint(again.begin() + static_cast<std::ptrdiff_t>(c.hint), c.key, "new");
        Tree tagain;
        for (int32_t k : c.keys)
            tagain[k] = "old";
        auto th = tagain.begin();
        std::advance(th, static_cast<std::ptrdiff_t>(c.hint));
        tagain.emplace_hint(th, c.key, "new");
        EXPECT_EQ(itemsOf(again), itemsOf(tagain)) << c.key << " at " << c.hint;
        // Only the key is checked here: when it already existed, emplace_hint keeps "old". The
        // comparison of contents above covers the value.
        EXPECT_EQ(eit->first, c.key);
    }
}

// Long random runs of every operation against std::map: same contents, same answers.
TEST(FlatMap, BehavesAsStdMapUnderRandomOperations) {
    // Each seed fixes the whole sequence of steps, so a failing seed can be run again.
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        std::mt19937 random(seed);
        auto pick = [&](int32_t lo, int32_t hi) {
            return std::uniform_int_distribution<int32_t>(lo, hi)(random);
        };
        Flat flat;
        Tree tree;
        for (int step = 0; step < 2000; ++step) {
            // Only 46 different keys are possible, so hits, misses and repeated keys all come up
            // often within 2000 steps.
            const int32_t key = pick(-5, 40);
            const std::string value = std::to_string(pick(0, 999));
            switch (pick(0, 11)) {
                case 0:
                    flat[key] = value;
                    tree[key] = value;
                    break;
                case 1: {
                    const auto a = flat.emplace(key, value);
                    const auto b = tree.emplace(key, value);
                    // ASSERT leaves the test at the first difference, as later steps on maps that
                    // differ would only add noise.
                    ASSERT_EQ(a.second, b.second);
                    ASSERT_EQ(a.first->second, b.first->second);
                    break;
                }
                case 2: {
                    const auto a = flat.try_emplace(key, value);
                    const auto b = tree.try_emplace(key, value);
                    ASSERT_EQ(a.second, b.second);
                    break;
                }
                case 3: {
                    const auto a = flat.insert_or_assign(key, value);
                    const auto b = tree.insert_or_assign(key, value);
                    ASSERT_EQ(a.second, b.second);
                    break;
                }
                // The key is random here, so end() is often the wrong hint and the entry must
                // still go to its sorted place.
                case 4: {
                    // Writers append in key order with end() as the hint.
                    flat.insert_or_assign(flat.end(), key, value);
                    tree.insert_or_assign(tree.end(), key, value);
                    break;
                }
                case 5:
                    ASSERT_EQ(flat.erase(key), tree.erase(key));
                    break;
                case 6: {
                    const auto a = flat.find(key);
                    const auto b = tree.find(key);
                    // Both lookups have to agree on end() before either iterator may be
                    // dereferenced or erased.
                    ASSERT_EQ(a == flat.end(), b == tree.end());
                    if (a != flat.end()) {
                        ASSERT_EQ(a->second, b->second);
                        const auto na = flat.erase(a);
                        const auto nb = tree.erase(b);
                        ASSERT_EQ(na == flat.end(), nb == tree.end());
                        // Erasing the last entry returns end(), which has no key to compare.
                        if (na != flat.end()) {
                            ASSERT_EQ(na->first, nb->first);
                        }
                    }
                    break;
                }
                case 7: {
                    const auto a = flat.lower_bound(key);
                    const auto b = tree.lower_bound(key);
                    ASSERT_EQ(a == flat.end(), b == tree.end());
                    if (a != flat.end()) {
                        ASSERT_EQ(a->first, b->first);
                    }
                    const auto ua = flat.upper_bound(key);
                    const auto ub = tree.upper_bound(key);
                    ASSERT_EQ(ua == flat.end(), ub == tree.end());
                    if (ua != flat.end()) {
                        ASSERT_EQ(ua->first, ub->first);
                    }
                    break;
                }
                case 8: {
                    // The bounds enclose the keys from key to key + 5 inclusive: for key 10,
                    // entries 10 to 15 go. With no such keys both iterators are equal and the
                    // erase removes nothing.
                    const auto a = flat.lower_bound(key);
                    const auto b = tree.lower_bound(key);
                    const auto ae = flat.upper_bound(key + 5);
                    const auto be = tree.upper_bound(key + 5);
                    flat.erase(a, ae);
                    tree.erase(b, be);
                    break;
                }
                case 9:
                    ASSERT_EQ(flat.count(key), tree.count(key));
                    ASSERT_EQ(flat.contains(key), tree.contains(key));
                    if (tree.count(key)) {
                        ASSERT_EQ(flat.at(key), tree.at(key));
                    } else {
                        ASSERT_THROW(flat.at(key), std::out_of_range);
                    }
                    break;
                case 10:
                    flat.insert({key, value});
                    tree.insert({key, value});
                    break;
                default:
                    // Clearing happens in about one of 612 steps, roughly three times a run, so
                    // the maps have time to fill up in between.
                    if (pick(0, 50) == 0) {
                        flat.clear();
                        tree.clear();
                    }
                    break;
            }
            // Sizes are compared after each step because that is cheap; the full contents are
            // compared once per seed.
            ASSERT_EQ(flat.size(), tree.size());
        }
        EXPECT_EQ(itemsOf(flat), itemsOf(tree)) << "seed " << seed;
    }
}

TEST(FlatMap, ListsKeepTheFirstOfEqualKeysAndCompareByContents) {
    // Key 3 is listed twice: "c" stays and "x" is dropped.
    const Flat a{{3, "c"}, {1, "a"}, {3, "x"}, {2, "b"}};
    const Tree t{{3, "c"}, {1, "a"}, {3, "x"}, {2, "b"}};
    EXPECT_EQ(itemsOf(a), itemsOf(t));
    Flat b;
    // Inserted in the order 2, 1, 3 to show that equality does not depend on the order of
    // insertion.
    b[2] = "b";
    b[1] = "a";
    b[3] = "c";
    EXPECT_TRUE(a == b);
    b[3] = "d";
    EXPECT_FALSE(a == b);
    EXPECT_EQ(a.rbegin()->first, 3);
}

}  // namespace
}  // namespace scoralis
