// An export touches only what it wrote: the batch tool's refusals leave the target byte for byte
// as it was, and a forced export over an earlier one leaves the user's own files in place.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "export/site_test_contest.h"
#include "support/fake_services.h"
#include "support/run_cli.h"

namespace scoralis {
namespace {

using testing::readFileBytes;
using testing::runCli;
using testing::TempDir;
using testing::writeFileBytes;

const std::string kContest =
    std::string(SCORALIS_SOURCE_DIR) + "/tests/fixtures/contestant-score-cards/contest.scl";

TEST(ExportOwnership, AWorkbookReplacesOnlyAWorkbookOfOurs) {
    TempDir dir;
    const std::string contest = dir.file("contest.scl");
    std::filesystem::copy_file(kContest, contest);
    writeFileBytes(dir.file("notes.txt"), "my notes\n");
    ASSERT_EQ(::symlink(contest.c_str(), dir.file("link.xlsx").c_str()), 0);
    const struct {
        const char* what;
        std::string target;
        std::string guarded;  // the file that must stay as it was
    } cases[] = {
        {"the contest itself", contest, contest},
        {"a link to the contest", dir.file("link.xlsx"), contest},
        {"any other file", dir.file("notes.txt"), dir.file("notes.txt")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string before = readFileBytes(c.guarded);
        const testing::CliRun run =
            runCli("export xlsx " + contest + " --out '" + c.target + "' --force");
        EXPECT_EQ(run.code, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err,
                  c.target + " is not a workbook written by this program; it is not replaced.\n");
        EXPECT_EQ(readFileBytes(c.guarded), before);
    }
    // A workbook of ours is replaced; once another program has saved it, it is theirs.
    const std::string book = dir.file("results.xlsx");
    ASSERT_EQ(runCli("export xlsx " + contest + " --out " + book).code, 0);
    EXPECT_EQ(runCli("export xlsx " + contest + " --out " + book + " --force").code, 0);
    std::string edited = readFileBytes(book);
    edited.back() = edited.back() == '0' ? '1' : '0';
    writeFileBytes(book, edited);
    EXPECT_EQ(runCli("export xlsx " + contest + " --out " + book + " --force").code, 1);
    EXPECT_EQ(readFileBytes(book), edited);
}

TEST(ExportOwnership, AForcedExportLeavesTheUsersFilesInPlace) {
    for (const char* format : {"html", "csv"}) {
        SCOPED_TRACE(format);
        TempDir dir;
        const std::string target = dir.file("out");
        const std::string command =
            std::string("export ") + format + " " + kContest + " --out " + target;
        ASSERT_EQ(runCli(command).code, 0);
        std::filesystem::create_directory(target + "/photos");
        writeFileBytes(target + "/photos/winner.jpg", "a photo");
        writeFileBytes(target + "/my-notes.txt", "notes");
        writeFileBytes(target + "/budget-2026.csv", "budget");
        const testing::CliRun run = runCli(command + " --force");
        EXPECT_EQ(run.code, 0) << run.err;
        EXPECT_EQ(readFileBytes(target + "/photos/winner.jpg"), "a photo");
        EXPECT_EQ(readFileBytes(target + "/my-notes.txt"), "notes");
        EXPECT_EQ(readFileBytes(target + "/budget-2026.csv"), "budget");
        // Nothing working left beside it.
        EXPECT_EQ(testing::folderNames(dir.path()), std::vector<std::string>{"out"});
    }
}

TEST(ExportOwnership, ALookAlikeGivesNoRightToAFolder) {
    TempDir dir;
    const std::string target = dir.file("site");
    std::filesystem::create_directory(target);
    const std::string lookAlike =
        "<html><head><meta name=\"generator\" content=\"Scoralis\"></head></html>";
    writeFileBytes(target + "/index.html", lookAlike);
    writeFileBytes(target + "/thesis.odt", "years of work");
    // A manifest of another's making, naming a file with other bytes than it holds.
    writeFileBytes(target + "/.scoralis-export",
                   "scoralis export 1\n" + std::string(64, '0') + " thesis.odt\n");
    // It owns nothing: the site, whose index.html would go over the look-alike, is refused;
    // the CSV files, bearing other names, are put beside the files there.
    for (const auto& [format, code] : {std::pair{"html", 1}, std::pair{"csv", 0}}) {
        const testing::CliRun run = runCli(std::string("export ") + format + " " + kContest +
                                           " --out " + target + " --force");
        EXPECT_EQ(run.code, code) << format << ": " << run.err;
        EXPECT_EQ(readFileBytes(target + "/index.html"), lookAlike);
        EXPECT_EQ(readFileBytes(target + "/thesis.odt"), "years of work");
    }
    std::filesystem::remove(target + "/.scoralis-export");
    const testing::CliRun run =
        runCli("export html " + kContest + " --out " + target + " --force");
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(run.err,
              "The folder " + target +
                  " holds files that are not from an export; it is not replaced.\n");
    EXPECT_EQ(readFileBytes(target + "/index.html"), lookAlike);
}

}  // namespace
}  // namespace scoralis
