// The CSV export read back by another program's CSV reader: the contest's scores, the places of
// the High Individual and High Team reports, names quoted and converted, refusals and failures
// that leave nothing half written.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <tuple>

#include "export/csv_export.h"
#include "export/export_reading.h"
#include "file/atomic_file.h"
#include "model/report_text.h"
#include "platform/code_page.h"
#include "results/high_individual_report.h"
#include "results/high_team_report.h"
#include "results/individual_ranking.h"
#include "results/results_test_contest.h"
#include "stations/score_import.h"
#include "support/fake_services.h"
#include "support/random_contest.h"
#include "support/save_faults.h"

namespace scoralis {
namespace {

using testing::FaultHookGuard;
using testing::ReadExport;
using testing::readExport;
using testing::readFileBytes;
using testing::ReadTable;
using testing::reportBodyLines;
using testing::TempDir;
using testing::trimmedRight;
using testing::writeFileBytes;

// Class choices are zero-based indexes into doc.classes, in ascending order; a contest without
// classes gives an empty choice.
ChosenClasses everyClass(const ContestDocument& doc) {
    ChosenClasses all;
    for (size_t c = 0; c < doc.classes.size(); ++c)
        all.push_back(static_cast<int32_t>(c));
    return all;
}

// Contests drawn at random, with two things no report shows: an entry past the last class and
// scores of a number that has no contestant record.
ContestDocument awkwardContest(uint32_t seed) {
    // Both additions are guarded: begin() of an empty score map must not be dereferenced, and
    // index 0 needs a class to belong to. With 5 classes the valid indexes are 0 to 4, so the
    // first addition lands on index 5.
    ContestDocument doc = testing::randomContest(seed);
    if (!doc.scores.empty())
        storeScore(doc, doc.scores.begin()->first, static_cast<int32_t>(doc.classes.size())) = {
            'A', 50, 50, 50};
    if (!doc.classes.empty())
        storeScore(doc, 999999, 0) = {'B', 40, 30, 20};
    return doc;
}

// The checks here are EXPECTs because gtest's ASSERT macros need a function returning void. The
// test therefore goes on after a failed export, and callers must check each table pointer for null
// before using it. On success the outcome's message is the folder path itself.
ReadExport exportAndRead(const ContestDocument& doc, const TempDir& dir) {
    const ExportOutcome outcome = exportCsv(doc, dir.file("out"), false);
    EXPECT_TRUE(outcome.ok) << outcome.message;
    EXPECT_EQ(outcome.message, dir.file("out"));
    ReadExport read = readExport("csv", dir.file("out"));
    EXPECT_TRUE(read.ok) << read.error;
    return read;
}

// The rows are turned back into score entries and compared as a whole map with what the document
// holds, so a missing row, an extra row and a wrong value each fail.
TEST(CsvExport, ScoresReadBackAsTheContestHoldsThem) {
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const ContestDocument doc = awkwardContest(seed);
        TempDir dir;
        const ReadExport read = exportAndRead(doc, dir);
        const ReadTable* scores = read.table("scores");
        ASSERT_NE(scores, nullptr);
        ASSERT_FALSE(scores->rows.empty());
        EXPECT_EQ(scores->rows[0],
                  (std::vector<std::string>{"number", "name", "team", "group", "class",
                                            "class_name", "category", "placing", "placing_score",
                                            "reasons", "questions"}));

        // What an import of the file would store, keyed as the document keys it.
        std::map<std::pair<int32_t, int32_t>, ScoreEntry> imported;
        for (size_t r = 1; r < scores->rows.size(); ++r) {
            const std::vector<std::string>& row = scores->rows[r];
            ASSERT_EQ(row.size(), 11u);
            const int32_t number = std::stoi(row[0]);
            // The file numbers classes from 1 and the document from 0: a cell of 1 is
            // doc.classes[0]. The range check must come before the index is used.
            const int32_t c = std::stoi(row[4]) - 1;
            ASSERT_TRUE(c >= 0 && static_cast<size_t>(c) < doc.classes.size()) << row[4];
            const ContestClass& cls = doc.classes[static_cast<size_t>(c)];
            ASSERT_FALSE(contestantName(doc, number).empty()) << number;
            EXPECT_EQ(row[1], windows1252ToUtf8(doc.contestants.at(number).name));
            EXPECT_EQ(row[2], windows1252ToUtf8(teamOfContestant(doc, number)));
            EXPECT_EQ(row[3], std::string(1, doc.contestants.at(number).group));
            EXPECT_EQ(row[5], windows1252ToUtf8(cls.name));
            EXPECT_EQ(row[6],
                      windows1252ToUtf8(doc.categories.at(static_cast<size_t>(cls.category))));
            ASSERT_LE(row[7].size(), 1u);
            // An empty cell means the class has no reasons at all; a score of zero in a class with
            // reasons is written as a number. The questions column follows the same rule.
            EXPECT_EQ(row[9].empty(), !cls.hasReasons);
            EXPECT_EQ(row[10].empty(), !cls.hasQuestions);
            ScoreEntry e;
            // A blank in the document and an empty cell in the file both stand for no placing
            // letter.
            e.placingLetter = row[7].empty() ? ' ' : row[7][0];
            e.placingScore = std::stoi(row[8]);
            // An empty cell leaves the entry's default in place, which has to equal the zero put
            // into the expected entry below.
            if (!row[9].empty())
                e.reasonsScore = std::stoi(row[9]);
            if (!row[10].empty())
                e.questionsScore = std::stoi(row[10]);
            // emplace refuses a key that is already there, so a second row for the same contestant
            // and class fails here instead of silently replacing the first.
            EXPECT_TRUE(imported.emplace(std::make_pair(number, c), e).second)
                << "two rows for " << number << " class " << row[4];
        }

        // Every entry that a report can show, and nothing else.
        std::map<std::pair<int32_t, int32_t>, ScoreEntry> expected;
        // The two skips drop what awkwardContest added, along with scores of contestants whose
        // name is empty. The cast to size_t also turns a negative index into a huge one, which is
        // skipped too.
        for (const auto& [number, entries] : doc.scores) {
            if (contestantName(doc, number).empty())
                continue;
            for (const auto& [c, entry] : entries) {
                if (static_cast<size_t>(c) >= doc.classes.size())
                    continue;
                // The document may hold a reasons or questions score for a class that has none.
                // The file leaves that cell empty and cannot carry the value, so the copy is
                // zeroed before comparing.
                ScoreEntry e = entry;
                if (!doc.classes[static_cast<size_t>(c)].hasReasons)
                    e.reasonsScore = 0;
                if (!doc.classes[static_cast<size_t>(c)].hasQuestions)
                    e.questionsScore = 0;
                expected[{number, c}] = e;
            }
        }
        EXPECT_EQ(imported, expected);
    }
}

TEST(CsvExport, ScoresImportBackIntoTheSameContestUnchanged) {
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const ContestDocument doc = testing::randomContest(seed);
        TempDir dir;
        ASSERT_TRUE(exportCsv(doc, dir.file("out"), false).ok);
        // The copy keeps contestants, classes and teams, so whatever scores it holds after the
        // import came from the file alone.
        ContestDocument empty = doc;
        empty.scores.clear();
        const ScoreImportPlan plan =
            planScoreImport(empty, readFileBytes(dir.file("out/scores.csv")), false);
        // ADD_FAILURE does not stop the test, so the reasons of all refused rows are shown before
        // the plan is applied.
        for (const RefusedRow& row : plan.refused)
            ADD_FAILURE() << "line " << row.line << ": " << row.reason;
        ASSERT_TRUE(applyScoreImport(empty, plan));

        // Every score a report reads is back: the same entry, or the defaults where none was.
        for (const auto& [number, contestant] : doc.contestants) {
            // Contestants without a name get no rows in the export, so their scores cannot come
            // back.
            if (contestant.name.empty())
                continue;
            for (size_t c = 0; c < doc.classes.size(); ++c) {
                const auto index = static_cast<int32_t>(c);
                // scoreOf is asked on both sides, so a contestant and class without an entry, and
                // therefore without a row, still compare equal through the defaults.
                ScoreEntry want = scoreOf(doc, number, index);
                if (!doc.classes[c].hasReasons)
                    want.reasonsScore = 0;
                if (!doc.classes[c].hasQuestions)
                    want.questionsScore = 0;
                EXPECT_EQ(scoreOf(empty, number, index), want)
                    << "contestant " << number << " class " << c + 1;
            }
        }
    }
}

