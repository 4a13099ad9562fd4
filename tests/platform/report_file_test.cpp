// Save Report To File: chooser settings, CR LF bytes, cancel and failure.
#include "platform/report_file.h"

#include <gtest/gtest.h>

#include "support/fake_services.h"

namespace scoralis {
namespace {

// Only the line feeds change: "x\ny" becomes "x\r\ny", and a last line without a line feed gains
// none. Tabs, "~" and bytes above 0x7F pass through as they are; in the last row four bytes become
// five.
TEST(ReportFile, BytesEndEveryLineWithCrLf) {
    const struct {
        std::string report;
        std::string bytes;
    } cases[] = {
        {"Welcome to Scoralis!\n", "Welcome to Scoralis!\r\n"},
        {"", ""},
        {"a\n\nb\tc~\n", "a\r\n\r\nb\tc~\r\n"},
        {"tail without feed", "tail without feed"},
        {"x\ny", "x\r\ny"},
        {std::string("\xe9t\xe9\n", 4), std::string("\xe9t\xe9\r\n", 5)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(reportFileBytes(c.report), c.bytes) << c.report;
}

TEST(ReportFile, ChooserAsksForATextFileWithoutAnOverwritePrompt) {
    const FileChooserRequest request = reportFileChooserRequest();
    // Stops the test here if the count differs, since the lines below index both filters.
    ASSERT_EQ(request.filters.size(), 2u);
    EXPECT_EQ(request.filters[0].label, "Text");
    EXPECT_EQ(request.filters[0].pattern, "*.txt");
    EXPECT_EQ(request.filters[1].label, "All");
    EXPECT_EQ(request.filters[1].pattern, "*.*");
    EXPECT_EQ(request.defaultExtension, "txt");
    EXPECT_EQ(request.maxPathLength, 500u);
    EXPECT_FALSE(request.overwritePrompt);
}

// The old file is longer than the 22 bytes that replace it, so a write that failed to truncate
// would leave its tail behind and fail the comparison. The report in memory must keep its plain
// line feeds, as the conversion is for the file only.
TEST(ReportFile, SavesTheReportReplacingAnOldFile) {
    testing::TempDir dir;
    testing::FakeSession fake;
    const std::string path = dir.file("report.txt");
    testing::writeFileBytes(path, "old contents that are longer than the new ones\r\n");
    fake.report.setWelcome();
    fake.files.answers.push_back(path);
    EXPECT_TRUE(saveReportToFile(fake.session));
    EXPECT_EQ(testing::readFileBytes(path), "Welcome to Scoralis!\r\n");
    EXPECT_TRUE(fake.messages.shown.empty());
    EXPECT_EQ(fake.report.text(), "Welcome to Scoralis!\n");
}

// Both cases return false, so only the message tells a cancel from a failure.
TEST(ReportFile, CancelWritesNothingAndAFailureIsShown) {
    testing::FakeSession fake;
    fake.report.replace("report\n");
    EXPECT_FALSE(saveReportToFile(fake.session));  // no answer queued: cancel
    EXPECT_EQ(fake.files.saveRequests.size(), 1u);
    EXPECT_TRUE(fake.messages.shown.empty());

    testing::TempDir dir;
    // The folder is never created, so the file cannot be opened for writing.
    fake.files.answers.push_back(dir.file("no-such-folder/report.txt"));
    EXPECT_FALSE(saveReportToFile(fake.session));
    // The cancel above showed nothing, so this single message belongs to the failed save.
    ASSERT_EQ(fake.messages.shown.size(), 1u);
    EXPECT_EQ(fake.messages.shown[0].text, kReportSaveErrorText);
    EXPECT_EQ(fake.messages.shown[0].caption, "File Save Error");
}

}  // namespace
}  // namespace scoralis
