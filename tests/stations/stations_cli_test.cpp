// import-scores and merge run as the batch tool: what is saved, what is left alone, what is said.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "dialogs/score_entry_helpers.h"
#include "file/contest_reader.h"
#include "file/contest_writer.h"
#include "model/placing.h"
#include "stations/small_station_contest.h"
#include "support/fake_services.h"
#include "support/run_cli.h"

namespace scoralis {
namespace {

using testing::CliRun;
using testing::readFileBytes;
using testing::runCli;
using testing::TempDir;
using testing::writeFileBytes;

// The tests only read this file; commands that may save work on a copy of its bytes in a TempDir.
const std::string kSample = std::string(SCORALIS_SOURCE_DIR) + "/examples/sample-contest.scl";

// Gives the bytes a saved file must have for this document. The tests compare whole files with it,
// so a difference in any written field fails, not only one in the scores.
std::string contestBytes(ContestDocument doc) {
    return formatContest(doc);
}

// A result of parseContest that converts to true means failure. EXPECT_FALSE records it without
// stopping, so the caller then gets the document in whatever state parsing left it.
ContestDocument readBack(const std::string& path) {
    ContestDocument doc;
    const auto bytes = readFileBytes(path);
    EXPECT_FALSE(parseContest(bytes, doc, "today")) << path;
    return doc;
}

TEST(ImportScoresCommand, OneBadRowAmongGoodOnesStoresNothing) {
    TempDir dir;
    const std::string contest = dir.file("c.scl"), csv = dir.file("s.csv");
    const std::string before = contestBytes(testing::smallStationContest());
    writeFileBytes(contest, before);
    writeFileBytes(csv,
                   "contestant,class,placing,reasons\n101,1,A,\n104,2,Q,51\n101,2,B,30\n"
                   "102,1,C,\n");
    for (const std::string options : {"", " --dry-run", " --replace"}) {
        const CliRun run = runCli("import-scores " + contest + " " + csv + options);
        EXPECT_EQ(run.code, 1) << options;
        EXPECT_EQ(run.err, csv + ":3: reasons \"51\" is not a whole number 0-50\n" +
                               (options == " --replace"
                                    ? ""
                                    : csv + ":5: contestant 102 class 1 placing is A, the file "
                                            "has C (--replace changes it)\n"))
            << options;
        EXPECT_EQ(readFileBytes(contest), before) << options;
    }
}

TEST(ImportScoresCommand, DryRunSavesNothingAndAnImportSavesWhatTheDialogsWould) {
    TempDir dir;
    const std::string contest = dir.file("c.scl"), csv = dir.file("s.csv");
    const std::string before = contestBytes(testing::smallStationContest());
    writeFileBytes(contest, before);
    // Placings B and D are new, while 40 is what contestant 102 already holds in class 2: 2 added
    // and 1 equal from 2 rows.
    writeFileBytes(csv, "contestant;class;placing;reasons\r\n101;1;b;\r\n102;2;D;40\r\n");

    // The dry run has to come before the real one: it expects the contest without the new scores,
    // and its counts must match those of the import that follows.
    const CliRun dry = runCli("import-scores " + contest + " " + csv + " --dry-run");
    EXPECT_EQ(dry.code, 0) << dry.err;
    EXPECT_EQ(dry.out, csv +
                           ": 2 rows read, 2 scores added, 0 changed, 1 already equal (dry run: "
                           "nothing saved)\n");
    EXPECT_EQ(readFileBytes(contest), before);

    const CliRun run = runCli("import-scores " + contest + " " + csv);
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out, csv + ": 2 rows read, 2 scores added, 0 changed, 1 already equal; saved " +
                           contest + "\n");
    ContestDocument expected = testing::smallStationContest();
    storePlacing(expected, 101, 0, 'B');
    storePlacing(expected, 102, 1, 'D');
    EXPECT_EQ(readFileBytes(contest), contestBytes(expected));

