// index.html: the contest and a link to every page of the site.
#include "export/html_pages.h"
#include "export/html_text.h"

namespace scoralis {

// The links come from the same file name helpers that exportHtmlSite uses to name the pages, so
// the two agree as long as both count positions in the same order.
std::string indexPage(const SiteData& site) {
    const ContestDocument& doc = site.doc;
    // The contest's name is the page's title once, not "NAME - NAME".
    const std::string contest = html(doc.settings.contestName);
    // Without a contest name the last argument would be empty, so a fixed word stands in.
    std::string out = pageStart(doc, contest, contest.empty() ? "Results" : contest);
    out +=
        "<p>" + html(doc.settings.divisionName) + ", " + html(doc.settings.contestDate) + "</p>\n";
    out +=
        "<h2>Results</h2>\n<ul class=\"links\">\n<li><a href=\"individuals.html\">High "
        "Individual results</a></li>\n<li><a href=\"teams.html\">High Team "
        "results</a></li>\n</ul>\n";

    out += "<h2>Categories</h2>\n<ul class=\"links\">\n";
    for (size_t g = 0; g < site.categories.size(); ++g)
        out += "<li><a href=\"" + categoryFile(g) + "\">" + html(site.categories[g].title) +
               "</a></li>\n";
    out += "</ul>\n";

    out += "<h2>Classes</h2>\n";
    if (doc.classes.empty())
        out += "<p class=\"note\">No classes.</p>\n";
    else {
        out += "<ul class=\"links\">\n";
        for (size_t c = 0; c < doc.classes.size(); ++c)
            out += "<li><a href=\"" + classFile(c) + "\">" + std::to_string(c + 1) + ". " +
                   html(doc.classes[c].name) + "</a></li>\n";
        out += "</ul>\n";
    }

    out += "<h2>Team score cards</h2>\n";
    if (doc.teams.empty())
        out += "<p class=\"note\">No teams.</p>\n";
    else {
        out += "<ul class=\"links\">\n";
        // teamLink finds the page number through teamIndex, which was numbered by walking this
        // same map, so the links run team-1.html, team-2.html and so on. A nameless team still
        // gets a link.
        for (const auto& [name, team] : doc.teams)
            out += "<li>" + teamLink(site, name) + "</li>\n";
        out += "</ul>\n";
    }

    out += "<h2>Contestant score cards</h2>\n";
    if (site.named.empty())
        out += "<p class=\"note\">No contestants.</p>\n";
    else {
        out +=
            "<div class=\"scroll\"><table>\n<thead><tr><th class=\"num\">No.</th><th>Contestant"
            "</th><th>Team</th></tr></thead>\n<tbody>\n";
        // named leaves out contestants with an empty name, so contestantLink gives a real link
        // here and not its vacant text. teamOf gives null for a contestant on no team.
        for (int32_t number : site.named) {
            const Team* team = site.teams.teamOf(number);
            out += "<tr>" + cell(number) + "<td>" + contestantLink(site, number) + "</td><td>" +
                   (team ? teamLink(site, team->name) : std::string("Individual")) + "</td></tr>\n";
        }
        out += "</tbody></table></div>\n";
    }
    return out + pageEnd();
}

}  // namespace scoralis
