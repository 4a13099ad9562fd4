#pragma once
// What every page of the results site draws on, worked out once per export: the rankings the
// reports use, and the file name of every page.

#include <map>
#include <string>
#include <vector>

#include "model/contest_document.h"
#include "results/individual_ranking.h"
#include "results/team_ranking.h"
#include "results/tie_columns.h"
#include "scorecards/card_rankings.h"

namespace scoralis {

// One High Individual or Custom ranking as its report lists it.
struct ListedRanking {
    std::string title;  // "High Individual Overall", or the category's name
    std::string anchor;
    std::vector<IndividualResult> ranked;
    std::vector<ListedIndividual> listed;
    TieRule rule = TieRule::OverallTieRule;
    std::vector<TieColumns> ties;  // by listed line, as the report prints them
};

struct SiteData {
    explicit SiteData(const ContestDocument& doc);

    const ContestDocument& doc;
    ContestantTeams teams;
    IndividualRankings cardRankings;
    TeamRankings teamCardRankings;
    std::vector<ListedRanking> individuals;             // the four kinds
    std::vector<ListedRanking> categories;              // one per category the Custom Report offers
    std::vector<std::vector<TeamResult>> teamRankings;  // the four kinds, every team
    std::vector<std::vector<TieColumns>> teamTies;      // the four kinds, by ranked team
    std::vector<int32_t> named;                         // named contestants, in number order
    std::map<std::string, size_t> teamIndex;            // team name -> position in name order
};

// The anchors of the four kinds' rankings on a page, by kind index.
extern const char* const kKindAnchors[4];

std::string contestantFile(int32_t number);
std::string teamFile(size_t index);
std::string classFile(size_t index);
std::string categoryFile(size_t index);

// A link to the contestant's card, or the plain name when it has none (nameless).
std::string contestantLink(const SiteData& site, int32_t number);
// A link to the team's card; empty for no team.
std::string teamLink(const SiteData& site, const std::string& team);

}  // namespace scoralis
