// scoralis-cli export: exit codes, messages and what lands on disk.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/fake_services.h"
#include "support/run_cli.h"

namespace scoralis {
namespace {

using testing::CliRun;
using testing::readFileBytes;
using testing::runCli;
using testing::TempDir;
using testing::writeFileBytes;

const std::string kSample = std::string(SCORALIS_SOURCE_DIR) + "/examples/sample-contest.scl";

TEST(ExportCli, WrongUsageExitsTwoAndWritesNothing) {
    TempDir dir;
    const std::string out = dir.file("out");
    // The calls go from a bare command through a missing format, contest or target to an unknown
    // format, a misspelt flag and a surplus argument; the last puts the contest where the format
    // belongs. All must end in the same usage message and in exit code 2, which sets them apart
    // from the 1 of an export that was understood but failed.
    const std::string cases[] = {
        "export",
        "export csv",
        "export csv " + kSample,
        "export csv " + kSample + " --out",
        "export pdf " + kSample + " --out " + out,
        "export csv " + kSample + " --out " + out + " --forse",
        "export csv " + kSample + " extra --out " + out,
        "export " + kSample + " --out " + out,
    };
    for (const std::string& arguments : cases) {
        SCOPED_TRACE(arguments);
        const CliRun run = runCli(arguments);
        EXPECT_EQ(run.code, 2);
        // With position 0, rfind looks only at the very start of the text, so a result of 0 means
        // the message begins with this line; more may follow it.
        EXPECT_EQ(
            run.err.rfind("usage: scoralis-cli export html|csv|xlsx CONTEST.scl --out TARGET", 0),
            0u)
            << run.err;
        // The target named in the later cases lies in this folder, so an empty folder shows that
        // neither a target nor a leftover stayed behind.
        EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
    }
}

TEST(ExportCli, ExistingTargetsNeedForce) {
    const struct {
        const char* format;
        const char* target;
        const char* firstFile;  // a file the export writes
        const char* printed;    // what the tool names as written, after the target
    } cases[] = {
        {"csv", "results", "results/scores.csv", ""},
        {"xlsx", "results.xlsx", "results.xlsx", ""},
        {"html", "site", "site/index.html", "/index.html"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        TempDir dir;
        const std::string target = dir.file(c.target);
        const std::string base =
            std::string("export ") + c.format + " " + kSample + " --out '" + target + "'";
        CliRun run = runCli(base);
        EXPECT_EQ(run.code, 0) << run.err;
        // For html the path printed is the start page inside the target, ending in
        // site/index.html; csv and xlsx print the target as it was given.
        EXPECT_EQ(run.out, target + c.printed + ": written\n");
        const std::string first = readFileBytes(dir.file(c.firstFile));
        EXPECT_FALSE(first.empty());

        // The same command now meets its own output. It must stop with 1, as the arguments
        // themselves are fine, and name the flag that lets it through.
        run = runCli(base);
        EXPECT_EQ(run.code, 1);
        EXPECT_NE(run.err.find("--force"), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");

        run = runCli(base + " --force");
        EXPECT_EQ(run.code, 0) << run.err;
        EXPECT_FALSE(readFileBytes(dir.file(c.firstFile)).empty());
    }
}

TEST(ExportCli, AContestThatCanNotBeReadExitsOne) {
    TempDir dir;
    writeFileBytes(dir.file("broken.scl"), "not a contest\r\n");
    const std::string contests[] = {dir.file("missing.scl"), dir.file("broken.scl")};
    for (const std::string& contest : contests) {
        for (const char* format : {"csv", "xlsx", "html"}) {
            SCOPED_TRACE(contest + " " + format);
            // All six runs, two contests by three formats, share one target name, so it has to be
            // absent after each: a target left by one run would give the next a second reason to
            // fail.
            const CliRun run = runCli(std::string("export ") + format + " '" + contest +
                                      "' --out '" + dir.file("out") + "'");
            EXPECT_EQ(run.code, 1);
            EXPECT_FALSE(run.err.empty());
            EXPECT_FALSE(std::filesystem::exists(dir.file("out")));
        }
    }
}

TEST(ExportCli, HelpListsTheCommandAndItsOptions) {
    CliRun run = runCli("--help");
    EXPECT_EQ(run.code, 0);
    EXPECT_NE(run.out.find("export"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("a site (html), CSV files (csv) or a workbook (xlsx)"),
              std::string::npos)
        << run.out;
    run = runCli("export --help");
    EXPECT_EQ(run.code, 0);
    for (const char* part : {"FORMAT", "CONTEST", "--out", "--force"})
        EXPECT_NE(run.out.find(part), std::string::npos) << part << "\n" << run.out;
}

}  // namespace
}  // namespace scoralis
