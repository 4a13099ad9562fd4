// Score > Import Scores From File... and File > Merge Station Files... in the desktop program,
// driven through the chooser and message box hooks; each preview is ended from a timer.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <cctype>
#include <cstring>
#include <functional>
#include <map>

#include "app/main_window.h"
#include "app/menu_table.h"
#include "app/qt_file_chooser.h"
#include "app/qt_message_boxes.h"
#include "app/station_commands.h"
#include "file/contest_reader.h"
#include "platform/session_file.h"
#include "support/fake_services.h"

namespace scoralis {
namespace {

using testing::readFileBytes;
using testing::writeFileBytes;

const std::string kSample = std::string(SCORALIS_SOURCE_DIR) + "/examples/sample-contest.scl";

// What the preview showed when the timer found it.
struct Seen {
    QString title, counts;
    int rows = -1;
    QString firstRow;
    bool applyEnabled = false;
    bool found = false;
};

// Triggers the menu item and, once the preview is open, reads it and lets `act` end it. A preview
// that never opens, or that `act` leaves open, fails after a few seconds instead of hanging.
Seen runPreview(MainWindow& window, int commandId, std::function<void(QDialog&)> act) {
    Seen seen;
    QTimer watcher;
    QElapsedTimer clock;
    clock.start();
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (clock.elapsed() > 5000) {
            watcher.stop();
            if (dialog)
                dialog->reject();
            ADD_FAILURE() << "the preview did not close in time";
            return;
        }
        if (!dialog || seen.found)
            return;
        seen.found = true;
        seen.title = dialog->windowTitle();
        seen.counts = dialog->findChild<QLabel*>("counts")->text();
        const QAbstractItemModel* rows = dialog->findChild<QTableView*>("problems")->model();
        seen.rows = rows->rowCount();
        if (seen.rows > 0)
            seen.firstRow =
                rows->index(0, 0).data().toString() + " | " + rows->index(0, 1).data().toString();
        seen.applyEnabled = dialog->findChild<QPushButton*>("apply")->isEnabled();
        act(*dialog);
        watcher.stop();
    });
    watcher.start(10);
    window.action(commandId)->trigger();
    watcher.stop();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    return seen;
}

void click(QDialog& dialog, const char* button) {
    QTest::mouseClick(dialog.findChild<QPushButton*>(button), Qt::LeftButton);
}

class StationCommandsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        messageBoxHook().arm();
        fileChooserHook().arm();
        writeFileBytes(contest, readFileBytes(kSample));
        ASSERT_TRUE(readContest(window.session(), contest));
    }
    void TearDown() override {
        messageBoxHook() = {};
        fileChooserHook() = {};
    }
    testing::TempDir dir;
    std::string contest = dir.file("contest.scl");
    MainWindow window;
};

TEST_F(StationCommandsTest, ImportRefusingARowOffersNoApplyAndCancelChangesNothing) {
    const std::string csv = dir.file("scans.csv");
    writeFileBytes(csv, "contestant,class,placing\n101,1,C\n999,1,A\n");
    fileChooserHook().answers = {csv};
    const std::string before = readFileBytes(contest);
    const Seen seen = runPreview(window, command::kImportScores, [](QDialog& d) {
        click(d, "apply");  // disabled: the click does nothing
        QTest::keyClick(&d, Qt::Key_Return);
        if (d.isVisible())
            click(d, "cancel");
    });
    EXPECT_TRUE(seen.found);
    EXPECT_EQ(seen.title, "Import Scores From File");
    EXPECT_EQ(seen.counts,
              "scans.csv: 2 rows read, 0 scores added, 0 changed, 1 already equal, "
              "1 rows refused: nothing stored");
    EXPECT_EQ(seen.rows, 1);
    EXPECT_EQ(seen.firstRow, "3 | contestant 999 does not exist");
    EXPECT_FALSE(seen.applyEnabled);
    EXPECT_EQ(readFileBytes(contest), before);
    EXPECT_TRUE(messageBoxHook().shown.empty());
}

TEST_F(StationCommandsTest, ImportReplacingOnRequestStoresSavesAndTells) {
    const std::string scans = std::string(SCORALIS_SOURCE_DIR) + "/examples/sample-scans.csv";
    fileChooserHook().answers = {scans};
    const Seen seen = runPreview(window, command::kImportScores, [](QDialog& d) {
        d.findChild<QComboBox*>("choice")->setCurrentIndex(1);  // replace entered scores
        click(d, "apply");
    });
    EXPECT_EQ(seen.rows, 2);
    EXPECT_FALSE(seen.applyEnabled);  // before the choice
    ASSERT_EQ(messageBoxHook().shown.size(), 1u);
    EXPECT_EQ(messageBoxHook().shown[0].text,
              "42 rows read, 0 scores added, 2 changed, 61 already equal");
    ContestDocument saved;
    ASSERT_FALSE(parseContest(readFileBytes(contest), saved));
    EXPECT_EQ(scoreOf(saved, 106, 0).placingLetter, 'B');
    EXPECT_EQ(scoreOf(saved, 111, 1).reasonsScore, 40);
}

