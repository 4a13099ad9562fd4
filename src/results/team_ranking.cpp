/*
 * Ranks the teams of a contest by the summed values of their best regular members. rankTeams turns
 * the chosen classes into flags, lets scoreTeamMembers evaluate each team's regular slots, adds up
 * the members that count and sorts the totals. Each member is evaluated by memberValues, and
 * countingMembers then picks slot positions from the scores alone. Those positions index the
 * values vector, so scores and values must stay in the same slot order. Nothing is kept between
 * calls.
 */
#include "results/team_ranking.h"

#include <algorithm>

#include "results/individual_ranking.h"

namespace scoralis {

// The chosen vector needs one flag per class of the document, because it is indexed by class
// without a check; chosenClassFlags builds it that way. A contestant without any scores gets zeros
// throughout.
MemberValues memberValues(const ContestDocument& doc, ReportKind kind,
                          const std::vector<char>& chosen, int32_t number) {
    MemberValues v;
    const auto person = doc.scores.find(number);
    if (person == doc.scores.end())
        return v;
    static const ScoreEntry kNone{};
    const ScoreMap& entries = person->second;
    auto it = entries.begin();
    for (size_t c = 0; c < doc.classes.size(); ++c) {
        const auto index = static_cast<int32_t>(c);
        // Classes and entries are walked side by side, which relies on the entries being ordered
        // by class index. With entries for classes 0 and 2, class 1 finds the iterator already at
        // 2 and reads as kNone, and class 2 then matches.
        while (it != entries.end() && it->first < index)
            ++it;
        const ScoreEntry& e = (it != entries.end() && it->first == index) ? it->second : kNone;
        const ContestClass& cls = doc.classes[c];
        // The kind affects the score alone; the tie-breaking sums are the same for each kind. Take
        // two reasons classes with placing 45 and reasons 40 in the first, 50 and 42 in the
        // second, and only the first chosen. Placings then gives score 45, chosenReasons 40,
        // reasonsTotal 82, reasonsPlacings 95 and overallTotal 177.
        if (chosen[c]) {
            switch (kind) {
                case ReportKind::Overall:
                    addScore(v.score, e.placingScore);
                    addScore(v.score, e.reasonsScore);
                    addScore(v.score, e.questionsScore);
                    break;
                case ReportKind::Placings:
                    addScore(v.score, e.placingScore);
                    break;
                case ReportKind::Reasons:
                    addScore(v.score, e.reasonsScore);
                    break;
                case ReportKind::Questions:
                    addScore(v.score, e.questionsScore);
                    break;
            }
            if (cls.hasReasons)
                addScore(v.chosenReasons, e.reasonsScore);
        }
        if (cls.hasReasons) {
            addScore(v.reasonsTotal, e.reasonsScore);
            addScore(v.reasonsPlacings, e.placingScore);
        }
        addScore(v.overallTotal, e.placingScore);
        addScore(v.overallTotal, e.reasonsScore);
        addScore(v.overallTotal, e.questionsScore);
    }
    return v;
}

std::vector<int32_t> countingMembers(const std::vector<int32_t>& scores, int32_t count) {
    std::vector<int32_t> s = scores;
    std::vector<int32_t> p(scores.size());
    for (size_t i = 0; i < p.size(); ++i)
        p[i] = static_cast<int32_t>(i);
    // A negative count is raised to 0 before the cast, since it would otherwise become a huge
    // unsigned number and select everybody.
    const size_t wanted = std::min(s.size(), static_cast<size_t>(std::max<int32_t>(count, 0)));
    // This exact exchange sort decides which of two equal members counts; keep it as it is.
    // Pass i settles position i for good, so passes past the wanted ones can be left out.
    for (size_t i = 0; i < wanted; ++i)
        for (size_t j = i + 1; j < s.size(); ++j)
            if (s[i] < s[j]) {
                // Scores and positions are swapped together so that p still names the original
                // slots. For scores 40, 40, 45 and a count of 2, the first pass swaps slots 0 and
                // 2, giving the order 2, 1, 0. Slot 1 therefore counts ahead of slot 0 although
                // both have 40, where a stable sort would have kept slot 0.
                std::swap(s[i], s[j]);
                std::swap(p[i], p[j]);
            }
    p.resize(wanted);
    return p;
}

ScoredMembers scoreTeamMembers(const ContestDocument& doc, const Team& team, ReportKind kind,
                               const std::vector<char>& chosen) {
    const int32_t numPerTeam = doc.settings.numPerTeam;
    const int32_t numToScore = doc.settings.numToScore;
    ScoredMembers scored;
    // Both vectors stay empty here, so rankTeams still lists the team, with zero in each total.
    if (numPerTeam < numToScore)
        return scored;
    // A file can claim more regular slots than a team holds; only held slots take part.
    const size_t regular =
        std::min(team.members.size(), static_cast<size_t>(std::max<int32_t>(numPerTeam, 0)));
    std::vector<int32_t> scores;
    scores.reserve(regular);
    scored.values.reserve(regular);
    for (size_t k = 0; k < regular; ++k) {
        scored.values.push_back(memberValues(doc, kind, chosen, team.members[k]));
        scores.push_back(scored.values.back().score);
    }
    // A team holding fewer members than numToScore is not ruled out by this: with numPerTeam 4,
    // numToScore 3 and two members held, both count.
    scored.counting = countingMembers(scores, numToScore);
    return scored;
}

std::vector<TeamResult> rankTeams(const ContestDocument& doc, ReportKind kind,
                                  const ChosenClasses& chosenClasses) {
    const std::vector<char> chosen = chosenClassFlags(chosenClasses, doc.classes.size());

    std::vector<TeamResult> results;
    results.reserve(doc.teams.size());
    for (const auto& [name, team] : doc.teams) {
        TeamResult r;
        r.name = name;
        const ScoredMembers scored = scoreTeamMembers(doc, team, kind, chosen);
        for (int32_t position : scored.counting) {
            const MemberValues& v = scored.values[static_cast<size_t>(position)];
            addScore(r.score, v.score);
            addScore(r.reasonsTotal, v.reasonsTotal);
            addScore(r.reasonsPlacings, v.reasonsPlacings);
            addScore(r.overallTotal, v.overallTotal);
            addScore(r.chosenReasons, v.chosenReasons);
        }
        results.push_back(std::move(r));
    }

    // The rule depends on the length of the list as passed, not on the number of flags set.
    const TieRule rule = tieRuleFor(kind, chosenClasses.size(), doc.classes.size());
    std::sort(results.begin(), results.end(), [rule](const TeamResult& a, const TeamResult& b) {
        // Team totals are put into the record of the individuals so that both rankings share one
        // comparison. The first field is 0 on both sides and so cannot tell two teams apart.
        IndividualResult x{
            0, a.score, a.reasonsTotal, a.reasonsPlacings, a.overallTotal, a.chosenReasons};
        IndividualResult y{
            0, b.score, b.reasonsTotal, b.reasonsPlacings, b.overallTotal, b.chosenReasons};
        return ranksAbove(rule, x, y);
    });
    return results;
}

}  // namespace scoralis
