// On generated contests every place a score card shows is the place the matching report prints,
// and the totals are the report's scores: the card and the report never disagree.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "reports/report_catalog.h"
#include "results/custom_report_options.h"
#include "scorecards/card_rankings.h"
#include "scorecards/score_card.h"
#include "support/random_contest.h"

namespace scoralis {
namespace {

// One parsed report line. Team lines leave score at 0, because only their name is read.
struct ListedLine {
    std::string name;  // as the report cuts it
    int32_t score = 0;
};

// Uses EXPECT and a guard on entry because ASSERT cannot be used in a function that returns a
// value. An unknown name fails the test and gives an empty text.
std::string runReport(const ContestDocument& doc, const std::string& name, const ReportArgs& args) {
    ReportText report;
    const ReportEntry* entry = reportCatalog().find(name);
    EXPECT_NE(entry, nullptr) << name;
    if (entry) {
        EXPECT_EQ(entry->run(doc, args, report), std::nullopt) << name;
    }
    return report.text();
}

// Place -> line of a High Individual report ("%5d  %-30.30s  %-30.30s  %5d...").
std::map<int32_t, ListedLine> individualLines(const std::string& text) {
    std::map<int32_t, ListedLine> lines;
    size_t at = text.find("----\n");
    // A report without the rule gives an empty map. Otherwise reading starts right behind the
    // marker, which is five characters with its newline.
    at = at == std::string::npos ? text.size() : at + 5;
    while (at < text.size()) {
        const size_t end = text.find('\n', at);
        const std::string line = text.substr(at, end - at);
        // The columns follow from the format: the place fills 0 to 4, the name 7 to 36, the second
        // text 39 to 68 and the score 71 to 75. A place printed twice would keep its last line
        // only.
        lines[std::stoi(line.substr(0, 5))] = {line.substr(7, 30), std::stoi(line.substr(71, 5))};
        at = end + 1;
    }
    return lines;
}

// Place -> team line of a High Team report ("  %-3d  %-21.21s  ...").
std::map<int32_t, ListedLine> teamLines(const std::string& text) {
    std::map<int32_t, ListedLine> lines;
    size_t at = text.find("-----------------\n");
    at = at == std::string::npos ? text.size() : at + 18;
    while (at < text.size()) {
        const size_t end = text.find('\n', at);
        const std::string line = text.substr(at, end - at);
        // A place is left-aligned from column 2, so a digit there marks a team's first line. Other
        // lines are passed over. The name follows at column 7, after three columns of place and
        // two spaces.
        if (line.size() > 2 && line[2] >= '0' && line[2] <= '9')
            lines[std::stoi(line.substr(2, 3))] = {line.substr(7, 21), 0};
        at = end + 1;
    }
    return lines;
}

// Does what %-30.30s does in the report for a width of 30: longer text is cut and shorter text is
// filled with spaces. At width 5, Ann becomes Ann and two spaces.
std::string cut(const std::string& text, size_t width) {
    std::string out = text.substr(0, width);
    out.resize(width, ' ');
    return out;
}

// The order matters: the position in this list is also the index into the card's places and
// totals.
const char* const kIndividualReports[] = {"high-individual-overall", "high-individual-placings",
                                          "high-individual-reasons", "high-individual-questions"};
const char* const kTeamReports[] = {"high-team-overall", "high-team-placings", "high-team-reasons",
                                    "high-team-questions"};

TEST(ScoreCards, EveryPlaceOnEveryContestantCardIsTheReportsPlace) {
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        const ContestDocument doc = testing::randomContest(seed);
        const IndividualRankings rankings = rankIndividualsForCards(doc);
        const ContestantTeams teams(doc);

        // The reports in the order the cards quote them.
        std::vector<std::map<int32_t, ListedLine>> reports;
        for (const char* name : kIndividualReports)
            reports.push_back(individualLines(runReport(doc, name, {})));
        // The category rankings come after the four kinds, in the order customReportCategories
        // gives, so index 4 is the first category both here and on the card.
        for (const Category& category : customReportCategories(doc)) {
            ReportArgs args;
            args.values["--category"] = category;
            reports.push_back(individualLines(runReport(doc, "custom", args)));
        }

        std::vector<std::map<int32_t, int32_t>> cardPlaces(reports.size());  // place -> number
        for (const auto& [number, contestant] : doc.contestants) {
            if (contestant.name.empty())
                continue;
            const ContestantCard card = buildContestantCard(doc, rankings, teams, number);
            ASSERT_EQ(card.places.size(), reports.size()) << "seed " << seed;
            for (size_t r = 0; r < reports.size(); ++r) {
                // A contestant may have no place in a ranking. The size comparison at the end
                // makes sure that no line of the report is lost this way.
                if (!card.places[r].place)
                    continue;
                const int32_t place = *card.places[r].place;
                // emplace refuses a place that is already taken, which is how two cards claiming
                // the same place are found.
                EXPECT_TRUE(cardPlaces[r].emplace(place, number).second)
                    << "seed " << seed << ": two cards hold place " << place;
                const auto line = reports[r].find(place);
                ASSERT_NE(line, reports[r].end())
                    << "seed " << seed << " " << card.places[r].ranking << " place " << place;
                EXPECT_EQ(line->second.name, cut(card.name, 30)) << "seed " << seed;
                // Totals are compared for the four kinds only; for the category rankings the place
                // and name must do.
                if (r < 4) {
                    EXPECT_EQ(line->second.score, card.totals[r]) << "seed " << seed;
                }
            }
        }
        // Nobody the report lists is missing a place on a card.
        for (size_t r = 0; r < reports.size(); ++r)
            EXPECT_EQ(cardPlaces[r].size(), reports[r].size()) << "seed " << seed << " " << r;
    }
}

TEST(ScoreCards, EveryTeamCardPlaceIsTheHighTeamReportsPlace) {
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        const ContestDocument doc = testing::randomContest(seed);
        const TeamRankings rankings = rankTeamsForCards(doc);
        for (size_t k = 0; k < 4; ++k) {
            const std::map<int32_t, ListedLine> report =
                teamLines(runReport(doc, kTeamReports[k], {}));
            // Every team is listed, those with low or no scores too, so each card's place must be
            // found in the report.
            ASSERT_EQ(report.size(), doc.teams.size()) << "seed " << seed;
            for (const auto& [name, team] : doc.teams) {
                const TeamCard card = buildTeamCard(doc, rankings, team);
                const auto line = report.find(card.places[k]);
                ASSERT_NE(line, report.end()) << "seed " << seed;
                // The place leads to a report line and the name there must be this team's, cut to
                // the 21 columns the report gives it.
                EXPECT_EQ(line->second.name, cut(name, 21)) << "seed " << seed << " " << k;
            }
        }
    }
}

}  // namespace
}  // namespace scoralis