TEST_F(StationCommandsTest, MergeWithAConflictNeedsAPreferredFile) {
    // Two stations: one corrects a placing of the base, the other keeps it.
    std::string bytes = readFileBytes(kSample);
    const std::string one = dir.file("station1.scl"), two = dir.file("station2.scl");
    writeFileBytes(two, bytes);
    const std::string line = "\r\n106\t0\tD\t46\t";
    const size_t at = bytes.find(line);
    ASSERT_NE(at, std::string::npos);
    bytes.replace(at, line.size(), "\r\n106\t0\tB\t42\t");
    writeFileBytes(one, bytes);
    const std::string before = readFileBytes(contest);

    fileChooserHook().answers = {one + "\n" + two};
    const Seen refused = runPreview(window, command::kMergeStations, [](QDialog& d) {
        click(d, "apply");
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    EXPECT_EQ(refused.title, "Merge Station Files");
    EXPECT_FALSE(refused.applyEnabled);
    EXPECT_EQ(refused.rows, 1);
    EXPECT_EQ(refused.firstRow.toStdString(),
              "106 Yara Weber, class 1 placing | this contest D, " + one + " B, " + two + " D");
    EXPECT_EQ(readFileBytes(contest), before);

    fileChooserHook().answers = {one + "\n" + two};
    runPreview(window, command::kMergeStations, [](QDialog& d) {
        d.findChild<QComboBox*>("choice")->setCurrentIndex(2);  // station 1
        click(d, "apply");
    });
    ContestDocument saved;
    ASSERT_FALSE(parseContest(readFileBytes(contest), saved));
    EXPECT_EQ(scoreOf(saved, 106, 0).placingLetter, 'B');
    EXPECT_EQ(scoreOf(saved, 106, 0).placingScore, 42);
    ASSERT_EQ(messageBoxHook().shown.size(), 1u);
    EXPECT_TRUE(messageBoxHook().shown[0].text.starts_with(
        "2 stations merged, 0 scores added, 1 changed, "))
        << messageBoxHook().shown[0].text;
}

TEST_F(StationCommandsTest, AStationWithAnotherSetupIsListedAndNothingMerges) {
    std::string bytes = readFileBytes(kSample);
    const std::string station = dir.file("station.scl");
    const size_t at = bytes.find("Bulls\tNo\tYes\tG");
    ASSERT_NE(at, std::string::npos);
    bytes.replace(at, 14, "Bulls\tNo\tYes\tH");
    writeFileBytes(station, bytes);
    fileChooserHook().answers = {station};
    const Seen seen = runPreview(window, command::kMergeStations, [](QDialog& d) {
        d.findChild<QComboBox*>("choice")->setCurrentIndex(1);
        click(d, "apply");
        if (d.isVisible())
            click(d, "cancel");
    });
    EXPECT_FALSE(seen.applyEnabled);
    EXPECT_EQ(seen.firstRow.toStdString(),
              station + " | class 3 official placing is H, base has G");
    EXPECT_TRUE(messageBoxHook().shown.empty());
}

TEST_F(StationCommandsTest, CancellingTheChooserOpensNothing) {
    for (int id : {command::kImportScores, command::kMergeStations}) {
        fileChooserHook().answers = {std::nullopt};
        const Seen seen = runPreview(window, id, [](QDialog& d) { d.reject(); });
        EXPECT_FALSE(seen.found) << id;
    }
}

// A mnemonic shared by two items of a menu only moves between them: the new items must not take
// the key of an item that used to open at once.
TEST(StationMenuItems, TakeNoMnemonicOfAnotherItem) {
    auto keyOf = [](const char* text) {
        const char* amp = std::strchr(text, '&');
        return amp && amp[1] ? std::tolower(static_cast<unsigned char>(amp[1])) : 0;
    };
    int checked = 0;
    for (const Menu& menu : menuTable())
        for (const MenuItem& item : menu.items) {
            if (item.id != command::kImportScores && item.id != command::kMergeStations)
                continue;
            ++checked;
            for (const MenuItem& other : menu.items) {
                if (other.text && other.id != item.id) {
                    EXPECT_NE(keyOf(other.text), keyOf(item.text))
                        << item.text << ", " << other.text;
                }
            }
        }
    EXPECT_EQ(checked, 2);
}

}  // namespace
}  // namespace scoralis
