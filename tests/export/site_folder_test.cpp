// Where the results site may be written, and what a failure on the way leaves: never a half site,
// never a lost earlier one, nothing stray beside the target.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "export/html_site.h"
#include "export/site_test_contest.h"
#include "file/atomic_file.h"
#include "support/fake_services.h"
#include "support/run_cli.h"

namespace scoralis {
namespace {

using testing::folderNames;
using testing::readFileBytes;
using testing::TempDir;
using testing::writeFileBytes;

using Names = std::vector<std::string>;

// Each row gets a fresh temporary folder: prepare sets up the disk, the parent's names are
// recorded, and the export runs against them. A row marked ok must produce pages; a refused one
// must name the target in its message and leave the parent's listing as it was.
TEST(SiteFolder, WhereTheSiteMayGo) {
    const ContestDocument doc = testing::siteTestContest();
    struct Case {
        const char* what;
        std::function<void(const std::string& target)> prepare;
        bool force;
        bool ok;
        const char* message;  // the start of the message when refused
    };
    const Case cases[] = {
        {"a new folder", [](const std::string&) {}, false, true, nullptr},
        {"an empty folder", [](const std::string& t) { ::mkdir(t.c_str(), 0777); }, false, true,
         nullptr},
        {"a folder with a file",
         [](const std::string& t) {
             ::mkdir(t.c_str(), 0777);
             writeFileBytes(t + "/notes.txt", "mine\n");
         },
         false, false, "The folder "},
        {"a folder with a file, forced",
         [](const std::string& t) {
             ::mkdir(t.c_str(), 0777);
             writeFileBytes(t + "/notes.txt", "mine\n");
         },
         true, false, "The folder "},
        {"a file", [](const std::string& t) { writeFileBytes(t, "x"); }, true, false, "\""},
        {"inside a file",
         [](const std::string& t) { writeFileBytes(t.substr(0, t.rfind('/')) + "/f", "x"); }, false,
         false, "The results site could not be written"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        std::string target = dir.file("site");
        if (std::string(c.what) == "inside a file")
            target = dir.file("f/site");
        c.prepare(target);
        // Taken after prepare, so a target that prepare made counts as already there. The listing
        // holds names in the parent and not what is inside the target, which is why notes.txt has
        // its own check below.
        const Names before = folderNames(dir.path());
        // The target goes in with a trailing slash, while the expected message has a single slash
        // before index.html, so the export must not double it.
        const ExportOutcome outcome = exportHtmlSite(doc, target + "/", c.force);
        EXPECT_EQ(outcome.ok, c.ok) << c.what << ": " << outcome.message;
        if (c.ok) {
            EXPECT_EQ(outcome.message, target + "/index.html") << c.what;
            EXPECT_TRUE(std::filesystem::exists(target + "/class-3.html")) << c.what;
        } else {
            // rfind with position 0 tests for a prefix: it gives 0 when the message starts with
            // the text and npos otherwise, without searching further on.
            EXPECT_EQ(outcome.message.rfind(c.message, 0), 0u) << c.what << ": " << outcome.message;
            EXPECT_NE(outcome.message.find(target), std::string::npos) << c.what;
            EXPECT_EQ(folderNames(dir.path()), before) << c.what << ": something left beside";
        }
        // This text picks out both folder rows holding notes.txt, the plain one and the forced
        // one, so force must not cost the user that file either.
        if (std::string(c.what).find("with a file") != std::string::npos) {
            EXPECT_EQ(readFileBytes(target + "/notes.txt"), "mine\n") << c.what;
        }
    }
}

// Three exports go to one folder: the first makes the site, the second is refused for want of
// force, and the third replaces it with a smaller contest.
TEST(SiteFolder, ForceReplacesAnEarlierSitesOwnPagesOnly) {
    const ContestDocument doc = testing::siteTestContest();
    TempDir dir;
    const std::string target = dir.file("site");
    ASSERT_TRUE(exportHtmlSite(doc, target, false).ok);
    // The name has the form of the site's own contestant pages, so an export that cleared old
    // pages by their names would delete this one and fail below.
    writeFileBytes(target + "/contestant-999.html", "from an earlier contest");
    const ExportOutcome again = exportHtmlSite(doc, target, false);
    EXPECT_FALSE(again.ok);
    EXPECT_TRUE(std::filesystem::exists(target + "/contestant-999.html"));

    ContestDocument changed = doc;
    // Without its last class the contest has no class-3.html any more, which gives the forced
    // export a stale page to remove.
    changed.classes.pop_back();
    ASSERT_TRUE(exportHtmlSite(changed, target, true).ok);
    // The page put there by someone else stays; the earlier site's page of a class no longer
    // there goes.
    EXPECT_EQ(readFileBytes(target + "/contestant-999.html"), "from an earlier contest");
    EXPECT_FALSE(std::filesystem::exists(target + "/class-3.html"));
    EXPECT_TRUE(std::filesystem::exists(target + "/class-2.html"));
    // The parent must hold the site and nothing else, so no working folder or set-aside copy may
    // outlive the replacement.
    EXPECT_EQ(folderNames(dir.path()), Names{"site"});
}

TEST(SiteFolder, AnUnwritablePlaceIsRefusedWithItsReason) {
    TempDir dir;
    std::string target;
    if (::geteuid() == 0) {
        // Permissions do not stop the superuser; a folder of the kernel's does.
        target = "/proc/scoralis-site";
    } else {
        ::mkdir(dir.file("locked").c_str(), 0555);
        target = dir.file("locked/site");
    }
    const ExportOutcome outcome = exportHtmlSite(testing::siteTestContest(), target, false);
    EXPECT_FALSE(outcome.ok);
    // The expected text stops right after the target, because the system's reason may differ
    // between the two places.
    EXPECT_EQ(outcome.message.rfind("The results site could not be written to \"" + target, 0), 0u)
        << outcome.message;
    EXPECT_FALSE(std::filesystem::exists(target));
}

// The hook receives nothing but the step, so the test hands it the step to fail and the running
// count through these globals. They must be set before the hook is installed.
SaveStep gStep;
int gCalls = 0;
int gFailAt = 0;  // the call of the step that fails, counting from 1
// The && counts calls of the chosen step alone, and the equality makes just one of them fail. With
// gFailAt 9, calls 1 to 8 pass, call 9 fails and a tenth would pass again.
bool failNth(SaveStep step) {
    return step == gStep && ++gCalls == gFailAt;
}

// The four failures run twice, first with no site at the target and then over an earlier one,
// which makes eight runs. Force is on throughout, so a refusal can come from the fault and not
// from the folder being in use.
TEST(SiteFolder, AFailureOnTheWayLeavesNoHalfSiteAndKeepsTheEarlierOne) {
    const ContestDocument doc = testing::siteTestContest();
    struct Case {
        SaveStep step;
        int failAt;
        const char* why;
    };
    // A write failing at call 9 comes after eight have gone through, so files already written must
    // be cleared away too. The third column is the system reason expected at the end of the
    // message.
    const Case cases[] = {
        {SaveStep::CreateTemporary, 1, "Permission denied"},
        {SaveStep::Write, 1, "No space left on device"},
        {SaveStep::Write, 9, "No space left on device"},
        {SaveStep::Rename, 1, "No space left on device"},
    };
    for (bool earlier : {false, true}) {
        for (const Case& c : cases) {
            TempDir dir;
            const std::string target = dir.file("site");
            ContestDocument old = doc;
            // With the same contest in both sites, the index comparison at the end could pass even
            // if the old page had been replaced.
            old.settings.contestName = "Earlier Contest";
            if (earlier) {
                // Made before the hook is installed, so its own saves neither fail nor count.
                ASSERT_TRUE(exportHtmlSite(old, target, false).ok);
            }
            const Names beforeInside = folderNames(target);
            const std::string oldIndex = earlier ? readFileBytes(target + "/index.html") : "";

            gStep = c.step;
            // A count left over from the case before would make the wrong call fail, or none.
            gCalls = 0;
            gFailAt = c.failAt;
            setSaveFaultHookForTesting(failNth);
            const ExportOutcome outcome = exportHtmlSite(doc, target, true);
            // Removed before any check runs, since a hook left in place would also reach the next
            // case's earlier site.
            setSaveFaultHookForTesting(nullptr);

            const std::string what = std::to_string(static_cast<int>(c.step)) + "/" +
                                     std::to_string(c.failAt) + (earlier ? " over a site" : "");
            EXPECT_FALSE(outcome.ok) << what;
            EXPECT_EQ(outcome.message,
                      "The results site could not be written to \"" + target + "\": " + c.why + ".")
                << what;
            // With no earlier site the parent must be empty, so not even an empty target folder
            // may remain.
            EXPECT_EQ(folderNames(dir.path()), earlier ? Names{"site"} : Names{}) << what;
            EXPECT_EQ(folderNames(target), beforeInside) << what;
            if (earlier) {
                EXPECT_EQ(readFileBytes(target + "/index.html"), oldIndex) << what;
            }
        }
    }
}

TEST(SiteFolder, ProgressCountsUpToEveryPage) {
    ContestDocument doc = testing::siteTestContest();
    // Enough contestants to report progress on the way.
    for (int32_t n = 200; n < 800; ++n)
        doc.contestants[n] = {n, "Extra " + std::to_string(n), 'A'};
    TempDir dir;
    std::vector<std::pair<long, long>> seen;
    ASSERT_TRUE(exportHtmlSite(doc, dir.file("site"), false, [&seen](long done, long total) {
                    seen.emplace_back(done, total);
                }).ok);
    // A single report could be just the final one; two or more show that progress is told on the
    // way.
    ASSERT_GE(seen.size(), 2u);
    // Every file but the export's own list of them.
    const long pages = static_cast<long>(folderNames(dir.file("site")).size()) - 1;
    // The total must be the same in every report. The count done may repeat but must not fall back
    // or pass the total, and the last report must reach it.
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].second, pages);
        EXPECT_LE(seen[i].first, pages);
        if (i > 0) {
            EXPECT_GE(seen[i].first, seen[i - 1].first);
        }
    }
    EXPECT_EQ(seen.back().first, pages);
}

