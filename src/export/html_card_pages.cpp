// The score card pages: one per named contestant and one per team, the same cards the score card
// reports print.
#include "export/html_pages.h"
#include "export/html_text.h"
#include "scorecards/score_card.h"

namespace scoralis {

namespace {

// An absent value becomes an empty cell and not a 0, which keeps the row's later columns in line
// and tells a missing score from a score of zero.
std::string optionalCell(const std::optional<int32_t>& value) {
    return value ? cell(*value) : "<td></td>";
}

// A number cell with the label a narrow screen shows before it.
std::string labelled(const std::string& numberCell, const char* label) {
    // Swaps the first three characters of the cell, its opening td, for ones that carry the label,
    // and keeps the rest, attributes included. The cell must begin with exactly those characters.
    // The label goes in unescaped, so pass plain literals without quotes.
    return "<td data-label=\"" + std::string(label) + "\"" + numberCell.substr(3);
}

// The result is already escaped, so it can be joined to escaped heading text as it is. A contest
// without a name adds nothing, which avoids a dangling dash.
std::string contestSuffix(const ContestDocument& doc) {
    return doc.settings.contestName.empty() ? "" : " - " + html(doc.settings.contestName);
}

// Slot 0 of totals is the overall score and slots 1 to 3 are placings, reasons and questions, but
// the table shows the overall last. Totals of {410, 300, 70, 40} print as 300, 70, 40, 410.
void appendTotals(std::string& out, const std::array<int32_t, 4>& totals) {
    out +=
        "<div class=\"scroll\"><table>\n<thead><tr><th class=\"num\">Placings</th><th "
        "class=\"num\">Reasons</th><th class=\"num\">Questions</th><th "
        "class=\"num\">Overall</th></tr></thead>\n<tbody><tr>" +
        cell(totals[1]) + cell(totals[2]) + cell(totals[3]) + cell(totals[0]) +
        "</tr></tbody></table></div>\n";
}

}  // namespace

// The card is built from the rankings SiteData made once for the whole export, so the places shown
// here come from the same rankings that the ranking pages list.
std::string contestantPage(const SiteData& site, int32_t number) {
    const ContestantCard card =
        buildContestantCard(site.doc, site.cardRankings, site.teams, number);
    const std::string heading = "Contestant " + std::to_string(number) + " ";
    std::string out = pageStart(site.doc, heading + htmlName(card.name),
                                heading + html(card.name) + contestSuffix(site.doc));
    const Team* team = site.teams.teamOf(number);
    out += "<dl class=\"facts\">\n<dt>Team</dt><dd>" +
           (team ? teamLink(site, team->name) : std::string("Individual")) + "</dd>\n";
    out += "<dt>Group</dt><dd>" + html(std::string(1, card.group)) + "</dd>\n</dl>\n";

    out +=
        "<h2>Classes</h2>\n<div class=\"scroll\"><table class=\"stack\">\n<thead><tr><th "
        "class=\"num\">No.</th><th>Class</th><th>Category</th><th>Official</th><th>Placing</th>"
        "<th class=\"num\">Placing score</th><th class=\"num\">Reasons</th><th "
        "class=\"num\">Questions</th><th class=\"num\">Total</th></tr></thead>\n<tbody>\n";
    // On a narrow screen each class is a block of labelled lines (the labels come from the
    // data-label of each cell), so the table never needs scrolling sideways.
    for (const CardClassLine& line : card.classes) {
        // classNumber counts from 1, but classFile takes a position from 0 and adds 1 itself:
        // class 3 becomes position 2 and links to class-3.html. Passing the number unchanged would
        // link to the next class.
        const auto index = static_cast<size_t>(line.classNumber - 1);
        out += "<tr>" + labelled(cell(line.classNumber), "No.") +
               "<td data-label=\"Class\"><a href=\"" + classFile(index) + "\">" +
               html(line.className) + "</a></td><td data-label=\"Category\">" +
               html(line.category) + "</td><td data-label=\"Official\">" +
               html(placingText(line.official)) + "</td><td data-label=\"Placing\">" +
               html(placingText(line.placing)) + "</td>" +
               labelled(cell(line.placingScore), "Placing score") +
               labelled(optionalCell(line.reasons), "Reasons") +
               labelled(optionalCell(line.questions), "Questions") +
               labelled(cell(line.total), "Total") + "</tr>\n";
    }
    // The keep class stops a printed page from breaking between this heading and its table.
    out += "</tbody></table></div>\n<section class=\"keep\">\n<h2>Totals</h2>\n";
    appendTotals(out, card.totals);
    out += "</section>\n";

    out +=
        "<section class=\"keep\">\n<h2>Places</h2>\n<div class=\"scroll\"><table>\n<thead><tr>"
        "<th>Ranking</th><th class=\"num\">Place</th></tr></thead>\n<tbody>\n";
    for (size_t r = 0; r < card.places.size(); ++r) {
        // Places are taken to follow the order in which SiteData fills cardRankings.rankings: the
        // individual rankings first, then the categories. With four individual rankings, row 2
        // links to an anchor on individuals.html, and row 4 gives categoryFile(0), which is
        // category-1.html. Changing that order alone would send these links to the wrong rankings.
        const std::string target = r < site.individuals.size()
                                       ? "individuals.html#" + site.individuals[r].anchor
                                       : categoryFile(r - site.individuals.size());
        out += "<tr><td><a href=\"" + target + "\">" + html(card.places[r].ranking) +
               "</a></td><td class=\"num\">" + placeText(card.places[r].place) + "</td></tr>\n";
    }
    out += "</tbody></table></div>\n</section>\n";
    return out + pageEnd();
}

std::string teamPage(const SiteData& site, const Team& team) {
    const ContestDocument& doc = site.doc;
    const TeamCard card = buildTeamCard(doc, site.teamCardRankings, team);
    std::string out = team.name.empty() ? pageStart(doc, "Team (no name)")
                                        : pageStart(doc, "Team " + htmlName(team.name),
                                                    "Team " + html(team.name) + contestSuffix(doc));
    out += "<dl class=\"facts\">\n<dt>Coach</dt><dd>" + html(team.coach) + "</dd>\n</dl>\n";

    out +=
        "<h2>Members</h2>\n<div class=\"scroll\"><table>\n<thead><tr><th class=\"num\">No.</th>"
        "<th>Member</th><th>Slot</th><th class=\"num\">Overall</th><th>Counted for the team "
        "in</th></tr></thead>\n<tbody>\n";
    for (const TeamCardMember& m : card.members) {
        std::string kinds;
        // counts[k] belongs to the kind at kCardKinds[k]. A member who counts in no kind leaves
        // the list empty and gets a dash below.
        for (size_t k = 0; k < kCardKinds.size(); ++k)
            if (m.counts[k])
                kinds += (kinds.empty() ? "" : ", ") + std::string(reportKindName(kCardKinds[k]));
        out += "<tr>" + cell(m.number) + "<td>" + contestantLink(site, m.number) + "</td><td>" +
               (m.alternate ? "alternate" : "member") + "</td>" + cell(m.overallTotal) + "<td>" +
               (kinds.empty() ? "-" : kinds) + "</td></tr>\n";
    }
    out += "</tbody></table></div>\n";

    out +=
        "<h2>Class totals</h2>\n<div class=\"scroll\"><table>\n<thead><tr><th "
        "class=\"num\">No.</th><th>Class</th>";
    // One column per member, headed by the contestant number. The class rows below walk
    // card.members in the same order, so each total falls under its member.
    for (const TeamCardMember& m : card.members)
        out += "<th class=\"num\">" + std::to_string(m.number) + "</th>";
    out += "</tr></thead>\n<tbody>\n";
    for (size_t c = 0; c < doc.classes.size(); ++c) {
        out += "<tr>" + cell(static_cast<int32_t>(c + 1)) + "<td><a href=\"" + classFile(c) +
               "\">" + html(doc.classes[c].name) + "</a></td>";
        for (const TeamCardMember& m : card.members)
            out += cell(m.classTotals[c]);
        out += "</tr>\n";
    }
    out += "</tbody></table></div>\n<section class=\"keep\">\n<h2>Team totals</h2>\n";
    appendTotals(out, card.totals);
    out += "</section>\n";

    out +=
        "<section class=\"keep\">\n<h2>Places</h2>\n<div class=\"scroll\"><table>\n<thead><tr>"
        "<th>Ranking</th><th class=\"num\">Place</th></tr></thead>\n<tbody>\n";
    // kKindAnchors, kCardKinds and card.places share the index k. The anchors are the ids
    // teamsPage gives its headings, so each link lands on its own ranking.
    for (size_t k = 0; k < kCardKinds.size(); ++k)
        out += std::string("<tr><td><a href=\"teams.html#") + kKindAnchors[k] + "\">High Team " +
               reportKindName(kCardKinds[k]) + "</a></td>" + cell(card.places[k]) + "</tr>\n";
    out += "</tbody></table></div>\n</section>\n";
    return out + pageEnd();
}

}  // namespace scoralis