// (name as the report cuts it, team likewise, score): a multiset, since names can repeat.
using Listed = std::multiset<std::tuple<std::string, std::string, int32_t>>;

// The Overall report is compared line for line, places and order included. The other three kinds
// rank differently from the file, so for them name, team and score are compared as multisets
// without the place.
TEST(CsvExport, IndividualPlacesAndTotalsAreTheReportsOwn) {
    // This order must match the columns: kinds[k] is read from column 4 + k, so Overall is column
    // 4 and Questions column 7.
    const ReportKind kinds[] = {ReportKind::Overall, ReportKind::Placings, ReportKind::Reasons,
                                ReportKind::Questions};
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const ContestDocument doc = awkwardContest(seed);
        TempDir dir;
        const ReadExport read = exportAndRead(doc, dir);
        const ReadTable* individuals = read.table("individuals");
        ASSERT_NE(individuals, nullptr);
        ASSERT_FALSE(individuals->rows.empty());
        EXPECT_EQ(individuals->rows[0],
                  (std::vector<std::string>{"place", "number", "name", "team", "overall",
                                            "placings", "reasons", "questions"}));

        // The Overall report listing everybody, line by line: place, name, team, score.
        const int32_t named = namedContestantCount(doc);
        ReportText report;
        writeHighIndividualReport(doc, ReportKind::Overall, named, false, "", everyClass(doc),
                                  report);
        std::vector<std::tuple<int64_t, std::string, std::string, int32_t>> reportLines, csvLines;
        // The report has fixed columns: place in 0 to 4, name in 7 to 36, team in 39 to 68, score
        // in 71 to 75. A change to the report's layout has to be followed here and in the loop
        // over the kinds below.
        for (const std::string& line : reportBodyLines(report.text(), 4))
            reportLines.emplace_back(
                std::stoll(line.substr(0, 5)), trimmedRight(line.substr(7, 30)),
                trimmedRight(line.substr(39, 30)), std::stoi(line.substr(71, 5)));

        std::map<ReportKind, Listed> fromCsv;
        std::set<int32_t> unplaced;
        for (size_t r = 1; r < individuals->rows.size(); ++r) {
            const std::vector<std::string>& row = individuals->rows[r];
            ASSERT_EQ(row.size(), 8u);
            const int32_t number = std::stoi(row[1]);
            EXPECT_EQ(row[2], windows1252ToUtf8(contestantName(doc, number)));
            EXPECT_FALSE(row[2].empty());
            // The report cuts at 30 bytes of Windows-1252, so the cell is converted back before it
            // is cut. Cut as UTF-8, a name with an accented letter would lose a character too
            // many, since that letter takes two bytes there. Trimming removes the padding the
            // report adds to short names.
            const std::string name = trimmedRight(utf8ToWindows1252(row[2]).substr(0, 30));
            const std::string team = trimmedRight(utf8ToWindows1252(row[3]).substr(0, 30));
            // An empty place marks a contestant the reports do not list; the row is kept aside and
            // checked against the document after the loop.
            if (row[0].empty()) {
                unplaced.insert(number);
                continue;
            }
            // The lines are collected in file order and not sorted, so the comparison also proves
            // that the file is in the report's order.
            csvLines.emplace_back(std::stoll(row[0]), name, team, std::stoi(row[4]));
            for (size_t k = 0; k < 4; ++k)
                fromCsv[kinds[k]].emplace(name, team, std::stoi(row[4 + k]));
        }
        EXPECT_EQ(csvLines, reportLines);

        // Nobody is left out: the unplaced are exactly the named contestants without scores.
        std::set<int32_t> withoutScores;
        // What counts is whether the number is a key in doc.scores, not the size of the total: a
        // contestant whose entries add up to zero is still expected to have a place.
        for (const auto& [number, contestant] : doc.contestants)
            if (!contestant.name.empty() && !doc.scores.count(number))
                withoutScores.insert(number);
        EXPECT_EQ(unplaced, withoutScores);

        for (const ReportKind kind : kinds) {
            SCOPED_TRACE(reportKindName(kind));
            writeHighIndividualReport(doc, kind, named, false, "", everyClass(doc), report);
            Listed fromReport;
            for (const std::string& line : reportBodyLines(report.text(), 4))
                fromReport.emplace(trimmedRight(line.substr(7, 30)),
                                   trimmedRight(line.substr(39, 30)),
                                   std::stoi(line.substr(71, 5)));
            // If no contestant has a place, the lookup creates an empty multiset, which then has
            // to match a report without lines.
            EXPECT_EQ(fromCsv[kind], fromReport);
        }
    }
}

