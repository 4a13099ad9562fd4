// individuals.html, teams.html and the category pages: the rankings as the reports list them.
#include <algorithm>

#include "export/html_pages.h"
#include "export/html_text.h"

namespace scoralis {

namespace {

// The tie breakers a report prints on a line, as one cell; empty where it prints none.
std::string tieCell(const TieColumns& tie) {
    // The loop stops at tie.count and not at the size of values, so only the tie breakers in use
    // are shown: a count of 2 with values 45 and 120 gives "45, 120", and a count of 0 an empty
    // cell.
    std::string out = "<td class=\"num\">";
    for (int i = 0; i < tie.count; ++i)
        out += (i ? ", " : "") + std::to_string(tie.values[static_cast<size_t>(i)]);
    return out + "</td>";
}

// What the tie-breaker values of a table are, said once above it when any line shows them.
std::string tieNote(TieRule rule, ReportKind kind, const std::vector<TieColumns>& ties) {
    // Also true for an empty list, so a table without any tie breakers gets no note.
    if (std::none_of(ties.begin(), ties.end(), [](const TieColumns& t) { return t.count > 0; }))
        return {};
    const char* what = "";
    switch (rule) {
        case TieRule::OverallTieRule:
            what =
                "the reasons score (higher wins), then the placing score in the reasons classes "
                "(lower wins)";
            break;
        case TieRule::ReasonsTieRule:
            // The reasons rule serves the questions ranking too, so the kind has to choose the
            // wording; the other rules read the same for every kind.
            what = kind == ReportKind::Questions
                       ? "the placing score in the questions classes (lower wins), then the "
                         "overall score (higher wins)"
                       : "the placing score in the reasons classes (lower wins), then the overall "
                         "score (higher wins)";
            break;
        case TieRule::CategoryTieRule:
            what =
                "the reasons score in these classes, then the reasons score in all classes, then "
                "the overall score (higher wins each time)";
            break;
    }
    return std::string("<p class=\"note\">Tied scores are placed by the tie breakers shown: ") +
           what + ".</p>\n";
}

// Links to the parts of a long page, one a line in a list so that they never run together.
std::string jumpLinks(const std::vector<std::pair<std::string, std::string>>& parts) {
    // Anchors and titles go into the markup as they are, so callers must pass text that needs no
    // escaping.
    std::string out = "<nav class=\"jump\" aria-label=\"On this page\"><ul>\n";
    for (const auto& [anchor, title] : parts)
        out += "<li><a href=\"#" + anchor + "\">" + title + "</a></li>\n";
    return out + "</ul></nav>\n";
}

// A contestant on no team gets an empty cell here, where the index and the score card say
// "Individual".
std::string teamCellOf(const SiteData& site, int32_t number) {
    const Team* team = site.teams.teamOf(number);
    return team ? teamLink(site, team->name) : "";
}

// Works for both the High Individual and the category rankings. The kind only affects the wording
// of the tie note; the scores and their order are already settled in the ranking.
void appendRankingTable(std::string& out, const SiteData& site, const ListedRanking& ranking,
                        ReportKind kind) {
    if (ranking.listed.empty()) {
        out += "<p class=\"note\">Nobody is listed.</p>\n";
        return;
    }
    out += tieNote(ranking.rule, kind, ranking.ties);
    out +=
        "<div class=\"scroll\"><table>\n<thead><tr><th class=\"num\">Place</th><th "
        "class=\"num\">No.</th><th>Contestant</th><th>Team</th><th "
        "class=\"num\">Score</th><th class=\"num\">Tie breakers</th></tr></thead>\n<tbody>\n";
    for (size_t line = 0; line < ranking.listed.size(); ++line) {
        const ListedIndividual& listed = ranking.listed[line];
        const IndividualResult& r = ranking.ranked[listed.index];
        out += "<tr>" + cell(listed.place) + cell(r.number) + "<td>" +
               contestantLink(site, r.number) + "</td><td>" + teamCellOf(site, r.number) + "</td>" +
               cell(r.score) + tieCell(ranking.ties[line]) + "</tr>\n";
    }
    out += "</tbody></table></div>\n";
}

}  // namespace

std::string individualsPage(const SiteData& site) {
    std::string out = pageStart(site.doc, "High Individual Results");
    std::vector<std::pair<std::string, std::string>> parts;
    for (const ListedRanking& r : site.individuals)
        parts.emplace_back(r.anchor, r.title);
    out += jumpLinks(parts);
    for (size_t k = 0; k < site.individuals.size(); ++k) {
        const ListedRanking& r = site.individuals[k];
        out += "<h2 id=\"" + r.anchor + "\">" + r.title + "</h2>\n";
        // SiteData fills individuals by walking kCardKinds, so position k also names the kind of
        // the ranking.
        appendRankingTable(out, site, r, kCardKinds[k]);
    }
    return out + pageEnd();
}

// category is a position in site.categories and must be below its size. The same number is
// compared with each class's category field to find the classes of this page.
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
    // The list is already open at this point, so the note for a category without classes has to be
    // a list item too.
    out += any ? "</ul>\n" : "<li class=\"note\">No classes.</li>\n</ul>\n";
    out += "<h2>High Individual Overall " + html(r.title) + "</h2>\n";
    // SiteData ranks each category by overall score over its own classes, hence the fixed kind.
    appendRankingTable(out, site, r, ReportKind::Overall);
    return out + pageEnd();
}

