#include "export/html_site_data.h"

#include "export/html_text.h"
#include "results/custom_report_options.h"

namespace scoralis {

namespace {

const char* const kAnchors[] = {"overall", "placings", "reasons", "questions"};

ListedRanking listRanking(const ContestDocument& doc, std::string title, std::string anchor,
                          ReportKind kind, const ChosenClasses& chosen) {
    ListedRanking r{std::move(title), std::move(anchor), rankIndividuals(doc, kind, chosen), {}};
    int32_t count = doc.settings.numToReport;
    if (doc.settings.reportPercent)
        count = percentCount(count, namedContestantCount(doc));
    r.listed = listIndividuals(doc, r.ranked, count);
    return r;
}

}  // namespace

SiteData::SiteData(const ContestDocument& d)
    : doc(d),
      teams(d),
      cardRankings(rankIndividualsForCards(d)),
      teamCardRankings(rankTeamsForCards(d)) {
    const ChosenClasses every = everyClassIndex(doc);
    for (size_t k = 0; k < kCardKinds.size(); ++k) {
        individuals.push_back(
            listRanking(doc, std::string("High Individual ") + reportKindName(kCardKinds[k]),
                        kAnchors[k], kCardKinds[k], every));
        teamRankings.push_back(rankTeams(doc, kCardKinds[k], every));
    }
    const std::vector<Category> names = customReportCategories(doc);
    for (size_t g = 0; g < names.size(); ++g)
        categories.push_back(
            listRanking(doc, names[g], "category", ReportKind::Overall, categoryClasses(doc, g)));
    for (const auto& [number, contestant] : doc.contestants)
        if (!contestant.name.empty())
            named.push_back(number);
    size_t index = 0;
    for (const auto& [name, team] : doc.teams)
        teamIndex.emplace(name, index++);
}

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
    if (name.empty())
        return "<span class=\"vacant\">(vacant)</span>";
    return "<a href=\"" + contestantFile(number) + "\">" + html(name) + "</a>";
}

std::string teamLink(const SiteData& site, const std::string& team) {
    const auto it = site.teamIndex.find(team);
    if (it == site.teamIndex.end())
        return "";
    // A team without a name still needs something to click.
    const std::string text = team.empty() ? "(no name)" : html(team);
    return "<a href=\"" + teamFile(it->second) + "\">" + text + "</a>";
}

}  // namespace scoralis