// Through the batch tool: --force does not make a folder of other files a site's.
TEST(SiteFolder, TheBatchToolKeepsAFolderOfOtherFilesEvenWithForce) {
    TempDir dir;
    const std::string target = dir.file("mine");
    ::mkdir(target.c_str(), 0777);
    writeFileBytes(target + "/notes.txt", "mine\n");
    const std::string contest =
        std::string(SCORALIS_SOURCE_DIR) + "/tests/fixtures/contestant-score-cards/contest.scl";
    // The empty string is the run without force. The other starts with a space because it is
    // appended straight after the closing quote of the path.
    for (const char* force : {"", " --force"}) {
        const testing::CliRun run =
            testing::runCli("export html " + contest + " --out '" + target + "'" + force);
        // A refusal means exit code 1 with the reason on standard error, leaving standard output
        // empty for scripts that read it.
        EXPECT_EQ(run.code, 1) << force;
        EXPECT_EQ(run.out, "") << force;
        EXPECT_NE(run.err.find("The folder " + target), std::string::npos) << run.err;
        EXPECT_EQ(folderNames(target), Names{"notes.txt"}) << force;
        EXPECT_EQ(folderNames(dir.path()), Names{"mine"}) << force;
    }
}

}  // namespace
}  // namespace scoralis
