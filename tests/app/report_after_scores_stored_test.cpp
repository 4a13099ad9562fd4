// A report on screen never outlives the scores it was made from: once Import Scores From File or
// Merge Station Files stores scores, the stale report leaves the window (and so the printer), as
// after the score-entry dialogs. Driven through the real preview dialog.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include "app/main_window.h"
#include "app/qt_file_chooser.h"
#include "app/qt_message_boxes.h"
#include "app/station_commands.h"
#include "file/contest_reader.h"
#include "platform/menu_commands.h"
#include "support/fake_services.h"
#include "support/modal_steps.h"

namespace scoralis {
namespace {

using testing::ModalSteps;
using testing::readFileBytes;
using testing::writeFileBytes;

const std::string kSample = std::string(SCORALIS_SOURCE_DIR) + "/examples/sample-contest.scl";
const char* const kWelcome = "Welcome to Scoralis!\n";

class ReportAfterScoresStored : public ::testing::Test {
  protected:
    void SetUp() override {
        messageBoxHook().arm();  // the summary after Apply
        fileChooserHook().arm();
        writeFileBytes(contest, readFileBytes(kSample));
        window.show();
        window.openAtStart(contest);
        window.runCommand(command::kHighTeamOverall);
        teamReport = window.session().report.text();
        ASSERT_NE(teamReport, kWelcome);
    }
    void TearDown() override {
        messageBoxHook() = {};
        fileChooserHook() = {};
    }
    // The preview: `choice` chosen in its drop-down, then Apply or Cancel clicked.
    void preview(int command, int choice, const char* button) {
        ModalSteps steps({[choice, button](QWidget& dialog) {
            dialog.findChild<QComboBox*>("choice")->setCurrentIndex(choice);
            QTest::mouseClick(dialog.findChild<QPushButton*>(button), Qt::LeftButton);
        }});
        window.action(command)->trigger();
    }
    testing::TempDir dir;
    std::string contest = dir.file("contest.scl");
    std::string teamReport;
    MainWindow window;
};

TEST_F(ReportAfterScoresStored, ImportedScoresTakeTheOldReportOffTheScreen) {
    const std::string scans = std::string(SCORALIS_SOURCE_DIR) + "/examples/sample-scans.csv";
    fileChooserHook().answers = {scans};
    preview(command::kImportScores, 1, "cancel");
    EXPECT_EQ(window.session().report.text(), teamReport);  // nothing stored: left as it was

    fileChooserHook().answers = {scans};
    preview(command::kImportScores, 1, "apply");  // replace the entered scores
    ASSERT_EQ(messageBoxHook().shown.size(), 1u);
    EXPECT_EQ(window.session().report.text(), kWelcome);
    EXPECT_EQ(window.view().metrics().lineCount(), 1);
    // Asked again, the report holds the imported scores.
    window.runCommand(command::kHighTeamOverall);
    EXPECT_NE(window.session().report.text(), teamReport);
}

TEST_F(ReportAfterScoresStored, MergedScoresTakeTheOldReportOffTheScreen) {
    std::string bytes = readFileBytes(kSample);
    const std::string line = "\r\n106\t0\tD\t46\t";
    const size_t at = bytes.find(line);
    ASSERT_NE(at, std::string::npos);
    bytes.replace(at, line.size(), "\r\n106\t0\tB\t42\t");
    const std::string station = dir.file("station.scl");
    writeFileBytes(station, bytes);
    fileChooserHook().answers = {station};
    preview(command::kMergeStations, 2, "apply");  // the station preferred over this contest
    ASSERT_EQ(messageBoxHook().shown.size(), 1u);
    EXPECT_EQ(window.session().report.text(), kWelcome);
    ContestDocument saved;
    ASSERT_FALSE(parseContest(readFileBytes(contest), saved));
    EXPECT_EQ(scoreOf(saved, 106, 0).placingLetter, 'B');
}

}  // namespace
}  // namespace scoralis