// Takes the order, scores and tie breakers of the teams from SiteData, but scores each team's
// members again, because the member list needs their single scores and who counts.
std::string teamsPage(const SiteData& site) {
    const ContestDocument& doc = site.doc;
    std::string out = pageStart(doc, "High Team Results");
    out += "<p>Scoring the top " + std::to_string(doc.settings.numToScore) +
           " per team; the members who count are marked \"counts\" and shown in bold.</p>\n";
    std::vector<std::pair<std::string, std::string>> parts;
    for (size_t k = 0; k < kCardKinds.size(); ++k)
        parts.emplace_back(kKindAnchors[k],
                           std::string("High Team ") + reportKindName(kCardKinds[k]));
    out += jumpLinks(parts);
    // Two forms of the same choice of all classes: every has one set flag per class for
    // scoreTeamMembers, and everyIndex is used only for its size when the tie rule is picked.
    const std::vector<char> every(doc.classes.size(), 1);
    const ChosenClasses everyIndex = everyClassIndex(doc);
    for (size_t k = 0; k < kCardKinds.size(); ++k) {
        out += std::string("<h2 id=\"") + kKindAnchors[k] + "\">High Team " +
               reportKindName(kCardKinds[k]) + "</h2>\n";
        if (site.teamRankings[k].empty()) {
            out += "<p class=\"note\">No teams.</p>\n";
            continue;
        }
        // These are the arguments SiteData used when it made teamTies, so the note describes the
        // values in the column. Change one and the other must follow.
        out += tieNote(tieRuleFor(kCardKinds[k], everyIndex.size(), doc.classes.size()),
                       kCardKinds[k], site.teamTies[k]);
        out +=
            "<div class=\"scroll\"><table>\n<thead><tr><th class=\"num\">Place</th><th>Team</th>"
            "<th>Members</th><th class=\"num\">Score</th><th class=\"num\">Tie "
            "breakers</th></tr></thead>\n<tbody>\n";
        // The place is the position in the ranking plus 1, so two teams never share a place in
        // this table, even with equal scores.
        for (size_t i = 0; i < site.teamRankings[k].size(); ++i) {
            const TeamResult& r = site.teamRankings[k][i];
            // at throws if the name is not in the map; the names come from rankTeams run on this
            // same document.
            const Team& team = doc.teams.at(r.name);
            const ScoredMembers scored = scoreTeamMembers(doc, team, kCardKinds[k], every);
            // The coach goes under the team's name, as the report has it, which keeps the table
            // narrow enough for a phone.
            out += "<tr>" + cell(static_cast<int32_t>(i + 1)) + "<td>" + teamLink(site, r.name) +
                   (team.coach.empty()
                        ? ""
                        : "<div class=\"coach\">Coach: " + html(team.coach) + "</div>") +
                   "</td><td><ul class=\"members\">";
            // values, team.members and the entries of counting all go by slot. Nameless
            // contestants are skipped without renumbering, so the slot still matches for those
            // after them.
            for (size_t slot = 0; slot < scored.values.size(); ++slot) {
                const int32_t number = team.members[slot];
                if (contestantName(doc, number).empty())
                    continue;
                // counting holds slot positions, not contestant numbers: with {0, 2} the members
                // in the first and third slots are marked.
                const bool counts = std::find(scored.counting.begin(), scored.counting.end(),
                                              static_cast<int32_t>(slot)) != scored.counting.end();
                out += std::string("<li") + (counts ? " class=\"counts\"" : "") + ">" +
                       contestantLink(site, number) + " (" +
                       std::to_string(scored.values[slot].score) + (counts ? ", counts" : "") +
                       ")</li>";
            }
            out += "</ul></td>" + cell(r.score) + tieCell(site.teamTies[k][i]) + "</tr>\n";
        }
        out += "</tbody></table></div>\n";
    }
    return out + pageEnd();
}

}  // namespace scoralis
