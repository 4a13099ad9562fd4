#include "scorecards/card_rankings.h"

#include "results/custom_report_options.h"
#include "results/individual_ranking.h"
#include "results/team_ranking.h"

namespace scoralis {

namespace {

size_t kindIndex(ReportKind kind) {
    return static_cast<size_t>(kind);
}

// The places a High Individual report gives with these arguments, walking the same list.
CardRanking individualRanking(const ContestDocument& doc, std::string label,
                              const std::vector<IndividualResult>& ranked) {
    int32_t count = doc.settings.numToReport;
    if (doc.settings.reportPercent)
        count = percentCount(count, namedContestantCount(doc));
    CardRanking ranking{std::move(label), {}};
    for (const ListedIndividual& listed : listIndividuals(doc, ranked, count))
        ranking.places.emplace(ranked[listed.index].number, listed.place);
    return ranking;
}

}  // namespace

ChosenClasses everyClassIndex(const ContestDocument& doc) {
    ChosenClasses classes(doc.classes.size());
    for (size_t c = 0; c < classes.size(); ++c)
        classes[c] = static_cast<int32_t>(c);
    return classes;
}

IndividualRankings rankIndividualsForCards(const ContestDocument& doc) {
    IndividualRankings out;
    const ChosenClasses every = everyClassIndex(doc);
    for (ReportKind kind : kCardKinds) {
        const std::vector<IndividualResult> ranked = rankIndividuals(doc, kind, every);
        auto& totals = out.totals[kindIndex(kind)];
        totals.reserve(ranked.size());
        for (const IndividualResult& r : ranked)
            totals.emplace(r.number, r.score);
        out.rankings.push_back(
            individualRanking(doc, std::string("High Individual ") + reportKindName(kind), ranked));
    }
    const std::vector<Category> categories = customReportCategories(doc);
    for (size_t g = 0; g < categories.size(); ++g) {
        out.rankings.push_back(
            individualRanking(doc, "Category " + categories[g],
                              rankIndividuals(doc, ReportKind::Overall, categoryClasses(doc, g))));
    }
    return out;
}

TeamRankings rankTeamsForCards(const ContestDocument& doc) {
    TeamRankings out;
    const ChosenClasses every = everyClassIndex(doc);
    for (ReportKind kind : kCardKinds) {
        const std::vector<TeamResult> ranked = rankTeams(doc, kind, every);
        auto& places = out.places[kindIndex(kind)];
        auto& totals = out.totals[kindIndex(kind)];
        // The menu's High Team reports list every team, one place each.
        for (size_t i = 0; i < ranked.size(); ++i) {
            places.emplace(ranked[i].name, static_cast<int32_t>(i + 1));
            totals.emplace(ranked[i].name, ranked[i].score);
        }
    }
    return out;
}

}  // namespace scoralis