// The first line of each team of a High Team report: place, team as cut, team score.
std::vector<std::tuple<int64_t, std::string, int32_t>> teamLines(const std::string& report) {
    std::vector<std::tuple<int64_t, std::string, int32_t>> lines;
    for (const std::string& line : reportBodyLines(report, 4)) {
        // The place starts in column 2, so a line without a digit there continues the team above
        // and is skipped. The length test comes first to keep line[2] in range.
        if (line.size() < 3 || line[2] < '0' || line[2] > '9')
            continue;
        size_t width = 0;
        const int64_t place = std::stoll(line.substr(2), &width);
        // The place field is at least 3 wide and grows with the number, and two more columns
        // follow it. Place 12 puts the team name at 2 + 3 + 2 = 7, place 1234 at 2 + 4 + 2 = 8.
        // The team score starts 21 + 2 + 25 + 1 + 6 = 55 columns after the name, at column 62 in
        // the first case.
        const size_t nameAt = 2 + std::max<size_t>(width, 3) + 2;
        // Past the first member's name and score field comes the team score.
        lines.emplace_back(place, trimmedRight(line.substr(nameAt, 21)),
                           std::stoi(line.substr(nameAt + 21 + 2 + 25 + 1 + 6)));
    }
    return lines;
}

// Two checks run on each contest: the file's places and totals against the four team reports, then
// the listed counting members against the team's roster and the individual totals from the same
// export.
TEST(CsvExport, TeamPlacesTotalsAndCountingMembersAreTheReportsOwn) {
    // kinds[k] is read from column 3 + k of the teams table, one column earlier than in the
    // individuals table.
    const ReportKind kinds[] = {ReportKind::Overall, ReportKind::Placings, ReportKind::Reasons,
                                ReportKind::Questions};
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // Every contestant with scores holds an entry per class, as after rescoring: only then do
        // the individual totals, which stop at a contestant's entry count, add up to the team's.
        ContestDocument doc = awkwardContest(seed);
        // The number is already a key, so the outer map gains nothing while it is being walked;
        // new entries go into that contestant's own scores.
        for (auto& [number, entries] : doc.scores)
            for (size_t c = 0; c < doc.classes.size(); ++c)
                storeScore(doc, number, static_cast<int32_t>(c));
        TempDir dir;
        const ReadExport read = exportAndRead(doc, dir);
        const ReadTable* teams = read.table("teams");
        const ReadTable* individuals = read.table("individuals");
        ASSERT_NE(teams, nullptr);
        ASSERT_NE(individuals, nullptr);
        EXPECT_EQ(teams->rows.at(0),
                  (std::vector<std::string>{"place", "team", "coach", "overall", "placings",
                                            "reasons", "questions", "counting_members"}));
        // One row per team after the heading: a team without any scores is listed too.
        ASSERT_EQ(teams->rows.size(), doc.teams.size() + 1);

        std::map<int32_t, int32_t> overallOf;
        // Contestants without a place are read as well, so their overall cell must hold a number;
        // std::stoi throws on an empty one.
        for (size_t r = 1; r < individuals->rows.size(); ++r)
            overallOf[std::stoi(individuals->rows[r][1])] = std::stoi(individuals->rows[r][4]);

        for (size_t k = 0; k < 4; ++k) {
            SCOPED_TRACE(reportKindName(kinds[k]));
            ReportText report;
            writeHighTeamReport(doc, kinds[k], static_cast<int32_t>(doc.teams.size()), false, "",
                                everyClass(doc), report);
            auto fromReport = teamLines(report.text());
            std::vector<std::tuple<int64_t, std::string, int32_t>> fromCsv;
            for (size_t r = 1; r < teams->rows.size(); ++r) {
                const std::vector<std::string>& row = teams->rows[r];
                // Unlike contestants, every team must have a place, as std::stoll would throw on
                // an empty cell. The report cuts team names at 21 bytes of Windows-1252, hence the
                // conversion before the cut.
                fromCsv.emplace_back(std::stoll(row[0]),
                                     trimmedRight(utf8ToWindows1252(row[1]).substr(0, 21)),
                                     std::stoi(row[3 + k]));
            }
            if (kinds[k] != ReportKind::Overall) {
                // Only the Overall order is the file's order; the other kinds compare as sets.
                for (auto& line : fromReport)
                    std::get<0>(line) = 0;
                for (auto& line : fromCsv)
                    std::get<0>(line) = 0;
                std::sort(fromReport.begin(), fromReport.end());
                std::sort(fromCsv.begin(), fromCsv.end());
            }
            EXPECT_EQ(fromCsv, fromReport);
        }

        // The first numPerTeam members of a team are its regular ones; later members may not
        // appear among those counted.
        const auto regularCount = static_cast<size_t>(doc.settings.numPerTeam);
        for (size_t r = 1; r < teams->rows.size(); ++r) {
            const std::vector<std::string>& row = teams->rows[r];
            // The team map is keyed by the Windows-1252 name, so the exported name has to convert
            // back to exactly the same bytes; at() throws if it does not.
            const Team& team = doc.teams.at(utf8ToWindows1252(row[1]));
            EXPECT_EQ(row[2], windows1252ToUtf8(team.coach));
            std::vector<int32_t> listed;
            // The cell holds contestant numbers separated by spaces, such as 101 102. An empty
            // cell gives an empty list.
            std::istringstream numbers(row[7]);
            for (int32_t n; numbers >> n;)
                listed.push_back(n);
            // The minimum keeps the end of the range inside the roster when a team has fewer
            // members than numPerTeam.
            const std::vector<int32_t> regular(
                team.members.begin(),
                team.members.begin() +
                    static_cast<long>(std::min(regularCount, team.members.size())));
            // When a regular slot holds a number without a name, the exact count and sum below are
            // not checked; the test then asks only that the listed members are regular ones.
            bool allNamed = true;
            for (int32_t n : regular)
                allNamed = allNamed && !contestantName(doc, n).empty();
            int32_t sum = 0;
            for (int32_t n : listed) {
                EXPECT_NE(std::find(regular.begin(), regular.end(), n), regular.end())
                    << n << " is no regular member of " << row[1];
                // The count test keeps operator[] from adding a number that the individuals table
                // lacks; such a member adds zero.
                sum += overallOf.count(n) ? overallOf[n] : 0;
            }
            // With numPerTeam 4 and numToScore 3, a team of five has 4 regular members and counts
            // 3, and a team of two counts 2. If numPerTeam is below numToScore, no member counts,
            // so the list must be empty and the team's overall 0.
            if (allNamed) {
                // With every regular slot filled, the listed members are the ones counted.
                const size_t counted =
                    doc.settings.numPerTeam >= doc.settings.numToScore
                        ? std::min<size_t>(regular.size(), doc.settings.numToScore)
                        : 0;
                EXPECT_EQ(listed.size(), counted) << row[1];
                EXPECT_EQ(sum, std::stoi(row[3])) << row[1];
            }
        }
    }
}

