/*
 * Writes the contest's results as tables to a sink: one row per score entry, per individual, per
 * team, and per ranked contestant in each category. Each writer calls beginTable with its columns,
 * then row for each line, then endTable. Places and totals come from the report rankings, so the
 * tables agree with the reports. Names are converted from Windows-1252 to UTF-8 on the way out,
 * and contestants without a name get no row.
 */
#include "export/result_tables.h"

#include <array>
#include <unordered_map>
#include <utility>

#include "platform/code_page.h"
#include "results/custom_report_options.h"
#include "results/individual_ranking.h"
#include "results/report_kind.h"
#include "results/team_ranking.h"
#include "scorecards/card_rankings.h"

namespace scoralis {

namespace {

// UTF-8 copies of the names a table repeats on many rows, converted once.
class Utf8Names {
  public:
    // The returned reference stays good while later names are added, because an unordered_map
    // doesn't move its elements when it grows. It ends with this object.
    const std::string& of(const std::string& bytes) {
        auto it = cache_.find(bytes);
        if (it == cache_.end())
            it = cache_.emplace(bytes, windows1252ToUtf8(bytes)).first;
        return it->second;
    }

  private:
    std::unordered_map<std::string, std::string> cache_;
};

}  // namespace

void writeScoresTable(const ContestDocument& doc, TableSink& sink) {
    sink.beginTable("scores", {"number", "name", "team", "group", "class", "class_name", "category",
                               "placing", "placing_score", "reasons", "questions"});
    const ContestantTeams teams(doc);
    Utf8Names names;
    std::vector<std::string> classNames, categoryNames;
    // Class and category names are converted once, into two lists that run parallel to
    // doc.classes, so the row loop can index both by class. A class with no valid category gets an
    // empty name.
    for (const ContestClass& cls : doc.classes) {
        classNames.push_back(windows1252ToUtf8(cls.name));
        const bool known =
            cls.category >= 0 && static_cast<size_t>(cls.category) < doc.categories.size();
        categoryNames.push_back(
            known ? windows1252ToUtf8(doc.categories[static_cast<size_t>(cls.category)]) : "");
    }

    // The same vector serves for each row. Each of its 11 cells is set again every time, so
    // nothing carries over from the row before. The number and order of cells must follow the
    // column names given to beginTable.
    std::vector<Cell> cells(11);
    for (const auto& [number, entries] : doc.scores) {
        // A vacant slot is nobody: the reports pass over it, and an import refuses its rows.
        const auto person = doc.contestants.find(number);
        if (person == doc.contestants.end() || person->second.name.empty())
            continue;
        // Converted once per contestant, outside the loop over that contestant's classes.
        const std::string name = windows1252ToUtf8(person->second.name);
        const std::string& team = names.of(teams.teamNameOf(number));
        const char group = person->second.group;
        for (const auto& [index, entry] : entries) {
            // An entry can outlive its class; no report scores it, so no row shows it.
            if (index < 0 || static_cast<size_t>(index) >= doc.classes.size())
                continue;
            const auto c = static_cast<size_t>(index);
            const ContestClass& cls = doc.classes[c];
            const char letter = entry.placingLetter;
            cells[0] = Cell::of(int64_t{number});
            cells[1] = Cell::of(name);
            cells[2] = Cell::of(team);
            cells[3] = Cell::of(std::string_view(&group, 1));
            // Classes are stored from 0 and shown from 1. Widening to 64 bits comes before the
            // addition.
            cells[4] = Cell::of(int64_t{index} + 1);
            cells[5] = Cell::of(classNames[c]);
            cells[6] = Cell::of(categoryNames[c]);
            // A blank placing becomes an empty cell, while 'Z' is written as a letter. The placing
            // score in the next cell is written in both cases.
            cells[7] = letter == ' ' ? Cell::empty() : Cell::of(std::string_view(&letter, 1));
            cells[8] = Cell::of(int64_t{entry.placingScore});
            // An empty cell means that the class has no reasons, which differs from a score of 0
            // in a class that has them. Questions work the same way.
            cells[9] = cls.hasReasons ? Cell::of(int64_t{entry.reasonsScore}) : Cell::empty();
            cells[10] = cls.hasQuestions ? Cell::of(int64_t{entry.questionsScore}) : Cell::empty();
            sink.row(cells);
        }
    }
    sink.endTable();
}

// Merges the four rankings into one row per named contestant: each ranking supplies one total, and
// the Overall one also sets the order and the places. Contestants with no scores follow at the
// end.
void writeIndividualsTable(const ContestDocument& doc, TableSink& sink) {
    sink.beginTable("individuals", {"place", "number", "name", "team", "overall", "placings",
                                    "reasons", "questions"});
    const ChosenClasses all = everyClassIndex(doc);
    // Totals by kind, each from the ranking of its own report.
    std::unordered_map<int32_t, std::array<int32_t, 4>> totals;
    std::vector<IndividualResult> overall;
    for (size_t k = 0; k < kCardKinds.size(); ++k) {
        std::vector<IndividualResult> ranked = rankIndividuals(doc, kCardKinds[k], all);
        // Looking up a new number creates four zeros, so a contestant missing from one of the
        // rankings shows 0 for that kind.
        for (const IndividualResult& r : ranked)
            totals[r.number][k] = r.score;
        // Only the Overall order is needed later. The list is moved out last, after its scores
        // have been read.
        if (kCardKinds[k] == ReportKind::Overall)
            overall = std::move(ranked);
    }

    const ContestantTeams teams(doc);
    Utf8Names names;
    std::vector<Cell> cells(8);
    // Writes one row. A place of 0 means unplaced and gives an empty cell, and a contestant found
    // in no ranking gets four zero totals.
    auto emit = [&](int64_t place, int32_t number) {
        const std::string name = windows1252ToUtf8(contestantName(doc, number));
        const auto found = totals.find(number);
        const std::array<int32_t, 4> sums =
            found == totals.end() ? std::array<int32_t, 4>{} : found->second;
        cells[0] = place > 0 ? Cell::of(place) : Cell::empty();
        cells[1] = Cell::of(int64_t{number});
        cells[2] = Cell::of(name);
        cells[3] = Cell::of(names.of(teams.teamNameOf(number)));
        for (size_t k = 0; k < sums.size(); ++k)
            cells[4 + k] = Cell::of(int64_t{sums[k]});
        sink.row(cells);
    };

    // Places as the report numbers them when it lists everybody: named contestants in ranked
    // order, nameless ones using up no place.
    int64_t place = 1;
    // The place advances with each row written, so equal totals still get successive places. If
    // the second of three ranked contestants has no name, the other two are placed 1 and 2.
    for (const IndividualResult& r : overall)
        if (!contestantName(doc, r.number).empty())
            emit(place++, r.number);
    // A named contestant without a single score entry is in no ranking: listed without a place.
    for (const auto& [number, contestant] : doc.contestants)
        if (!contestant.name.empty() && doc.scores.find(number) == doc.scores.end())
            emit(0, number);
    sink.endTable();
}

// Joins the four team rankings by team name, in Overall order, and adds the numbers of the members
// whose scores count. Coaches and members are read from the document, because the rankings are
// used only for names and scores.
void writeTeamsTable(const ContestDocument& doc, TableSink& sink) {
    sink.beginTable("teams", {"place", "team", "coach", "overall", "placings", "reasons",
                              "questions", "counting_members"});
    const ChosenClasses all = everyClassIndex(doc);
    std::unordered_map<std::string, std::array<int32_t, 4>> totals;
    std::vector<TeamResult> overall;
    for (size_t k = 0; k < kCardKinds.size(); ++k) {
        std::vector<TeamResult> ranked = rankTeams(doc, kCardKinds[k], all);
        for (const TeamResult& r : ranked)
            totals[r.name][k] = r.score;
        if (kCardKinds[k] == ReportKind::Overall)
            overall = std::move(ranked);
    }

    // The same choice of every class, in the form of one flag per class that scoreTeamMembers
    // takes.
    const std::vector<char> chosen = chosenClassFlags(all, doc.classes.size());
    std::vector<Cell> cells(8);
    int64_t place = 1;
    // Each ranked team gets a row and a place, even one with an empty name.
    for (const TeamResult& r : overall) {
        const Team& team = doc.teams.at(r.name);
        // The members whose Overall totals make the team's, chosen as the ranking chooses them.
        std::vector<char> counts(team.members.size(), 0);
        const ScoredMembers scored = scoreTeamMembers(doc, team, ReportKind::Overall, chosen);
        // Turns the counted positions into one flag per slot, so the numbers come out in member
        // order whatever order the positions have. With members 41, 42, 43 and positions 2 and 0,
        // the cell reads "41 43".
        for (int32_t position : scored.counting)
            counts[static_cast<size_t>(position)] = 1;
        std::string counting;
        for (size_t k = 0; k < team.members.size(); ++k) {
            // A vacant slot can fill a place among the counted, but it is nobody to name.
            if (!counts[k] || contestantName(doc, team.members[k]).empty())
                continue;
            if (!counting.empty())
                counting += ' ';
            counting += std::to_string(team.members[k]);
        }
        const std::string name = windows1252ToUtf8(r.name);
        const std::string coach = windows1252ToUtf8(team.coach);
        // The name is already a key, since the Overall ranking was among those that filled the
        // map.
        const std::array<int32_t, 4>& sums = totals[r.name];
        cells[0] = Cell::of(place++);
        cells[1] = Cell::of(name);
        cells[2] = Cell::of(coach);
        for (size_t k = 0; k < sums.size(); ++k)
            cells[3 + k] = Cell::of(int64_t{sums[k]});
        cells[7] = Cell::of(counting);
        sink.row(cells);
    }
    sink.endTable();
}

// Writes a table for each category, titled with the category's name and ranked on Overall over
// that category's classes alone.
void writeCategoryTables(const ContestDocument& doc, TableSink& sink) {
    const std::vector<Category> categories = customReportCategories(doc);
    const ContestantTeams teams(doc);
    Utf8Names names;
    std::vector<Cell> cells(5);
    for (size_t k = 0; k < categories.size(); ++k) {
        const ChosenClasses chosen = categoryClasses(doc, k);
        // A category with no classes gets no table at all, not an empty one; resultRowCount
        // applies the same test.
        if (chosen.empty())
            continue;
        sink.beginTable(windows1252ToUtf8(categories[k]),
                        {"place", "number", "name", "team", "score"});
        int64_t place = 1;
        for (const IndividualResult& r : rankIndividuals(doc, ReportKind::Overall, chosen)) {
            const std::string& bytes = contestantName(doc, r.number);
            // Nameless contestants are passed over before the place advances, so the places run
            // without gaps.
            if (bytes.empty())
                continue;
            const std::string name = windows1252ToUtf8(bytes);
            cells[0] = Cell::of(place++);
            cells[1] = Cell::of(int64_t{r.number});
            cells[2] = Cell::of(name);
            cells[3] = Cell::of(names.of(teams.teamNameOf(r.number)));
            cells[4] = Cell::of(int64_t{r.score});
            sink.row(cells);
        }
        sink.endTable();
    }
}

// Adds up the rows from stored counts without making a ranking. Score entries are counted as
// stored, including those whose class index writeScoresTable would skip, so the result is a size
// estimate. With 60 named contestants of 10 entries each, 12 teams and two categories that have
// classes, it is 600 + 60 + 12 + 120 = 792.
long resultRowCount(const ContestDocument& doc, bool withCategories) {
    long rows = 0;
    for (const auto& [number, entries] : doc.scores)
        if (!contestantName(doc, number).empty())
            rows += static_cast<long>(entries.size());
    const long named = namedContestantCount(doc);
    // One row per named contestant for the individuals table and one per team for the teams table.
    rows += named + static_cast<long>(doc.teams.size());
    if (withCategories)
        for (size_t k = 0; k < customReportCategories(doc).size(); ++k)
            if (!categoryClasses(doc, k).empty())
                rows += named;
    return rows;
}

}  // namespace scoralis
