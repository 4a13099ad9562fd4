#include "results/individual_ranking.h"

#include <algorithm>

namespace scoralis {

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

IndividualResult totalsOf(const ContestDocument& doc, ReportKind kind,
                          const std::vector<char>& chosen, int32_t number,
                          const ScoreMap& entries) {
    static const ScoreEntry kNone{};
    IndividualResult r;
    r.number = number;
    const bool questions = kind == ReportKind::Questions;
    // Entries are visited by index up to their count; an entry can outlive its class, so the
    // class list is only consulted for indexes it holds.
    const auto count = static_cast<int32_t>(std::min<size_t>(entries.size(), INT32_MAX));
    auto it = entries.begin();
    for (int32_t c = 0; c < count; ++c) {
        while (it != entries.end() && it->first < c)
            ++it;
        const ScoreEntry& e = (it != entries.end() && it->first == c) ? it->second : kNone;
        const bool known = static_cast<size_t>(c) < doc.classes.size();
        const bool hasReasons = known && doc.classes[static_cast<size_t>(c)].hasReasons;
        const bool hasQuestions = known && doc.classes[static_cast<size_t>(c)].hasQuestions;
        if (hasReasons)
            addScore(r.reasonsTotal, e.reasonsScore);
        if (questions ? hasQuestions : hasReasons)
            addScore(r.reasonsPlacings, e.placingScore);
        addScore(r.overallTotal, e.placingScore);
        addScore(r.overallTotal, e.reasonsScore);
        addScore(r.overallTotal, e.questionsScore);
        if (known && chosen[static_cast<size_t>(c)]) {
            addScore(r.score, kindValue(kind, e));
            addScore(r.chosenReasons, questions ? e.questionsScore : e.reasonsScore);
        }
    }
    return r;
}

}  // namespace

std::vector<IndividualResult> rankIndividuals(const ContestDocument& doc, ReportKind kind,
                                              const ChosenClasses& chosenClasses) {
    const std::vector<char> chosen = chosenClassFlags(chosenClasses, doc.classes.size());

    std::vector<IndividualResult> results;
    results.reserve(doc.scores.size());
    for (const auto& [number, entries] : doc.scores)
        results.push_back(totalsOf(doc, kind, chosen, number, entries));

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
        if (!contestantName(doc, ranked[i].number).empty())
            listed.push_back({i, place++});
        if (place > count)
            break;
    }
    return listed;
}

}  // namespace scoralis
