// The workbook opened as another program opens it (zip and sheet XML): the same cells as the CSV
// files, numbers stored as numbers, each category ranking as the Custom Report ranks it, the
// header row frozen, and failures that leave the earlier workbook whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <set>
#include <sstream>

#include "export/csv_export.h"
#include "export/export_reading.h"
#include "export/sheet_names.h"
#include "export/site_test_contest.h"
#include "export/xlsx_export.h"
#include "file/atomic_file.h"
#include "platform/code_page.h"
#include "results/custom_report_options.h"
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

// Columns that hold numbers; everything else is text.
bool numericColumn(const std::string& column) {
    // Any column not listed here counts as numeric, so a new text column in the CSV files has to
    // be added or the sheet comparison will expect a number in it.
    static const std::set<std::string> text = {"name",     "team",    "group", "class_name",
                                               "category", "placing", "coach", "counting_members"};
    return !text.count(column);
}

// Counts UTF-8 characters by skipping continuation bytes, whose top two bits are 10. For é, stored
// as C3 A9, the first byte counts and the second does not, giving 1. The text is taken to be valid
// UTF-8.
size_t characters(const std::string& utf8) {
    size_t n = 0;
    for (char c : utf8)
        n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

// The same random contest is exported both ways and read back through readExport, then compared
// cell by cell. Cells read from the workbook carry a mark of their type in front, # for a number
// and an apostrophe for text, while cells from the CSV files carry none.
TEST(XlsxExport, SheetsHoldTheCsvCellsWithNumbersAsNumbers) {
    for (uint32_t seed = 1; seed <= 25; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const ContestDocument doc = testing::randomContest(seed);
        TempDir dir;
        ASSERT_TRUE(exportCsv(doc, dir.file("csv"), false).ok);
        const ExportOutcome outcome = exportXlsx(doc, dir.file("results.xlsx"));
        ASSERT_TRUE(outcome.ok) << outcome.message;
        EXPECT_EQ(outcome.message, dir.file("results.xlsx"));
        const ReadExport csv = readExport("csv", dir.file("csv"));
        const ReadExport book = readExport("xlsx", dir.file("results.xlsx"));
        ASSERT_TRUE(csv.ok) << csv.error;
        ASSERT_TRUE(book.ok) << book.error;
        // Sheets for categories may follow these three, so the number of tables is a lower bound.
        ASSERT_GE(book.tables.size(), 3u);
        EXPECT_EQ(book.tables[0].name, "scores");
        EXPECT_EQ(book.tables[1].name, "individuals");
        EXPECT_EQ(book.tables[2].name, "teams");

        for (size_t t = 0; t < 3; ++t) {
            const ReadTable& sheet = book.tables[t];
            SCOPED_TRACE(sheet.name);
            const ReadTable* file = csv.table(sheet.name);
            // A sheet without a CSV file of the same name gives a null pointer, and the test has
            // to stop before it is used.
            ASSERT_NE(file, nullptr);
            EXPECT_EQ(sheet.frozenRows, 1);
            EXPECT_EQ(sheet.widths.size(), file->rows[0].size());
            // Must hold before the loops below, which use the CSV file's row numbers to index the
            // sheet.
            ASSERT_EQ(sheet.rows.size(), file->rows.size());
            const std::vector<std::string>& header = file->rows[0];
            for (size_t r = 0; r < file->rows.size(); ++r) {
                for (size_t c = 0; c < header.size(); ++c) {
                    const std::string& want = file->rows[r][c];
                    // A sheet row may end before the header does; a cell past its end is taken as
                    // empty.
                    const std::string got = c < sheet.rows[r].size() ? sheet.rows[r][c] : "";
                    if (want.empty())
                        EXPECT_EQ(got, "") << "row " << r << " " << header[c];
                    else if (r > 0 && numericColumn(header[c]))
                        EXPECT_EQ(got, "#" + want) << "row " << r << " " << header[c];
                    else
                        EXPECT_EQ(got, "'" + want) << "row " << r << " " << header[c];
                }
            }
        }
    }
}

// Builds every category's ranking a second time through the Custom Report, brings report and sheet
// to the same form of line, and compares them in order. Categories without classes are expected to
// have no sheet.
TEST(XlsxExport, EachCategorySheetIsTheCategorysCustomReport) {
    for (uint32_t seed = 1; seed <= 25; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const ContestDocument doc = testing::randomContest(seed);
        TempDir dir;
        ASSERT_TRUE(exportXlsx(doc, dir.file("results.xlsx")).ok);
        const ReadExport book = readExport("xlsx", dir.file("results.xlsx"));
        ASSERT_TRUE(book.ok) << book.error;

        std::set<std::string> sheetNames;
        for (const ReadTable& sheet : book.tables) {
            // A spreadsheet limits a sheet name to 31 characters, not bytes, so the UTF-8 name is
            // counted by character.
            EXPECT_LE(characters(sheet.name), 31u) << sheet.name;
            EXPECT_TRUE(sheetNames.insert(sheet.name).second) << sheet.name;
        }
        // Index of the first sheet after scores, individuals and teams. It moves on only for a
        // category that has classes, so the check after the loop also catches a sheet too many.
        size_t next = 3;
        for (size_t k = 0; k < doc.categories.size(); ++k) {
            bool hasClasses = false;
            // A class refers to its category by position in doc.categories, so k is compared with
            // that number and not with a name.
            for (const ContestClass& cls : doc.classes)
                hasClasses = hasClasses || cls.category == static_cast<int32_t>(k);
            if (!hasClasses)
                continue;
            ASSERT_LT(next, book.tables.size());
            // The sheet is used up here, before the test for a repeated name, because a repeated
            // category still has a sheet of its own and skipping it later would shift the ones
            // after it.
            const ReadTable& sheet = book.tables[next++];
            // The report finds a category by its name, so only the first of two equal names.
            bool repeated = false;
            // With categories Beef, Dairy, Beef, the third finds its name at j = 0 and is left out
            // of the comparison.
            for (size_t j = 0; j < k; ++j)
                repeated = repeated || doc.categories[j] == doc.categories[k];
            if (repeated)
                continue;
            SCOPED_TRACE(doc.categories[k]);
            EXPECT_EQ(sheet.frozenRows, 1);
            ASSERT_FALSE(sheet.rows.empty());
            EXPECT_EQ(sheet.rows[0],
                      (std::vector<std::string>{"'place", "'number", "'name", "'team", "'score"}));

            ReportArgs args;
            args.values["--category"] = doc.categories[k];
            // Far more than the contest has contestants, so the report's limit cannot cut off a
            // ranking that the sheet gives whole.
            args.values["--count"] = "1000000";
            args.flags.insert("--no-percent");
            ReportText report;
            // A returned value means the report was refused; no value means the text in report can
            // be used.
            ASSERT_FALSE(runCustomReport(doc, args, report).has_value());
            // Both lists hold lines of place, name, team and score joined by bars. The report's
            // fields are cut at fixed positions: 5 characters of place, 30 of name from 7, 30 of
            // team from 39 and 5 of score from 71. Going through a number drops the padding, so a
            // place printed as 12 after three spaces becomes 12.
            std::vector<std::string> fromReport, fromSheet;
            for (const std::string& line : reportBodyLines(report.text(), 4))
                fromReport.push_back(std::to_string(std::stoll(line.substr(0, 5))) + "|" +
                                     trimmedRight(line.substr(7, 30)) + "|" +
                                     trimmedRight(line.substr(39, 30)) + "|" +
                                     std::to_string(std::stoi(line.substr(71, 5))));
            for (size_t r = 1; r < sheet.rows.size(); ++r) {
                std::vector<std::string> row = sheet.rows[r];
                // Fills a short row up to five cells, so the indexes below exist. A missing score
                // then fails its check for # instead of reading past the end.
                row.resize(5);
                ASSERT_EQ(row[0].substr(0, 1), "#");
                // The report lines carry no contestant number to compare with, so this column is
                // checked only for being stored as a number.
                ASSERT_EQ(row[1].substr(0, 1), "#");
                ASSERT_EQ(row[4].substr(0, 1), "#");
                // A contestant without a team has an empty cell with no mark in front, and
                // substr(1) on an empty string would throw.
                const std::string team = row[3].empty() ? "" : row[3].substr(1);
                // The name is turned into Windows-1252 before the cut so that é takes one byte, as
                // in the report's 30-character field. Cutting the UTF-8 text at 30 bytes would
                // give a shorter name. Both sides are trimmed because a cut can end in a space.
                fromSheet.push_back(
                    row[0].substr(1) + "|" +
                    trimmedRight(utf8ToWindows1252(row[2].substr(1)).substr(0, 30)) + "|" +
                    trimmedRight(utf8ToWindows1252(team).substr(0, 30)) + "|" + row[4].substr(1));
            }
            // Comparing whole lists also catches a missing or extra contestant and a different
            // order.
            EXPECT_EQ(fromSheet, fromReport);
        }
        EXPECT_EQ(next, book.tables.size());
    }
}

// The table shows the rules together: a forbidden character becomes one underscore, apostrophes at
// the ends go, a name with nothing left becomes Sheet, and names differing only in case count as
// equal. A number added to a repeat must fit within 31 characters too: the long name is cut to 27,
// loses the space at its end, and with (2) comes to 30.
TEST(SheetNames, NamesASpreadsheetAccepts) {
    const struct {
        std::vector<std::string> wanted;
        std::vector<std::string> given;
    } cases[] = {
        {{"scores", "Beef"}, {"scores", "Beef"}},
        {{"a[b]:c*d?e/f\\g"}, {"a_b__c_d_e_f_g"}},
        {{"'quoted'", "''"}, {"quoted", "Sheet"}},
        {{"Market Steers and Breeding Heifers"}, {"Market Steers and Breeding Heif"}},
        {{"scores", "Scores", "SCORES"}, {"scores", "Scores (2)", "SCORES (3)"}},
        {{"Market Steers and Breeding Heifers", "Market Steers and Breeding Heifers"},
         {"Market Steers and Breeding Heif", "Market Steers and Breeding (2)"}},
        // Characters, not bytes, count; a cut never splits one.
        {{"\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9"
          "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9"
          "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9"
          "\xc3\xa9\xc3\xa9\xc3\xa9"},
         {"\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9"
          "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9"
          "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9"
          "\xc3\xa9"}},
        {{"tab\there"}, {"tab_here"}},
    };
    for (const auto& c : cases) {
        // A new SheetNames for each case, since it remembers the names it has given. Within a case
        // the order matters: Scores takes (2), so SCORES gets (3).
        SheetNames names;
        std::vector<std::string> given;
        for (const std::string& wanted : c.wanted)
            given.push_back(names.take(wanted));
        EXPECT_EQ(given, c.given);
    }
}

// How wide each text is drawn in a font file, in ems (text_width.py reads the font's tables).
std::vector<double> drawnWidths(const std::string& font, const std::vector<std::string>& texts) {
    TempDir dir;
    std::string lines;
    for (const std::string& text : texts)
        lines += text + "\n";
    // The texts reach the script through a file, so quotes or dollar signs in a name are not
    // interpreted by the shell. One text per line is what ties the widths to the texts.
    writeFileBytes(dir.file("texts"), lines);
    std::string out;
    EXPECT_EQ(testing::runCommand("python3 '" + std::string(SCORALIS_SOURCE_DIR) +
                                      "/tests/export/text_width.py' '" + font + "' < '" +
                                      dir.file("texts") + "'",
                                  out),
              0)
        << out;
    std::vector<double> widths;
    std::istringstream in(out);
    // Reading stops at the first word that is not a number, so an error message from the script
    // shows up as too few widths.
    for (double w; in >> w;)
        widths.push_back(w);
    EXPECT_EQ(widths.size(), texts.size());
    // After a mismatch has been reported, the list is still brought to the expected length, with
    // zeros for what is missing, so callers can index it by text.
    widths.resize(texts.size());
    return widths;
}

// A spreadsheet program without the workbook's font (Calibri 11, whose digit, the unit of a
// column's width, is 7 pixels) draws the text in a wider fallback such as DejaVu Sans at 11 points
// (14.67 pixels to the em), the header in bold: every header and cell still fits its column.
TEST(XlsxExport, ColumnsFitTheirTextInAWiderFallbackFont) {
    const std::string fonts = "/usr/share/fonts/truetype/dejavu/";
    if (!std::filesystem::exists(fonts + "DejaVuSans-Bold.ttf"))
        GTEST_SKIP() << "the DejaVu fonts are not installed";
    // Dividing by 72.0 keeps the fraction: 1056 / 72.0 is 14.67, where whole numbers would give 14
    // and make the text seem narrower than it is.
    constexpr double kDigitPixels = 7, kEmPixels = 11 * 96 / 72.0;
    for (uint32_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        TempDir dir;
        ASSERT_TRUE(exportXlsx(testing::randomContest(seed), dir.file("results.xlsx")).ok);
        const ReadExport book = readExport("xlsx", dir.file("results.xlsx"));
        ASSERT_TRUE(book.ok) << book.error;
        for (const ReadTable& sheet : book.tables) {
            ASSERT_FALSE(sheet.rows.empty());
            const std::vector<std::string>& header = sheet.rows[0];
            // Stops the test here if a column has no width, as the width is looked up by header
            // index below.
            ASSERT_EQ(sheet.widths.size(), header.size()) << sheet.name;
            // Texts are gathered first so that the script runs once per font and sheet, not once
            // per cell. cells and cellColumns run in step: cells[i] stands in column
            // cellColumns[i].
            std::vector<std::string> headers, cells;
            std::vector<size_t> cellColumns;
            for (const std::string& h : header)
                headers.push_back(h.substr(1));
            for (size_t r = 1; r < sheet.rows.size(); ++r)
                for (size_t c = 0; c < sheet.rows[r].size() && c < header.size(); ++c) {
                    // Drops the type mark. The min leaves an empty cell empty, where substr(1)
                    // would throw.
                    const std::string text =
                        sheet.rows[r][c].substr(std::min<size_t>(1, sheet.rows[r][c].size()));
                    // Text past 50 characters may be cut; a line break wraps the cell.
                    if (!text.empty() && characters(text) <= 50 &&
                        text.find('\\') == std::string::npos) {
                        cells.push_back(text);
                        cellColumns.push_back(c);
                    }
                }
            const std::vector<double> bold = drawnWidths(fonts + "DejaVuSans-Bold.ttf", headers);
            const std::vector<double> plain = drawnWidths(fonts + "DejaVuSans.ttf", cells);
            // The room inside a column: its width in digits, less the 5 pixels of its borders and
            // a few pixels so that the last letter does not touch the next column.
            auto room = [&](size_t c) { return sheet.widths[c] * kDigitPixels - 5 - 3; };
            // A column 12 digits wide has 12 * 7 - 8 = 76 pixels of room. A heading of 5 ems takes
            // 73.3 and fits; one of 5.2 ems takes 76.3 and fails.
            for (size_t c = 0; c < headers.size(); ++c)
                EXPECT_LE(bold[c] * kEmPixels, room(c)) << sheet.name << " " << headers[c];
            for (size_t i = 0; i < cells.size(); ++i)
                EXPECT_LE(plain[i] * kEmPixels, room(cellColumns[i]))
                    << sheet.name << " " << headers[cellColumns[i]] << " " << cells[i];
        }
    }
}

// Each case exports over an earlier workbook or into an empty folder, with a fault at one step of
// the save or with none. After a fault the folder must look as it did before.
TEST(XlsxExport, AFailedWriteKeepsTheEarlierWorkbookWhole) {
    const ContestDocument doc = testing::randomContest(5);
    const struct {
        const char* what;
        // No value means the save runs undisturbed and must succeed.
        std::optional<SaveStep> fault;
        bool earlier;
    } cases[] = {
        {"new workbook", std::nullopt, false},
        {"replacing", std::nullopt, true},
        {"folder refused", SaveStep::CreateTemporary, true},
        {"disk full", SaveStep::Write, true},
        {"disk full, new", SaveStep::Write, false},
        {"flush refused", SaveStep::Flush, true},
        {"rename refused", SaveStep::Rename, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::string file = dir.file("results.xlsx");
        std::string earlier;
        if (c.earlier) {
            // Made from another seed than doc, so its bytes can be told from those of the new
            // workbook, and written before the guard exists, so the fault cannot hit it.
            ASSERT_TRUE(exportXlsx(testing::randomContest(9), file).ok);
            earlier = readFileBytes(file);
        }
        ExportOutcome outcome;
        {
            // The guard's life ends with the inner block, so the fault covers this one export and
            // not the reading and checks after it. The optional lets cases without a fault go
            // without a guard.
            std::optional<FaultHookGuard> guard;
            if (c.fault)
                guard.emplace(*c.fault);
            outcome = exportXlsx(doc, file);
        }

        std::set<std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
            files.insert(entry.path().filename().string());
        // Nothing but the workbook itself, where there is one: no scratch files left over.
        const std::set<std::string> expected =
            c.earlier || !c.fault ? std::set<std::string>{"results.xlsx"} : std::set<std::string>{};
        EXPECT_EQ(files, expected);
        EXPECT_EQ(outcome.ok, !c.fault) << outcome.message;
        if (c.fault) {
            EXPECT_NE(outcome.message.find("nothing was changed"), std::string::npos)
                << outcome.message;
            if (c.earlier) {
                EXPECT_EQ(readFileBytes(file), earlier);
            }
        } else {
            // A workbook is a zip archive, and these four bytes are the signature of a zip's first
            // entry. The earlier workbook would have them too, so this shows a whole file and not
            // which contest it holds.
            EXPECT_EQ(readFileBytes(file).substr(0, 4), std::string("PK\x03\x04", 4));
            EXPECT_TRUE(readExport("xlsx", file).ok);
        }
    }
}

// The targets are a folder, a name in a folder that does not exist, a name below a plain file, a
// path ending in a slash and an empty path. Each must be refused with a message.
TEST(XlsxExport, TargetsThatAreNoFileAreRefused) {
    const ContestDocument doc = testing::randomContest(2);
    TempDir dir;
    std::filesystem::create_directory(dir.file("folder.xlsx"));
    writeFileBytes(dir.file("plain"), "x");
    const std::string targets[] = {dir.file("folder.xlsx"), dir.file("missing/results.xlsx"),
                                   dir.file("plain/results.xlsx"), dir.path() + "/", ""};
    for (const std::string& target : targets) {
        SCOPED_TRACE(target);
        const ExportOutcome outcome = exportXlsx(doc, target);
        EXPECT_FALSE(outcome.ok);
        EXPECT_FALSE(outcome.message.empty());
    }
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        files.insert(entry.path().filename().string());
    // Also shows that the export does not create the folder called missing to make room for its
    // file.
    EXPECT_EQ(files, (std::set<std::string>{"folder.xlsx", "plain"}));
    // The listing above does not look inside folder.xlsx, where a scratch file could otherwise go
    // unnoticed.
    EXPECT_TRUE(std::filesystem::is_empty(dir.file("folder.xlsx")));
}

}  // namespace
}  // namespace scoralis
