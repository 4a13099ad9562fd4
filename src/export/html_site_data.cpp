/*
 * Works out once what the pages share: the individual, category and team rankings with their tie
 * breakers, the list of named contestants and the number of each team's page. The constructor
 * fills these in an order the pages rely on, and the helpers below turn numbers and positions into
 * file names and links. SiteData keeps a reference to the document, so the document must outlive
 * it and stay unchanged while pages are made.
 */
#include "export/html_site_data.h"

#include "export/html_text.h"
#include "results/custom_report_options.h"
#include "results/high_individual_report.h"
#include "results/high_team_report.h"

namespace scoralis {

// In the order of kCardKinds, since both are read with the same index.
const char* const kKindAnchors[4] = {"overall", "placings", "reasons", "questions"};

namespace {

// Each step needs the one before: the listing is made from the ranked results, and the ties from
// both.
ListedRanking listRanking(const ContestDocument& doc, std::string title, std::string anchor,
                          ReportKind kind, const ChosenClasses& chosen) {
    ListedRanking r{std::move(title),
                    std::move(anchor),
                    rankIndividuals(doc, kind, chosen),
                    {},
                    tieRuleFor(kind, chosen.size(), doc.classes.size()),
                    {}};
    r.listed = reportListing(doc, r.ranked);
    r.ties = listedTieColumns(doc, r.rule, r.ranked, r.listed);
    return r;
}

}  // namespace

// The score cards quote the same rankings the pages list, so each is made once, here.
SiteData::SiteData(const ContestDocument& d) : doc(d), teams(d) {
    const ChosenClasses every = everyClassIndex(doc);
    for (size_t k = 0; k < kCardKinds.size(); ++k) {
        const std::string title = std::string("High Individual ") + reportKindName(kCardKinds[k]);
        // The reference holds only until the next emplace_back, which may move the elements, so r
        // is used within this pass alone.
        const ListedRanking& r = individuals.emplace_back(
            listRanking(doc, title, kKindAnchors[k], kCardKinds[k], every));
        cardRankings.totals[k] = cardTotals(r.ranked);
        // Individual rankings go in first and categories after them; contestantPage tells them
        // apart by position.
        cardRankings.rankings.push_back(cardRanking(title, r.ranked, r.listed));
        teamRankings.push_back(rankTeams(doc, kCardKinds[k], every));
        teamTies.push_back(
            teamTieColumns(tieRuleFor(kCardKinds[k], every.size(), doc.classes.size()),
                           teamRankings.back(), teamRankings.back().size()));
    }
    const std::vector<Category> names = customReportCategories(doc);
    for (size_t g = 0; g < names.size(); ++g) {
        const ListedRanking& r = categories.emplace_back(
            listRanking(doc, names[g], "category", ReportKind::Overall, categoryClasses(doc, g)));
        cardRankings.rankings.push_back(cardRanking("Category " + names[g], r.ranked, r.listed));
    }
    teamCardRankings = cardTeamRankings(teamRankings);
    for (const auto& [number, contestant] : doc.contestants)
        if (!contestant.name.empty())
            named.push_back(number);
    // Numbers the teams in map order, the order in which exportHtmlSite writes their pages.
    size_t index = 0;
    for (const auto& [name, team] : doc.teams)
        teamIndex.emplace(name, index++);
}

// Uses the contestant's own number, while the helpers below take a position from 0 and add 1.
std::string contestantFile(int32_t number) {
    return "contestant-" + std::to_string(number) + ".html";
}

std::string teamFile(size_t index) {
    return "team-" + std::to_string(index + 1) + ".html";
}

std::string classFile(size_t index) {
    return "class-" + std::to_string(index + 1) + ".html";
}

std::string categoryFile(size_t index) {
    return "category-" + std::to_string(index + 1) + ".html";
}

std::string contestantLink(const SiteData& site, int32_t number) {
    const std::string& name = contestantName(site.doc, number);
    // Nameless contestants are not in named and get no page, so a link would lead nowhere.
    if (name.empty())
        return "<span class=\"vacant\">(vacant)</span>";
    return "<a href=\"" + contestantFile(number) + "\">" + htmlName(name) + "</a>";
}

std::string teamLink(const SiteData& site, const std::string& team) {
    const auto it = site.teamIndex.find(team);
    // An unknown team gives no text at all, unlike a known team whose name is empty.
    if (it == site.teamIndex.end())
        return "";
    // A team without a name still needs something to click.
    const std::string text = team.empty() ? "(no name)" : htmlName(team);
    return "<a href=\"" + teamFile(it->second) + "\">" + text + "</a>";
}

}  // namespace scoralis
