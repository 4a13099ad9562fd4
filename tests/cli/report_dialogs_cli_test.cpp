// The report dialogs played through the batch tool: what each leaves in its REPORT section is
// the report the batch tool writes for the same choices.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "support/fake_services.h"

namespace scoralis {
namespace {

// Plays scripted report dialogs through the batch tool and checks that each ends with the report
// the report command writes for the same choices. Each case runs the tool twice on one contest
// copy, first as a dialog fed by a script, then as a plain report, and compares the dialog's
// REPORT section with the whole output of the second run.
struct CliOutput {
    int code;
    std::string out;
};

// The script reaches the tool as standard input from a file; without one the input is empty.
// Standard error is dropped, so a failure shows only in the code and the output.
CliOutput runCli(const std::string& arguments, const std::string& script = {}) {
    testing::TempDir dir;
    testing::writeFileBytes(dir.file("script"), script);
    const std::string command =
        std::string(SCORALIS_CLI) + " " + arguments + " <" + dir.file("script") + " 2>/dev/null";
    FILE* pipe = ::popen(command.c_str(), "r");
    std::string out;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, pipe)) > 0)
        out.append(buf, n);
    const int status = ::pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

// Returns what follows the marker, whose length is 7. The text for a missing marker makes the
// comparison fail with a readable reason.
std::string reportSection(const std::string& out) {
    const size_t at = out.find("REPORT\n");
    return at == std::string::npos ? "(no report section)" : out.substr(at + 7);
}

TEST(ReportDialogsCli, EachDialogLeavesTheReportOfItsChoices) {
    struct Case {
        const char* dialog;
        const char* script;
        const char* report;  // the batch report with the same choices, and its options
    };
    // List rows in the scripts count from 0: toggling rows 2 and 4 picks classes 3 and 5. In the
    // reasons dialogs a row is not the class number less one, as row 2 there is class 9 and row 0
    // is class 2. Typing abc as the count gives the same report as 0.
    const Case cases[] = {
        {"custom-report", "select 1075 0\nclick 1057\nclick 1\n", "custom --category Beef --team"},
        {"custom-report", "type 1037 abc\ntoggle 1036 2\ntoggle 1036 4\nclick 1040\nclick 1\n",
         "custom --count 0 --classes 3,5 --kind reasons"},
        // Group C meets class 5 in round 3.
        {"round-verification", "select 1093 2\nselect 1095 4\nclick 1\n",
         "round-verification --round 3"},
        {"reasons-score-sheets", "select 1087 2\nclick 1\n", "reasons-score-sheet --class 9"},
        {"verify-reasons-scores", "click 1\nselect 1087 0\nclick 1\n",
         "verify-reasons-scores --class 2"},
        {"edit-reasons-order", "click 1\n", "reasons-order"},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case, so nothing a dialog saves can reach the next one or the
        // example file.
        testing::TempDir dir;
        const std::string contest = dir.file("contest.scl");
        testing::writeFileBytes(contest, testing::readFileBytes(std::string(SCORALIS_SOURCE_DIR) +
                                                                "/examples/sample-contest.scl"));
        const CliOutput dialog =
            runCli(std::string("dialog ") + c.dialog + " " + contest, c.script);
        EXPECT_EQ(dialog.code, 0) << c.dialog << "\n" << dialog.out;
        const std::string report(c.report);
        const size_t space = report.find(' ');
        const std::string name = report.substr(0, space);
        // Keeps the leading blank, so the options can be put straight after the contest path.
        const std::string options = space == std::string::npos ? "" : report.substr(space);
        const CliOutput expected = runCli("report " + name + " " + contest + options);
        ASSERT_EQ(expected.code, 0) << c.report;
        EXPECT_EQ(reportSection(dialog.out), expected.out) << c.dialog << " / " << c.report;
    }
}

}  // namespace
}  // namespace scoralis
