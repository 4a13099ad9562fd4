// Text cells a spreadsheet program would take for a formula, and control bytes, in the CSV
// export and in the batch tool's messages.
#include <gtest/gtest.h>

#include "export/csv_export.h"
#include "export/csv_format.h"
#include "export/site_test_contest.h"
#include "platform/session_file.h"
#include "platform/terminal_text.h"
#include "support/fake_services.h"
#include "support/run_cli.h"

namespace scoralis {
namespace {

using testing::readFileBytes;
using testing::TempDir;

// An apostrophe goes in front when the text starts with =, +, -, @, a tab or a carriage return,
// and a control character becomes U+FFFD. Both can apply to one cell: a leading tab gives the
// apostrophe and then U+FFFD. The control C2 9B is two bytes but one character, so it gives a
// single U+FFFD, while C3 A9, also two bytes, stays.
TEST(CsvCells, FormulaStartsGetAnApostropheAndControlsBecomeReplacementCharacters) {
    // Some literals are split after a hex escape because a following C, b or 3 would be read as
    // another digit of it.
    const struct {
        const char* text;
        const char* written;
    } cases[] = {
        {"=1+2", "'=1+2"},
        {"=HYPERLINK(\"http://x\",\"y\")", "'=HYPERLINK(\"http://x\",\"y\")"},
        {"+1", "'+1"},
        {"-1", "'-1"},
        {"@SUM(A1)", "'@SUM(A1)"},
        {"\tTab", "'\xEF\xBF\xBDTab"},
        {"\rCR",
         "'\xEF\xBF\xBD"
         "CR"},
        {"Lee = 1", "Lee = 1"},
        {"O'Neil", "O'Neil"},
        {"", ""},
        {"a\x1b]0;title\x07z", "a\xEF\xBF\xBD]0;title\xEF\xBF\xBDz"},
        {"line\nbreak",
         "line\xEF\xBF\xBD"
         "break"},
        {"del\x7f", "del\xEF\xBF\xBD"},
        {"c1\xC2\x9B"
         "31m",
         "c1\xEF\xBF\xBD"
         "31m"},
        {"caf\xC3\xA9", "caf\xC3\xA9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(spreadsheetSafeText(c.text), c.written);
    }
    // Numbers, negative ones too, stay numbers.
    std::string row;
    // The cell's type decides, not its look: the integer -2 is written bare, the text -2 gets the
    // apostrophe. In the last cell the comma also forces quotes, and the apostrophe goes inside
    // them.
    const Cell cells[] = {Cell::of(int64_t{-2}), Cell::of("-2"), Cell::of("=A1,B1")};
    appendCsvRow(row, cells);
    EXPECT_EQ(row, "-2,'-2,\"'=A1,B1\"\r\n");
}

TEST(CsvCells, ExportedNamesAreSafeAndTheScoresStillImport) {
    TempDir dir;
    ContestDocument doc = testing::siteTestContest();
    auto team = doc.teams.begin();
    ASSERT_NE(team, doc.teams.end());
    const std::string oldName = team->first;
    Team renamed = team->second;
    renamed.name = "=1+2";
    // Teams are keyed by name, so a rename is an erase and an insert; the copy in renamed must be
    // taken before the erase ends the iterator.
    doc.teams.erase(team);
    doc.teams.emplace(renamed.name, renamed);
    doc.contestants.begin()->second.name = "@cmd";
    const ExportOutcome outcome = exportCsv(doc, dir.file("out"), false, {});
    ASSERT_TRUE(outcome.ok) << outcome.message;
    const std::string teams = readFileBytes(dir.file("out/teams.csv"));
    EXPECT_NE(teams.find(",'=1+2,"), std::string::npos) << teams;
    EXPECT_EQ(teams.find(",=1+2"), std::string::npos);
    const std::string scores = readFileBytes(dir.file("out/scores.csv"));
    EXPECT_NE(scores.find(",'@cmd,"), std::string::npos);

    // The scores file imports into the contest it came from: every score already there.
    testing::FakeSession saver;
    saver.document = doc;
    saver.currentPath = dir.file("contest.scl");
    ASSERT_TRUE(saveContest(saver.session, false));
    const std::string before = readFileBytes(dir.file("contest.scl"));
    const testing::CliRun run = testing::runCli("import-scores " + dir.file("contest.scl") + " " +
                                                dir.file("out/scores.csv"));
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_NE(run.out.find(" unchanged"), std::string::npos) << run.out;
    // An import that stored an apostrophe in a name or touched a score would change these bytes.
    EXPECT_EQ(readFileBytes(dir.file("contest.scl")), before);
}

TEST(CsvCells, ControlBytesNeverReachTheTerminal) {
    // Tab and line feed pass through; escape, bell and carriage return become visible spellings.
    EXPECT_EQ(visibleControls("row 2: \x1b]0;owned\x07 and\tmore\r\nnext"),
              "row 2: \\x1B]0;owned\\x07 and\tmore\\r\nnext");
    EXPECT_EQ(visibleControls("caf\xC3\xA9 \xC2\x9B"), "caf\xC3\xA9 \\u009B");

    TempDir dir;
    testing::FakeSession saver;
    saver.document = testing::siteTestContest();
    saver.currentPath = dir.file("contest.scl");
    ASSERT_TRUE(saveContest(saver.session, false));
    // The control bytes sit in the contestant column, so the refusal quotes them back: the raw
    // escape byte must be absent and its spelling present.
    testing::writeFileBytes(dir.file("s.csv"), "contestant,class,placing\n\x1b]0;owned\x07,1,A\n");
    const testing::CliRun run =
        testing::runCli("import-scores " + dir.file("contest.scl") + " " + dir.file("s.csv"));
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(run.err.find('\x1b'), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("\\x1B]0;owned\\x07"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace scoralis