TEST(CsvExport, NamesAreQuotedAndConvertedToUtf8) {
    // The one class has reasons, no questions, and category 0. In scores.csv its questions cell is
    // therefore empty, while the totals in the other two files show 0.
    ContestDocument doc = testing::contestWithClasses({{true, false, 0}});
    doc.categories = {"Beef, \"prime\""};
    // The carriage return and the line feed are replaced one by one, so two U+FFFD stand between
    // the words.
    doc.classes[0].name = "Steers\r\nand heifers";
    testing::addContestant(doc, 101, "Smith, Jo");
    testing::addContestant(doc, 102, "Jo \"JJ\" Lee");
    // In Windows-1252 the byte E9 is an accented e and 80 is the euro sign. They become C3 A9 and
    // E2 82 AC in UTF-8, so two and three bytes for one.
    testing::addContestant(doc, 103, "Ren\xe9\nCaf\xe9 \x80");
    // The totals are 47 + 40 = 87 for 101, 45 + 42 = 87 for 102 and 50 + 30 = 80 for 103. The
    // first two tie, and 102, with the higher reasons score, is expected in first place.
    testing::setScores(doc, 101, 0, 47, 40);
    testing::setScores(doc, 102, 0, 45, 42);
    testing::setScores(doc, 103, 0, 50, 30);
    storeScore(doc, 101, 0).placingLetter = 'B';
    // A blank placing letter has to come out as an empty cell, not as a space.
    storeScore(doc, 102, 0).placingLetter = ' ';
    // Both members count, so the team's row must show 87 + 87 = 174 overall, 47 + 45 = 92 placings
    // and 40 + 42 = 82 reasons. Contestant 103 is in no team and gets an empty team cell.
    testing::addTeam(doc, "Hill, \"A\" Team", "Coach, Sr.", {101, 102});
    doc.contestants[101].group = 'A';
    doc.contestants[102].group = 'B';
    doc.contestants[103].group = 'C';

    TempDir dir;
    const ReadExport read = exportAndRead(doc, dir);
    // The bytes are compared whole to fix the quoting: a cell with a comma or a quote is quoted
    // and its inner quotes doubled. The class name stays bare because its line breaks are already
    // gone. Literals are split after \xbd where the next letter, a or C, would count as a hex
    // digit.
    EXPECT_EQ(
        readFileBytes(dir.file("out/scores.csv")),
        "number,name,team,group,class,class_name,category,placing,placing_score,reasons,"
        "questions\r\n"
        // Line breaks are control characters, which never reach a cell: U+FFFD stands for each.
        "101,\"Smith, Jo\",\"Hill, \"\"A\"\" Team\",A,1,Steers\xef\xbf\xbd\xef\xbf\xbd" "and heifers,"
        "\"Beef, \"\"prime\"\"\",B,47,40,\r\n"
        "102,\"Jo \"\"JJ\"\" Lee\",\"Hill, \"\"A\"\" Team\",B,1,Steers\xef\xbf\xbd\xef\xbf\xbd" "and heifers,"
        "\"Beef, \"\"prime\"\"\",,45,42,\r\n"
        "103,Ren\xc3\xa9\xef\xbf\xbd" "Caf\xc3\xa9 \xe2\x82\xac,,C,1,Steers\xef\xbf\xbd\xef\xbf\xbd" "and heifers,"
        "\"Beef, \"\"prime\"\"\",A,50,30,\r\n");
    EXPECT_EQ(readFileBytes(dir.file("out/teams.csv")),
              "place,team,coach,overall,placings,reasons,questions,counting_members\r\n"
              "1,\"Hill, \"\"A\"\" Team\",\"Coach, Sr.\",174,92,82,0,101 102\r\n");

    // Another program's reader gives the names back whole, a line break as U+FFFD.
    const ReadTable* individuals = read.table("individuals");
    ASSERT_NE(individuals, nullptr);
    ASSERT_EQ(individuals->rows.size(), 4u);
    EXPECT_EQ(individuals->rows[1],
              (std::vector<std::string>{"1", "102", "Jo \"JJ\" Lee", "Hill, \"A\" Team", "87", "45",
                                        "42", "0"}));
    EXPECT_EQ(individuals->rows[2],
              (std::vector<std::string>{"2", "101", "Smith, Jo", "Hill, \"A\" Team", "87", "47",
                                        "40", "0"}));
    EXPECT_EQ(individuals->rows[3],
              (std::vector<std::string>{"3", "103", "Ren\xc3\xa9\xef\xbf\xbd" "Caf\xc3\xa9 \xe2\x82\xac", "",
                                        "80", "50", "30", "0"}));
}