    // The same file again finds everything entered and leaves the contest file alone.
    const CliRun again = runCli("import-scores " + contest + " " + csv);
    // B, D and 40 are all in the contest by now, so the 2 added of the run before become equal and
    // the count rises from 1 to 3. The output then says "unchanged" where it said "saved".
    EXPECT_EQ(again.code, 0) << again.err;
    EXPECT_EQ(again.out, csv + ": 2 rows read, 0 scores added, 0 changed, 3 already equal; " +
                             contest + " unchanged\n");
}

TEST(ImportScoresCommand, ReplaceChangesEnteredScores) {
    TempDir dir;
    const std::string contest = dir.file("c.scl"), csv = dir.file("s.csv");
    writeFileBytes(contest, contestBytes(testing::smallStationContest()));
    // One row gives its class by name and the other by number. Both meet entered scores, A in
    // class 1 and reasons 40 in class 2.
    writeFileBytes(csv, "number\tclass\tplacing\treasons\n102\tSteers\tX\t\n102\t2\t\t12\n");
    // The refused run must leave the file as it was, since the next run starts from the same
    // contest.
    EXPECT_EQ(runCli("import-scores " + contest + " " + csv).code, 1);
    const CliRun run = runCli("import-scores " + contest + " " + csv + " --replace");
    EXPECT_EQ(run.code, 0) << run.err;
    ContestDocument expected = testing::smallStationContest();
    storePlacing(expected, 102, 0, 'X');
    storeScore(expected, 102, 1).reasonsScore = 12;
    EXPECT_EQ(readFileBytes(contest), contestBytes(expected));
}

TEST(ImportScoresCommand, TheExportedScoresImportBackUnchanged) {
    // The sample, and a contest whose class name needs quoting and UTF-8 in the export.
    for (const std::string_view source : {"sample", "small"}) {
        // A new directory for each source keeps the contest and the exported files of the two
        // rounds apart.
        TempDir dir;
        const std::string contest = dir.file("c.scl");
        const std::string before = source == "sample"
                                       ? readFileBytes(kSample)
                                       : contestBytes(testing::smallStationContest());
        writeFileBytes(contest, before);
        const CliRun exported = runCli("export csv " + contest + " --out " + dir.file("out"));
        ASSERT_EQ(exported.code, 0) << source << exported.err;
        const std::string csv = dir.file("out/scores.csv");
        const CliRun run = runCli("import-scores " + contest + " " + csv);
        EXPECT_EQ(run.code, 0) << source << run.err;
        // The numbers of rows and of equal values differ between the two sources, so only the part
        // they share is looked for: nothing added and nothing changed.
        EXPECT_NE(run.out.find(" 0 scores added, 0 changed, "), std::string::npos) << run.out;
        EXPECT_EQ(readFileBytes(contest), before) << source;
    }
}

TEST(ImportScoresCommand, TheSampleScansCorrectTwoScoresOfTheSample) {
    TempDir dir;
    const std::string contest = dir.file("c.scl");
    const std::string scans = std::string(SCORALIS_SOURCE_DIR) + "/examples/sample-scans.csv";
    writeFileBytes(contest, readFileBytes(kSample));
    // Without --replace the two clashes are the whole error output, so the other rows of the scans
    // raise no complaint.
    const CliRun refused = runCli("import-scores " + contest + " " + scans);
    EXPECT_EQ(refused.code, 1);
    EXPECT_EQ(refused.err, scans +
                               ":3: contestant 106 class 1 placing is D, the file has B "
                               "(--replace changes it)\n" +
                               scans +
                               ":25: contestant 111 class 2 reasons is 38, the file has 40 "
                               "(--replace changes it)\n");
    const CliRun run = runCli("import-scores " + contest + " " + scans + " --replace");
    EXPECT_EQ(run.code, 0) << run.err;
    // The expectation is the sample with just these two values changed. Because whole files are
    // compared, any other row of the scans that altered a score would fail the test.
    ContestDocument expected = readBack(kSample);
    storePlacing(expected, 106, 0, 'B');
    storeScore(expected, 111, 1).reasonsScore = 40;
    EXPECT_EQ(readFileBytes(contest), contestBytes(expected));
}

// Wrong usage exits with 2, while refused data exits with 1. No case creates the files it names,
// so the arguments must be judged before a file is opened. An option given twice is wrong usage
// too.
TEST(ImportScoresCommand, WrongUsage) {
    for (const std::string arguments :
         {"import-scores", "import-scores a.scl", "import-scores a.scl b.csv c.csv",
          "import-scores a.scl b.csv --force", "import-scores a.scl b.csv --dry-run --dry-run"}) {
        const CliRun run = runCli(arguments);
        EXPECT_EQ(run.code, 2) << arguments;
        EXPECT_EQ(run.err,
                  "usage: scoralis-cli import-scores CONTEST.scl SCORES.csv [--dry-run] "
                  "[--replace]\n")
            << arguments;
    }
}

// A base and its stations, each a copy of the base with some values keyed.
struct Stations {
    // Must stay the first member: members are initialised in the order of declaration, and the
    // paths below are made from it. When the struct goes out of scope, the directory is removed
    // with the files in it.
    TempDir dir;
    std::string base = dir.file("base.scl");
    std::string one = dir.file("station1.scl");
    std::string two = dir.file("station2.scl");
    std::string out = dir.file("merged.scl");
    // Ends with the --out argument, so a test can append further options such as --prefer.
    std::string command() const {
        return "merge " + base + " " + one + " " + two + " --out " + out;
    }
};

// Writes a small contest after key has changed it. A plain function pointer is enough because the
// lambdas passed in capture nothing.
void writeStation(const std::string& path, void (*key)(ContestDocument&)) {
    ContestDocument doc = testing::smallStationContest();
    key(doc);
    writeFileBytes(path, formatContest(doc));
}

// For a file that is to be an unchanged copy of the small contest, such as the base.
void nothing(ContestDocument&) {}

// The counts are per score and not per station. D keyed at both stations is 1 added, and the two
// scores the base already holds are the 2 equal. In the disjoint case D, 44, K and 38 make 4
// added.
TEST(MergeCommand, EqualAndDisjointStationsMergeIntoOneFile) {
    struct Case {
        const char* what;
        void (*one)(ContestDocument&);
        void (*two)(ContestDocument&);
        std::string summary;
    } cases[] = {
        {"equal stations", [](ContestDocument& d) { storePlacing(d, 101, 0, 'D'); },
         [](ContestDocument& d) { storePlacing(d, 101, 0, 'D'); },
         "2 stations merged, 1 scores added, 0 changed, 2 already equal, 0 conflicts (0 settled "
         "by the preferred file)"},
        {"disjoint stations",
         [](ContestDocument& d) {
             storePlacing(d, 101, 0, 'D');
             storeScore(d, 104, 3).questionsScore = 44;
         },
         [](ContestDocument& d) {
             storePlacing(d, 104, 1, 'K');
             storeScore(d, 101, 1).reasonsScore = 38;
         },
         "2 stations merged, 4 scores added, 0 changed, 2 already equal, 0 conflicts (0 settled "
         "by the preferred file)"},
    };
    for (const auto& c : cases) {
        Stations s;
        writeStation(s.base, nothing);
        writeStation(s.one, c.one);
        writeStation(s.two, c.two);
        const CliRun run = runCli(s.command());
        EXPECT_EQ(run.code, 0) << c.what << run.err;
        EXPECT_EQ(run.out, c.summary + "; saved " + s.out + "\n") << c.what;
        ContestDocument expected = testing::smallStationContest();
        // Keying both stations' values into one document gives the expected merge. For equal
        // stations the second call stores the same D again.
        c.one(expected);
        c.two(expected);
        EXPECT_EQ(readFileBytes(s.out), contestBytes(expected)) << c.what;
        ContestDocument merged = readBack(s.out);
        // Scoring the merged contest again must not alter a byte, which shows that the results
        // saved with the merged values belong to those values.
        rescoreContest(merged);
        EXPECT_EQ(contestBytes(merged), readFileBytes(s.out)) << c.what << ": rescoring changed it";
    }
}

// The runs build on one another: the first two must write nothing, because the last reads the same
// base and then overwrites it.
TEST(MergeCommand, ConflictsRefuseUnlessAFileIsPreferred) {
    Stations s;
    writeStation(s.base, nothing);
    writeStation(s.one, [](ContestDocument& d) {
        storePlacing(d, 101, 0, 'D');
        storeScore(d, 102, 1).reasonsScore = 41;  // the base holds 40
    });
    // Only 104's placing in class 3 is free of conflict. Together with the A of contestant 102
    // that all three files hold, this gives 1 added and 1 equal in the refused run.
    writeStation(s.two, [](ContestDocument& d) {
        storePlacing(d, 101, 0, 'E');
        storePlacing(d, 104, 2, 'A');
    });
    const std::string conflicts =
        "conflict: 101 Ann Ames, class 1 placing: " + s.one + " D, " + s.two + " E";
    // Station 2, a copy of the base, still holds the base's 40.
    const std::string reasons = "conflict: 102 Bob Burr, class 2 reasons: " + s.base + " 40, " +
                                s.one + " 41, " + s.two + " 40";
    // Kept to show at the end that the last run really wrote to the base.
    const std::string before = readFileBytes(s.base);

    const CliRun refused = runCli(s.command());
    EXPECT_EQ(refused.code, 1);
    EXPECT_EQ(refused.err, conflicts + "\n" + reasons + "\n");
    EXPECT_EQ(refused.out,
              "2 stations merged, 1 scores added, 0 changed, 1 already equal, 2 conflicts (0 "
              "settled by the preferred file): nothing written\n");
    EXPECT_FALSE(std::filesystem::exists(s.out));

    // Preferring the base settles the reasons score but not the placing it never entered.
    const CliRun half = runCli(s.command() + " --prefer " + s.base);
    // One conflict left open is enough to refuse the merge. Both are still listed, each with a
    // note on what the preferred file did for it.
    EXPECT_EQ(half.code, 1);
    EXPECT_EQ(half.err, conflicts + " (" + s.base + " has no value here)\n" + reasons + " (" +
                            s.base + " taken)\n");
    EXPECT_FALSE(std::filesystem::exists(s.out));

    // Preferring station 1 settles both; the merged file may be the base itself.
    const CliRun run = runCli("merge " + s.base + " " + s.one + " " + s.two + " --out " + s.base +
                              " --prefer " + s.one);
    EXPECT_EQ(run.code, 0) << run.err;
    // Compared with the refused run, the settled placing D raises added from 1 to 2, and 41 in
    // place of the base's 40 is the 1 changed. Settled conflicts stay in the count of 2.
    EXPECT_EQ(run.out,
              "2 stations merged, 2 scores added, 1 changed, 1 already equal, 2 conflicts (2 "
              "settled by the preferred file); saved " +
                  s.base + "\n");
    ContestDocument expected = testing::smallStationContest();
    storePlacing(expected, 101, 0, 'D');
    storeScore(expected, 102, 1).reasonsScore = 41;
    storePlacing(expected, 104, 2, 'A');
    EXPECT_EQ(readFileBytes(s.base), contestBytes(expected));
    ContestDocument merged = readBack(s.base);
    rescoreContest(merged);
    EXPECT_EQ(contestBytes(merged), readFileBytes(s.base));
    EXPECT_NE(readFileBytes(s.base), before);
}

// The setup must match before any score is merged. Messages count classes from 1, so classes[2] is
// class 3, and they show the cuts as a group: setting cut2 to 5 turns 3,2,4 into 3,5,4. A missing
// or additional entry is reported as a difference in number.
TEST(MergeCommand, AStationWithAnotherSetupIsRefusedWithTheFirstDifference) {
    struct Case {
        void (*change)(ContestDocument&);
        std::string difference;
    } cases[] = {
        {[](ContestDocument& d) { d.classes[2].officialPlacing = 'C'; },
         "class 3 official placing is C, base has G"},
        {[](ContestDocument& d) { d.classes[0].cuts.cut2 = 5; },
         "class 1 cuts are 3,5,4, base has 3,2,4"},
        {[](ContestDocument& d) { d.classes[1].hasReasons = false; },
         "class 2 reasons is No, base has Yes"},
        {[](ContestDocument& d) { d.classes.pop_back(); }, "has 3 classes, base has 4"},
        {[](ContestDocument& d) { d.settings.numGroups = 4; }, "numGroups is 4, base has 5"},
        {[](ContestDocument& d) { d.categories.push_back("Swine"); },
         "has 2 categories, base has 1"},
        {[](ContestDocument& d) { d.contestants[104].name = "Dee Dorne"; },
         "contestant 104 name is \"Dee Dorne\", base has \"Dee Dorn\""},
        {[](ContestDocument& d) {
             d.contestants[105] = {105, "Eve", 'A'};
         },
         "has 5 contestants, base has 4"},
        {[](ContestDocument& d) {
             d.teams["Ames"] = {"Ames", "Coach", {101, 102, 103, 104}};
         },
         "has 1 teams, base has 0"},
    };
    for (const auto& c : cases) {
        Stations s;
        writeStation(s.base, nothing);
        // Station one agrees with the base, so the single line of error output must name station
        // two.
        writeStation(s.one, nothing);
        writeStation(s.two, c.change);
        const CliRun run = runCli(s.command());
        EXPECT_EQ(run.code, 1) << c.difference;
        EXPECT_EQ(run.err, s.two + ": " + c.difference + "\n");
        EXPECT_FALSE(std::filesystem::exists(s.out)) << c.difference;
    }
}

// A merge needs a base, at least one station and a value for --out. A --prefer file outside the
// merge is wrong usage as well, and is the one case that gets a reason after the usage text.
TEST(MergeCommand, WrongUsage) {
    const std::string usage =
        "usage: scoralis-cli merge BASE.scl STATION.scl [STATION.scl ...] --out MERGED.scl "
        "[--prefer STATION.scl]";
    struct Case {
        std::string arguments;
        std::string err;
    } cases[] = {
        {"merge a.scl --out m.scl", usage + "\n"},
        {"merge a.scl b.scl", usage + "\n"},
        {"merge a.scl b.scl --out", usage + "\n"},
        {"merge a.scl b.scl --out m.scl --fast", usage + "\n"},
        {"merge a.scl b.scl --out m.scl --prefer c.scl",
         usage + " (--prefer must name one of the files merged)\n"},
    };
    for (const auto& c : cases) {
        const CliRun run = runCli(c.arguments);
        EXPECT_EQ(run.code, 2) << c.arguments;
        EXPECT_EQ(run.err, c.err) << c.arguments;
    }
}

}  // namespace
}  // namespace scoralis
