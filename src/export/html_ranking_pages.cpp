// individuals.html, teams.html and the category pages: the rankings as the reports list them.
#include <algorithm>

#include "export/html_pages.h"
#include "export/html_text.h"

namespace scoralis {

namespace {

// Leaves the cell blank for a contestant on no team.
std::string teamCellOf(const SiteData& site, int32_t number) {
    const Team* team = site.teams.teamOf(number);
    return team ? teamLink(site, team->name) : "";
}

// Writes one ranking as a table, or a note when nobody is listed. Rows follow ranking.listed,
// which decides who appears and with what place; the numbers and scores come from ranking.ranked.
void appendRankingTable(std::string& out, const SiteData& site, const ListedRanking& ranking) {
    if (ranking.listed.empty()) {
        out += "<p class=\"note\">Nobody is listed.</p>\n";
        return;
    }
    out +=
        "<div class=\"scroll\"><table>\n<thead><tr><th class=\"num\">Place</th><th "
        "class=\"num\">No.</th><th>Contestant</th><th>Team</th><th "
        "class=\"num\">Score</th></tr></thead>\n<tbody>\n";
    for (const ListedIndividual& listed : ranking.listed) {
        // The index points into the ranked list of this same ListedRanking. Pairing it with
        // another ranking would show the wrong person.
        const IndividualResult& r = ranking.ranked[listed.index];
        out += "<tr>" + cell(listed.place) + cell(r.number) + "<td>" +
               contestantLink(site, r.number) + "</td><td>" + teamCellOf(site, r.number) + "</td>" +
               cell(r.score) + "</tr>\n";
    }
    out += "</tbody></table></div>\n";
}

}  // namespace

// Goes through the four rankings twice, first for the row of jump links and then for the tables,
// so each link and its heading share one anchor. These titles are fixed wording plus the kind's
// name and go in unescaped, unlike the category names in categoryPage.
std::string individualsPage(const SiteData& site) {
    std::string out = pageStart(site.doc, "High Individual Results");
    out += "<p>";
    for (const ListedRanking& r : site.individuals)
        out += "<a href=\"#" + r.anchor + "\">" + r.title + "</a> ";
    out += "</p>\n";
    for (const ListedRanking& r : site.individuals) {
        out += "<h2 id=\"" + r.anchor + "\">" + r.title + "</h2>\n";
        appendRankingTable(out, site, r);
    }
    return out + pageEnd();
}

// The category number does two jobs: it picks the ranking from site.categories and is compared
// with the category stored in each class. Both must count from zero in the same order.
std::string categoryPage(const SiteData& site, size_t category) {
    const ListedRanking& r = site.categories[category];
    std::string out = pageStart(site.doc, html(r.title));
    out += "<h2>Classes</h2>\n<ul class=\"links\">\n";
    bool any = false;
    for (size_t c = 0; c < site.doc.classes.size(); ++c)
        if (site.doc.classes[c].category == static_cast<int32_t>(category)) {
            out += "<li><a href=\"" + classFile(c) + "\">" + std::to_string(c + 1) + ". " +
                   html(site.doc.classes[c].name) + "</a></li>\n";
            any = true;
        }
    // The list is already open at this point, so both outcomes have to close it.
    out += any ? "</ul>\n" : "<li class=\"note\">No classes.</li>\n</ul>\n";
    out += "<h2>High Individual Overall " + html(r.title) + "</h2>\n";
    appendRankingTable(out, site, r);
    return out + pageEnd();
}

// For each kind of ranking, lists the teams with their members' scores. The index k runs in step
// through kCardKinds, kKindAnchors and site.teamRankings, so these must keep the same order.
std::string teamsPage(const SiteData& site) {
    const ContestDocument& doc = site.doc;
    std::string out = pageStart(doc, "High Team Results");
    out += "<p>Scoring the top " + std::to_string(doc.settings.numToScore) +
           " per team; the members who count are in bold.</p>\n<p>";
    for (size_t k = 0; k < kCardKinds.size(); ++k)
        out += std::string("<a href=\"#") + kKindAnchors[k] + "\">High Team " +
               reportKindName(kCardKinds[k]) + "</a> ";
    out += "</p>\n";
    // One flag per class, all set, because the team rankings were also made over every class. A
    // different choice here would show member scores that don't add up to the team's.
    const std::vector<char> every(doc.classes.size(), 1);
    for (size_t k = 0; k < kCardKinds.size(); ++k) {
        out += std::string("<h2 id=\"") + kKindAnchors[k] + "\">High Team " +
               reportKindName(kCardKinds[k]) + "</h2>\n";
        if (site.teamRankings[k].empty()) {
            out += "<p class=\"note\">No teams.</p>\n";
            continue;
        }
        out +=
            "<div class=\"scroll\"><table>\n<thead><tr><th class=\"num\">Place</th><th>Team</th>"
            "<th>Members</th><th>Coach</th><th class=\"num\">Score</th></tr></thead>\n<tbody>\n";
        // The place is simply the position in the ranking, so teams with equal scores still get
        // successive numbers.
        for (size_t i = 0; i < site.teamRankings[k].size(); ++i) {
            const TeamResult& r = site.teamRankings[k][i];
            // at() throws for an unknown name, which relies on the ranking having been made from
            // this same document.
            const Team& team = doc.teams.at(r.name);
            // The ranking supplies the team's name and total; the members' own scores and who
            // counts are worked out here.
            const ScoredMembers scored = scoreTeamMembers(doc, team, kCardKinds[k], every);
            out += "<tr>" + cell(static_cast<int32_t>(i + 1)) + "<td>" + teamLink(site, r.name) +
                   "</td><td><ul class=\"members\">";
            // A slot is a position shared by scored.values and team.members. A vacant slot is left
            // out of the list even if it is among those counted.
            for (size_t slot = 0; slot < scored.values.size(); ++slot) {
                const int32_t number = team.members[slot];
                if (contestantName(doc, number).empty())
                    continue;
                // The counting list holds slots, not contestant numbers: {0, 2} puts the first and
                // third members in bold.
                const bool counts = std::find(scored.counting.begin(), scored.counting.end(),
                                              static_cast<int32_t>(slot)) != scored.counting.end();
                out += std::string("<li") + (counts ? " class=\"counts\"" : "") + ">" +
                       contestantLink(site, number) + " (" +
                       std::to_string(scored.values[slot].score) + ")</li>";
            }
            out += "</ul></td><td>" + html(team.coach) + "</td>" + cell(r.score) + "</tr>\n";
        }
        out += "</tbody></table></div>\n";
    }
    return out + pageEnd();
}

}  // namespace scoralis
