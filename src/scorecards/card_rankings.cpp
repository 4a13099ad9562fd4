/*
 * Turns ranked results into lookup maps keyed by contestant number or team name, so that a card
 * finds its places and totals without ranking again. The individual half ranks each card kind over
 * all classes, then Overall over the classes of each category. The team half ranks the same kinds
 * and passes the lists to cardTeamRankings. Individual totals come from the full ranking but
 * places from the shortened listing, so a contestant can have a total and no place.
 */
#include "scorecards/card_rankings.h"

#include "results/custom_report_options.h"

namespace scoralis {

namespace {

// The enum value doubles as the array slot, so the four card kinds must keep values from 0 to 3.
size_t kindIndex(ReportKind kind) {
    return static_cast<size_t>(kind);
}

}  // namespace

std::vector<ListedIndividual> reportListing(const ContestDocument& doc,
                                            const std::vector<IndividualResult>& ranked) {
    int32_t count = doc.settings.numToReport;
    if (doc.settings.reportPercent)
        count = percentCount(count, namedContestantCount(doc));
    return listIndividuals(doc, ranked, count);
}

CardRanking cardRanking(std::string label, const std::vector<IndividualResult>& ranked,
                        const std::vector<ListedIndividual>& listed) {
    CardRanking ranking{std::move(label), {}};
    // entry.index is a position in ranked, so listed has to come from that same ranking.
    for (const ListedIndividual& entry : listed)
        ranking.places.emplace(ranked[entry.index].number, entry.place);
    return ranking;
}

std::unordered_map<int32_t, int32_t> cardTotals(const std::vector<IndividualResult>& ranked) {
    std::unordered_map<int32_t, int32_t> totals;
    totals.reserve(ranked.size());
    for (const IndividualResult& r : ranked)
        totals.emplace(r.number, r.score);
    return totals;
}

TeamRankings cardTeamRankings(const std::vector<std::vector<TeamResult>>& ranked) {
    TeamRankings out;
    for (ReportKind kind : kCardKinds) {
        const std::vector<TeamResult>& teams = ranked[kindIndex(kind)];
        auto& places = out.places[kindIndex(kind)];
        auto& totals = out.totals[kindIndex(kind)];
        // The menu's High Team reports list every team, one place each.
        for (size_t i = 0; i < teams.size(); ++i) {
            // The place is the list position plus one, so teams with equal scores still get
            // different places.
            places.emplace(teams[i].name, static_cast<int32_t>(i + 1));
            totals.emplace(teams[i].name, teams[i].score);
        }
    }
    return out;
}

IndividualRankings rankIndividualsForCards(const ContestDocument& doc) {
    IndividualRankings out;
    const ChosenClasses every = everyClassIndex(doc);
    for (ReportKind kind : kCardKinds) {
        const std::vector<IndividualResult> ranked = rankIndividuals(doc, kind, every);
        out.totals[kindIndex(kind)] = cardTotals(ranked);
        out.rankings.push_back(cardRanking(std::string("High Individual ") + reportKindName(kind),
                                           ranked, reportListing(doc, ranked)));
    }
    const std::vector<Category> categories = customReportCategories(doc);
    // Categories follow the four kinds in out.rankings, and cards print their places in this
    // order.
    for (size_t g = 0; g < categories.size(); ++g) {
        const std::vector<IndividualResult> ranked =
            rankIndividuals(doc, ReportKind::Overall, categoryClasses(doc, g));
        out.rankings.push_back(
            cardRanking("Category " + categories[g], ranked, reportListing(doc, ranked)));
    }
    return out;
}

TeamRankings rankTeamsForCards(const ContestDocument& doc) {
    const ChosenClasses every = everyClassIndex(doc);
    std::vector<std::vector<TeamResult>> ranked;
    // Lists are stored in kCardKinds order but read back by kindIndex, so the two orders must
    // agree.
    for (ReportKind kind : kCardKinds)
        ranked.push_back(rankTeams(doc, kind, every));
    return cardTeamRankings(ranked);
}

}  // namespace scoralis
