/*
 * Adds up each contestant's scores and sorts the results for the individual report. Class
 * properties are turned into one byte of flags per class, each contestant's entries are summed
 * under those flags, and the records are sorted by the tie rule. Contestants without a name are
 * ranked too; they drop out only when listIndividuals hands out the places.
 */
#include "results/individual_ranking.h"

#include <algorithm>

namespace scoralis {

// Records equal on every key compared give false both ways round, as std::sort needs. Placings
// totals are the one key where the lower value wins: under the overall rule, with equal score and
// equal reasonsTotal, reasonsPlacings of 300 ranks above 310.
bool ranksAbove(TieRule rule, const IndividualResult& a, const IndividualResult& b) {
    if (a.score != b.score)
        return a.score > b.score;
    switch (rule) {
        case TieRule::OverallTieRule:
            if (a.reasonsTotal != b.reasonsTotal)
                return a.reasonsTotal > b.reasonsTotal;
            return a.reasonsPlacings < b.reasonsPlacings;
        case TieRule::CategoryTieRule:
            if (a.chosenReasons != b.chosenReasons)
                return a.chosenReasons > b.chosenReasons;
            if (a.reasonsTotal != b.reasonsTotal)
                return a.reasonsTotal > b.reasonsTotal;
            return a.overallTotal > b.overallTotal;
        case TieRule::ReasonsTieRule:
            if (a.reasonsPlacings != b.reasonsPlacings)
                return a.reasonsPlacings < b.reasonsPlacings;
            return a.overallTotal > b.overallTotal;
    }
    return false;
}

namespace {

int32_t kindValue(ReportKind kind, const ScoreEntry& e) {
    switch (kind) {
        case ReportKind::Overall: {
            int32_t sum = e.placingScore;
            addScore(sum, e.reasonsScore);
            addScore(sum, e.questionsScore);
            return sum;
        }
        case ReportKind::Placings:
            return e.placingScore;
        case ReportKind::Reasons:
            return e.reasonsScore;
        case ReportKind::Questions:
            return e.questionsScore;
    }
    return 0;
}

// What each class counts for in one ranking, looked up once rather than per entry.
enum ClassCounts : uint8_t {
    // Powers of two, so that one byte can hold any mix of them.
    kCountsReasons = 1,          // a reasons class
    kCountsReasonsPlacings = 2,  // its placing counts in reasonsPlacings
    kCountsChosen = 4,           // one of the chosen classes
};

// chosen must hold one flag per class, as chosenClassFlags returns it. For Questions the second
// flag follows hasQuestions instead, so reasonsPlacings then sums the questions classes.
std::vector<uint8_t> classCounts(const ContestDocument& doc, ReportKind kind,
                                 const std::vector<char>& chosen) {
    const bool questions = kind == ReportKind::Questions;
    std::vector<uint8_t> counts(doc.classes.size(), 0);
    for (size_t c = 0; c < counts.size(); ++c) {
        const ContestClass& k = doc.classes[c];
        counts[c] = static_cast<uint8_t>(
            (k.hasReasons ? kCountsReasons : 0) |
            ((questions ? k.hasQuestions : k.hasReasons) ? kCountsReasonsPlacings : 0) |
            (chosen[c] ? kCountsChosen : 0));
    }
    return counts;
}

IndividualResult totalsOf(ReportKind kind, const std::vector<uint8_t>& counts, int32_t number,
                          const ScoreMap& entries) {
    IndividualResult r;
    r.number = number;
    const bool questions = kind == ReportKind::Questions;
    // Only the entries of indexes 0 up to the contestant's count of entries are counted (an
    // entry can outlive its class, so the class list is only consulted for indexes it holds);
    // a missing entry would add nothing.
    const auto count = static_cast<int32_t>(std::min<size_t>(entries.size(), INT32_MAX));
    for (const auto& [c, e] : entries) {
        if (c < 0)
            continue;
        // Stopping instead of skipping relies on the entries coming in ascending index order. With
        // entries for 0, 1 and 5 the count is 3, so 0 and 1 are added and 5 ends the loop.
        if (c >= count)
            break;
        // An index past the class list gets no flags, so its entry still counts in overallTotal
        // but in no other total.
        const uint8_t flags =
            static_cast<size_t>(c) < counts.size() ? counts[static_cast<size_t>(c)] : 0;
        if (flags & kCountsReasons)
            addScore(r.reasonsTotal, e.reasonsScore);
        if (flags & kCountsReasonsPlacings)
            addScore(r.reasonsPlacings, e.placingScore);
        addScore(r.overallTotal, e.placingScore);
        addScore(r.overallTotal, e.reasonsScore);
        addScore(r.overallTotal, e.questionsScore);
        if (flags & kCountsChosen) {
            addScore(r.score, kindValue(kind, e));
            addScore(r.chosenReasons, questions ? e.questionsScore : e.reasonsScore);
        }
    }
    return r;
}

}  // namespace

std::vector<IndividualResult> rankIndividuals(const ContestDocument& doc, ReportKind kind,
                                              const ChosenClasses& chosenClasses) {
    const std::vector<uint8_t> counts =
        classCounts(doc, kind, chosenClassFlags(chosenClasses, doc.classes.size()));

    std::vector<IndividualResult> results;
    results.reserve(doc.scores.size());
    for (const auto& [number, entries] : doc.scores)
        results.push_back(totalsOf(kind, counts, number, entries));

    // This must be the same rule the report works out for its tie-breaker columns, or the columns
    // would not explain the order.
    const TieRule rule = tieRuleFor(kind, chosenClasses.size(), doc.classes.size());
    std::sort(results.begin(), results.end(),
              [rule](const IndividualResult& a, const IndividualResult& b) {
                  return ranksAbove(rule, a, b);
              });
    return results;
}

int32_t namedContestantCount(const ContestDocument& doc) {
    int32_t n = 0;
    for (const auto& [number, contestant] : doc.contestants)
        if (!contestant.name.empty())
            ++n;
    return n;
}

std::vector<ListedIndividual> listIndividuals(const ContestDocument& doc,
                                              const std::vector<IndividualResult>& ranked,
                                              int32_t count) {
    std::vector<ListedIndividual> listed;
    int32_t place = 1;
    for (size_t i = 0; i < ranked.size(); ++i) {
        // The index can run ahead of the place: if only the second record is unnamed, the third
        // gets place 2.
        if (!contestantName(doc, ranked[i].number).empty())
            listed.push_back({i, place++});
        // Tested after the push, so with a count of 3 the third named record raises place to 4 and
        // ends the walk. With 0 only the first record is looked at.
        if (place > count)
            break;
    }
    return listed;
}

}  // namespace scoralis