// Files and folders found in a folder other than the export itself: what a failure left behind.
std::set<std::string> strays(const std::string& folder, const std::string& keep) {
    std::set<std::string> found;
    // An empty keep matches no file name, so the call then lists the whole folder. The set makes
    // the result independent of the order in which the file system returns entries.
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename() != keep)
            found.insert(entry.path().filename().string());
    return found;
}

// Each case builds a starting state, runs one export with or without a forced failure, and
// compares the folder with the state before. Force may replace an earlier export, but not a folder
// with other files in it, nor a plain file.
TEST(CsvExport, RefusedTargetsAndFailedWritesLeaveEverythingAsItWas) {
    const ContestDocument doc = testing::randomContest(7);
    // UserFiles includes a scores.csv, a name the export itself uses, so a matching name alone
    // must not make a folder replaceable. UserSubfolder holds a folder named photos.csv, so the
    // ending must not either.
    enum class Before { Nothing, EmptyFolder, EarlierExport, UserFiles, UserSubfolder, PlainFile };
    const struct {
        const char* what;
        Before before;
        bool force;
        std::optional<SaveStep> fault;
        bool ok;
        const char* message;  // a part of the message on failure
    } cases[] = {
        {"new folder", Before::Nothing, false, std::nullopt, true, ""},
        {"empty folder", Before::EmptyFolder, false, std::nullopt, true, ""},
        {"earlier export without force", Before::EarlierExport, false, std::nullopt, false,
         "is not empty; --force replaces"},
        {"earlier export with force", Before::EarlierExport, true, std::nullopt, true, ""},
        {"user's files without force", Before::UserFiles, false, std::nullopt, false,
         "is not empty"},
        {"user's files with force", Before::UserFiles, true, std::nullopt, false,
         "holds files that are not from an export"},
        {"user's subfolder with force", Before::UserSubfolder, true, std::nullopt, false,
         "holds files that are not from an export"},
        {"a file where the folder goes", Before::PlainFile, true, std::nullopt, false,
         "is not a folder"},
        {"folder refused", Before::Nothing, false, SaveStep::CreateTemporary, false,
         "Could not write"},
        {"disk full", Before::Nothing, false, SaveStep::Write, false, "No space left on device"},
        {"disk full replacing", Before::EarlierExport, true, SaveStep::Write, false,
         "No space left on device"},
        {"flush refused", Before::EarlierExport, true, SaveStep::Flush, false, "Could not write"},
        {"rename refused", Before::Nothing, false, SaveStep::Rename, false, "Could not write"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        // The target is a child of the temporary folder, so anything the export puts beside it is
        // found by listing the parent.
        const std::string target = dir.file("results");
        namespace fs = std::filesystem;
        switch (c.before) {
            case Before::Nothing:
                break;
            case Before::EmptyFolder:
                fs::create_directory(target);
                break;
            case Before::EarlierExport:
                // An earlier export (of another contest), with its list of the files it wrote.
                ASSERT_TRUE(exportCsv(testing::randomContest(8), target, false).ok);
                break;
            case Before::UserFiles:
                fs::create_directory(target);
                writeFileBytes(target + "/scores.csv", "earlier\r\n");
                writeFileBytes(target + "/thesis.odt", "years of work");
                break;
            case Before::UserSubfolder:
                fs::create_directories(target + "/photos.csv");
                break;
            case Before::PlainFile:
                writeFileBytes(target, "a file");
                break;
        }
        // This stays empty when the target does not exist or is a plain file; those two cases are
        // checked separately below.
        std::map<std::string, std::string> earlier;
        if (fs::is_directory(target))
            for (const auto& entry : fs::directory_iterator(target))
                if (entry.is_regular_file())
                    earlier[entry.path().filename().string()] =
                        readFileBytes(entry.path().string());

        ExportOutcome outcome;
        {
            // The guard lives only inside this block: the setup above, which may itself export,
            // runs before the fault is set, and the checks below run after the guard is gone.
            std::optional<FaultHookGuard> guard;
            if (c.fault)
                guard.emplace(*c.fault);
            outcome = exportCsv(doc, target, c.force);
        }
        EXPECT_EQ(outcome.ok, c.ok) << outcome.message;
        // Checked for success and failure alike: no temporary file or folder may remain next to
        // the target.
        EXPECT_TRUE(strays(dir.path(), "results").empty());
        if (c.ok) {
            EXPECT_EQ(outcome.message, target);
            // The set must match exactly, so a forced export may leave nothing else in the folder,
            // and the list of written files has to be there with the three tables.
            const std::set<std::string> files = strays(target, "");
            EXPECT_EQ(files, (std::set<std::string>{".scoralis-export", "individuals.csv",
                                                    "scores.csv", "teams.csv"}));
            // rfind with start position 0 can match only at the beginning, so this tests the
            // file's first bytes.
            EXPECT_EQ(readFileBytes(target + "/scores.csv").rfind("number,name,", 0), 0u);
            // The finished folder must be readable by other users; one left with owner-only
            // permissions would fail here.
            EXPECT_EQ(fs::status(target).permissions() & fs::perms::others_read,
                      fs::perms::others_read);
            continue;
        }
        EXPECT_NE(outcome.message.find(c.message), std::string::npos) << outcome.message;
        // The message has to stay on one line.
        EXPECT_EQ(outcome.message.find('\n'), std::string::npos);
        // A folder that was not there before must not be there after a failure, not even empty.
        if (c.before == Before::Nothing) {
            EXPECT_FALSE(fs::exists(target));
        } else if (c.before == Before::PlainFile) {
            EXPECT_EQ(readFileBytes(target), "a file");
        } else {
            // Comparing names and contents as maps catches a file that was added, removed or
            // changed. The earlier export came from a different contest, so a table already
            // replaced when the write failed would show up.
            std::map<std::string, std::string> after;
            for (const auto& entry : fs::directory_iterator(target))
                if (entry.is_regular_file())
                    after[entry.path().filename().string()] = readFileBytes(entry.path().string());
            EXPECT_EQ(after, earlier);
        }
    }
}

TEST(CsvExport, AnUnusableParentFolderIsRefused) {
    const ContestDocument doc = testing::randomContest(3);
    TempDir dir;
    writeFileBytes(dir.file("plain"), "x");
    // The parent is missing, the parent is a plain file, or the path is empty.
    const std::string targets[] = {dir.file("missing/results"), dir.file("plain/results"), ""};
    for (const std::string& target : targets) {
        SCOPED_TRACE(target);
        // Force is on, so the refusal cannot come from the rule about folders that are not empty.
        const ExportOutcome outcome = exportCsv(doc, target, true);
        EXPECT_FALSE(outcome.ok);
        EXPECT_FALSE(outcome.message.empty());
        // The export must not create the missing parent on its own, and the file standing in the
        // parent's place must keep its content.
        EXPECT_FALSE(std::filesystem::exists(dir.file("missing")));
        EXPECT_EQ(readFileBytes(dir.file("plain")), "x");
    }
}

}  // namespace
}  // namespace scoralis
