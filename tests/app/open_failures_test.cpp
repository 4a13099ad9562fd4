// F1 and the Open button of an export when no program takes the page or the files: the desktop's
// real opener runs, in an environment where it finds nothing, and the program says so.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include "app/export_results.h"
#include "app/help_manual.h"
#include "app/main_window.h"
#include "app/qt_file_chooser.h"
#include "app/qt_message_boxes.h"
#include "platform/menu_commands.h"
#include "support/fake_services.h"
#include "support/no_program_to_open.h"

namespace scoralis {
namespace {

const std::string kSample = std::string(SCORALIS_SOURCE_DIR) + "/examples/sample-contest.scl";

// Waits, with the events running, until a message has been shown or the deadline passes.
bool messageShown(int deadlineMs = 10000) {
    QElapsedTimer clock;
    clock.start();
    while (messageBoxHook().shown.empty() && clock.elapsed() < deadlineMs)
        QTest::qWait(20);
    return !messageBoxHook().shown.empty();
}

class OpenFailuresTest : public ::testing::Test {
  protected:
    void SetUp() override {
        messageBoxHook().arm();
        fileChooserHook().arm();
        exportResultsHook().arm();
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.openAtStart(kSample);
    }
    void TearDown() override {
        messageBoxHook() = {};
        fileChooserHook() = {};
        exportResultsHook() = {};
    }
    testing::TempDir dir;
    testing::TempDir empty;
    testing::NoProgramToOpen noProgram{empty.path()};
    MainWindow window;
};

TEST_F(OpenFailuresTest, HelpThatNoBrowserTakesSaysSo) {
    window.session().report.replace("report on display\n");
    QTest::keyClick(&window.view(), Qt::Key_F1);
    ASSERT_TRUE(messageShown()) << "F1 said nothing";
    EXPECT_EQ(messageBoxHook().shown[0].text,
              "Unable to spawn help.  Please select Scoralis Help from the start menu.");
    EXPECT_EQ(messageBoxHook().shown[0].caption, "Error");
    EXPECT_EQ(window.session().report.text(), "report on display\n");
}

TEST_F(OpenFailuresTest, AnExportThatNoProgramOpensSaysSo) {
    const std::string target = dir.file("csv");
    exportResultsHook().formats.push_back(ExportFormat::Csv);
    exportResultsHook().openAnswers.push_back(true);
    fileChooserHook().answers.push_back(target);
    window.runCommand(command::kExportResults);
    ASSERT_TRUE(messageShown()) << "Open said nothing";
    EXPECT_EQ(messageBoxHook().shown[0].text,
              "No program could be started to open " + target + ".");
    EXPECT_EQ(messageBoxHook().shown[0].caption, "Warning");
}

}  // namespace
}  // namespace scoralis
