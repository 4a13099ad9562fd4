// Score > Import Scores From File... and File > Merge Station Files... in the desktop program,
// driven through the chooser and message box hooks; each preview is ended from a timer.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QPointer>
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

// Read but never written: SetUp copies these bytes into the temporary folder, so whatever a test
// stores lands in the copy.
const std::string kSample = std::string(SCORALIS_SOURCE_DIR) + "/examples/sample-contest.scl";

// What the preview showed when the timer found it, and again after `act` (a changed choice
// shows another preview).
struct Seen {
    // The After values stay empty when `act` has closed the preview, so a test that reads them
    // must leave the preview open until `act` returns.
    QString title, counts, countsAfter;
    std::vector<std::string> rows, rowsAfter;  // each row's cells joined by " | "
    bool applyEnabled = false, applyEnabledAfter = false;
    // Also serves runPreview as its latch: once set, later ticks no longer read the preview or
    // call `act`. It stays false when no preview came up.
    bool found = false;
};

// Reads the cells as the table would display them. Empty cells are kept, so "", "station1.scl",
// "", "B" joins to " | station1.scl |  | B" and the column of each value can still be told.
std::vector<std::string> rowsOf(QDialog& dialog) {
    std::vector<std::string> rows;
    // The table is found by object name and used without a check; the caller must already know
    // that the dialog has a "problems" table, as runPreview does.
    const QAbstractItemModel* model = dialog.findChild<QTableView*>("problems")->model();
    for (int r = 0; r < model->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < model->columnCount(); ++c)
            cells << model->index(r, c).data().toString();
        rows.push_back(cells.join(" | ").toStdString());
    }
    return rows;
}

// Triggers the menu item and, once the preview is open, reads it and lets `act` end it. Whatever
// modal window is still open at the deadline (the preview left open by `act`, a message box, a
// chooser) is closed and the test fails, so a dialog that never closes fails in seconds.
Seen runPreview(MainWindow& window, int commandId, std::function<void(QDialog&)> act,
                int deadlineMs = 5000) {
    Seen seen;
    // The values are collected while the menu item's trigger() is still running, so the reading
    // has to come from a timer that fires inside the dialog's own event loop.
    QTimer watcher;
    QElapsedTimer clock;
    clock.start();
    // Keeps the failure to one report although the watch ticks every 10 ms and may need several
    // ticks to close windows stacked on each other.
    bool late = false;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // Tested before anything else, so the deadline also holds after the preview has been read
        // and `act` has run. One modal window is closed per tick; the one beneath it becomes
        // active and goes on the next.
        if (clock.elapsed() > deadlineMs) {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                if (!late)
                    ADD_FAILURE() << "the preview did not close in time: "
                                  << modal->windowTitle().toStdString();
                late = true;
                if (auto* open = qobject_cast<QDialog*>(modal))
                    open->reject();
                else
                    modal->close();
            }
            return;
        }
        // A chooser or message box is a modal dialog too, but has no "problems" table; it is left
        // alone until the deadline.
        if (!dialog || seen.found || !dialog->findChild<QTableView*>("problems"))
            return;
        // Set before `act` is queued, so the next tick cannot queue it a second time.
        seen.found = true;
        seen.title = dialog->windowTitle();
        seen.counts = dialog->findChild<QLabel*>("counts")->text();
        seen.rows = rowsOf(*dialog);
        seen.applyEnabled = dialog->findChild<QPushButton*>("apply")->isEnabled();
        // Acted on from a call of its own: a dialog that `act` opens must not stop this watch.
        QPointer<QDialog> open(dialog);
        // The dialog is the timer's context, so the call is dropped if the dialog is destroyed
        // first. The references to `seen` and `act` hold because runPreview is still inside
        // trigger() at that point.
        QTimer::singleShot(0, dialog, [&seen, &act, open] {
            act(*open);
            // `act` may have closed or even destroyed the dialog. The QPointer is null in the
            // second case, and in both the After values keep their defaults.
            if (open && open->isVisible()) {
                seen.countsAfter = open->findChild<QLabel*>("counts")->text();
                seen.rowsAfter = rowsOf(*open);
                seen.applyEnabledAfter = open->findChild<QPushButton*>("apply")->isEnabled();
            }
        });
    });
    // Must start before the trigger, which does not return while the preview is open.
    watcher.start(10);
    window.action(commandId)->trigger();
    watcher.stop();
    // A window left open here would be taken for the next preview by a test that calls runPreview
    // twice.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    return seen;
}

// Sends a real mouse click to the button with this object name rather than calling its slot, so a
// disabled button stays without effect as it would for a user.
void click(QDialog& dialog, const char* button) {
    QTest::mouseClick(dialog.findChild<QPushButton*>(button), Qt::LeftButton);
}

class StationCommandsTest : public ::testing::Test {
  protected:
    // Each test starts from a fresh copy of the sample, already loaded in the window's session.
    // The copy is written first because readContest reads it back; if that fails, the test body is
    // not run.
    void SetUp() override {
        messageBoxHook().arm();
        fileChooserHook().arm();
        writeFileBytes(contest, readFileBytes(kSample));
        ASSERT_TRUE(readContest(window.session(), contest));
    }
    // The hooks outlive the test, so answers not used and boxes recorded would otherwise carry
    // over into the next one.
    void TearDown() override {
        messageBoxHook() = {};
        fileChooserHook() = {};
    }
    // The order of the members matters: `contest` is built from `dir`, and `window`, declared
    // last, is destroyed first, while the folder's object still exists.
    testing::TempDir dir;
    std::string contest = dir.file("contest.scl");
    MainWindow window;
};

TEST_F(StationCommandsTest, ImportRefusingARowOffersNoApplyAndCancelChangesNothing) {
    const std::string csv = dir.file("scans.csv");
    // The row for 101 is acceptable and the one for 999 is not, which shows that one refused row
    // holds back the whole file.
    writeFileBytes(csv, "contestant,class,placing\n101,1,C\n999,1,A\n");
    fileChooserHook().answers = {csv};
    const std::string before = readFileBytes(contest);
    const Seen seen = runPreview(window, command::kImportScores, [](QDialog& d) {
        click(d, "apply");  // disabled: the click does nothing
        // Return is a second way to set off a dialog's default button. It may also close the
        // dialog, hence the visibility check before Cancel is clicked.
        QTest::keyClick(&d, Qt::Key_Return);
        if (d.isVisible())
            click(d, "cancel");
    });
    EXPECT_TRUE(seen.found);
    EXPECT_EQ(seen.title, "Import Scores From File");
    EXPECT_EQ(seen.counts, "scans.csv: 2 rows read, 1 row refused: nothing can be stored.");
    // Rows are numbered by their line in the file, header included: the header is 1, contestant
    // 101 is 2 and 999 is 3, while the count above speaks of 2 data rows.
    EXPECT_EQ(seen.rows, std::vector<std::string>{"3 | refused | contestant 999 does not exist"});
    EXPECT_FALSE(seen.applyEnabled);
    EXPECT_EQ(readFileBytes(contest), before);
    // An import that goes through ends with a message box, so an empty list shows that none of the
    // three inputs started one.
    EXPECT_TRUE(messageBoxHook().shown.empty());
}

TEST_F(StationCommandsTest, ImportReplacingOnRequestShowsTheChangesStoresSavesAndTells) {
    const std::string scans = std::string(SCORALIS_SOURCE_DIR) + "/examples/sample-scans.csv";
    fileChooserHook().answers = {scans};
    const Seen seen = runPreview(window, command::kImportScores, [](QDialog& d) {
        // Changing the index makes the dialog compute its preview again under the new choice,
        // within this call.
        d.findChild<QComboBox*>("choice")->setCurrentIndex(1);  // replace entered scores
        // Put off until `act` has returned: runPreview reads the After values straight afterwards,
        // and a click made here would close the dialog before they could be read.
        QTimer::singleShot(0, &d, [&d] { click(d, "apply"); });
    });
    // Kept: the two corrections are refused, in the desktop's words and not the batch tool's.
    EXPECT_EQ(seen.counts,
              "sample-scans.csv: 42 rows read, 2 rows refused: nothing can be stored.");
    // Fatal, because the next line indexes into the rows.
    ASSERT_EQ(seen.rows.size(), 2u);
    EXPECT_EQ(seen.rows[0], "3 | refused | contestant 106 class 1 placing is D, the file has B");
    for (const std::string& row : seen.rows)
        EXPECT_EQ(row.find("--"), std::string::npos) << row;
    EXPECT_FALSE(seen.applyEnabled);
    // Replaced: what Apply would do, before it does it.
    EXPECT_EQ(seen.countsAfter,
              "sample-scans.csv: 42 rows read: 0 scores would be added, 2 would be changed, 61 "
              "are already equal.");
    // Values are counted apart from rows: 0 + 2 + 61 makes 63 scores out of 42 rows, since a row
    // can carry more than one. Only the two changes get a line; the equal ones are merely counted.
    ASSERT_EQ(seen.rowsAfter.size(), 2u);
    EXPECT_EQ(seen.rowsAfter[0],
              "3 | would be changed | 106 Yara Weber, class 1 placing: D becomes B");
    EXPECT_TRUE(seen.applyEnabledAfter);
    ASSERT_EQ(messageBoxHook().shown.size(), 1u);
    EXPECT_EQ(messageBoxHook().shown[0].text,
              "42 rows read, 0 scores added, 2 changed, 61 already equal");
    ContestDocument saved;
    // parseContest gives a result that is true on failure. The file is parsed anew, so the checks
    // below concern what was saved and not what the session holds.
    ASSERT_FALSE(parseContest(readFileBytes(contest), saved));
    // Class indexes start at 0 while the texts start at 1: index 0 is the "class 1" of the
    // preview, and index 1 in the next check is class 2.
    EXPECT_EQ(scoreOf(saved, 106, 0).placingLetter, 'B');
    EXPECT_EQ(scoreOf(saved, 111, 1).reasonsScore, 40);
}

// One value added by a file of one row: every count says "1 row", "1 score", never "1 rows".
TEST_F(StationCommandsTest, ImportCountsOneOfEachInTheSingular) {
    // Takes the class 1 score out of the session, so that the file's single value counts as added
    // and not as already equal.
    window.session().document.scores.at(101).erase(0);
    const std::string csv = dir.file("one.csv");
    writeFileBytes(csv, "contestant,class,placing\n101,1,C\n");
    fileChooserHook().answers = {csv};
    const Seen seen =
        runPreview(window, command::kImportScores, [](QDialog& d) { click(d, "apply"); });
    EXPECT_EQ(seen.counts,
              "one.csv: 1 row read: 1 score would be added, 0 would be changed, 0 are already "
              "equal.");
    EXPECT_EQ(seen.rows, std::vector<std::string>{
                             "2 | would be added | 101 Olivia Ulrich, class 1 placing: C"});
    ASSERT_EQ(messageBoxHook().shown.size(), 1u);
    EXPECT_EQ(messageBoxHook().shown[0].text,
              "1 row read, 1 score added, 0 changed, 0 already equal");
}

// A header without a column every row needs refuses the file once, with no rows counted.
TEST_F(StationCommandsTest, AHeaderLackingAColumnRefusesTheFileOnce) {
    // The third file has no header, so its first row, 101,1,C, is taken for one and both columns
    // are found lacking, joined by a semicolon. The first and third files have a further row,
    // which must not add a refusal of its own.
    const struct {
        const char* bytes;
        const char* counts;
    } cases[] = {
        {"contestant,klass,placing\n101,1,C\n102,1,B\n",
         "x.csv is refused: no \"class\" column. Nothing can be stored."},
        {"card,class,placing\n1,1,C\n",
         "x.csv is refused: no \"contestant\" (or \"number\") column. Nothing can be stored."},
        {"101,1,C\n102,1,B\n",
         "x.csv is refused: no \"contestant\" (or \"number\") column; no \"class\" column. "
         "Nothing can be stored."},
        {"", "x.csv is refused: no header row. Nothing can be stored."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        const std::string csv = dir.file("x.csv");
        writeFileBytes(csv, c.bytes);
        fileChooserHook().answers = {csv};
        const Seen seen =
            runPreview(window, command::kImportScores, [](QDialog& d) { click(d, "cancel"); });
        EXPECT_EQ(seen.counts.toStdString(), c.counts);
        // The refusal of a whole file is told in the counts label; the table, which lists single
        // rows, stays empty.
        EXPECT_TRUE(seen.rows.empty());
        EXPECT_FALSE(seen.applyEnabled);
    }
}

// The official corrects the file while the preview shows its refusals; another look at the
// choice reads it again, and Apply stores what that look showed.
TEST_F(StationCommandsTest, ChangingTheChoiceReadsTheFileAgain) {
    // With the score gone, the corrected file has one value to add, and the preview after the
    // change differs plainly from the refusal before it.
    window.session().document.scores.at(101).erase(0);
    const std::string csv = dir.file("scans.csv");
    writeFileBytes(csv, "contestant,class,placing\n101,1,C\n999,1,A\n");
    fileChooserHook().answers = {csv};
    const Seen seen = runPreview(window, command::kImportScores, [&](QDialog& d) {
        // The first preview has already been read by now, so the new bytes can only show up if the
        // change of choice on the next line goes back to the file.
        writeFileBytes(csv, "contestant,class,placing\n101,1,C\n");
        d.findChild<QComboBox*>("choice")->setCurrentIndex(1);
        QTimer::singleShot(0, &d, [&d] { click(d, "apply"); });
    });
    // This was read before the file was corrected, when the row for 999 still blocked Apply.
    EXPECT_FALSE(seen.applyEnabled);
    EXPECT_EQ(seen.countsAfter,
              "scans.csv: 1 row read: 1 score would be added, 0 would be changed, 0 are already "
              "equal.");
    EXPECT_TRUE(seen.applyEnabledAfter);
    ContestDocument saved;
    ASSERT_FALSE(parseContest(readFileBytes(contest), saved));
    EXPECT_EQ(scoreOf(saved, 101, 0).placingLetter, 'C');
}

TEST_F(StationCommandsTest, MergeWithAConflictShowsOneValueALineAndNeedsAPreferredFile) {
    // Two stations: one corrects a placing of the base, the other keeps it.
    std::string bytes = readFileBytes(kSample);
    // The second station gets the sample unchanged; only the first is altered below, so a single
    // value differs among the three files.
    const std::string one = dir.file("station1.scl"), two = dir.file("station2.scl");
    writeFileBytes(two, bytes);
    // The leading line break ties the match to the start of a line, so 106 is the contestant's
    // number and not the tail of another field.
    const std::string line = "\r\n106\t0\tD\t46\t";
    const size_t at = bytes.find(line);
    // Also guards the replace below, which throws when given npos.
    ASSERT_NE(at, std::string::npos);
    // Letter and score change together, D with 46 to B with 42, and both are checked after the
    // merge.
    bytes.replace(at, line.size(), "\r\n106\t0\tB\t42\t");
    writeFileBytes(one, bytes);
    const std::string before = readFileBytes(contest);

    // Several chosen files come back from the chooser as one answer, with a line break between the
    // paths.
    fileChooserHook().answers = {one + "\n" + two};
    const Seen refused = runPreview(window, command::kMergeStations, [](QDialog& d) {
        click(d, "apply");
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    EXPECT_EQ(refused.title, "Merge Station Files");
    EXPECT_FALSE(refused.applyEnabled);
    // A conflict takes one line for this contest and one for each station. The kind and the
    // subject stand only on the first, so the later lines have empty cells there.
    const std::vector<std::string> conflict = {
        "conflict | this contest | 106 Yara Weber, class 1 placing | D",
        " | station1.scl |  | B",
        " | station2.scl |  | D",
    };
    EXPECT_EQ(refused.rows, conflict);
    // Only the start and the end of the text are compared; the number between them depends on how
    // many scores the sample holds.
    EXPECT_TRUE(
        refused.counts.startsWith("2 station files: 0 scores would be added, 0 would be "
                                  "changed, "))
        << refused.counts.toStdString();
    EXPECT_TRUE(refused.counts.endsWith(
        ", 1 conflict (0 settled by the preferred file). Nothing can be merged until the "
        "preferred file settles every conflict."))
        << refused.counts.toStdString();
    EXPECT_EQ(readFileBytes(contest), before);

    fileChooserHook().answers = {one + "\n" + two};
    const Seen merged = runPreview(window, command::kMergeStations, [](QDialog& d) {
        d.findChild<QComboBox*>("choice")->setCurrentIndex(2);  // station 1
        QTimer::singleShot(0, &d, [&d] { click(d, "apply"); });
    });
    // Settling keeps the conflict's three lines, marks the value taken, and adds a line for the
    // change it leads to, D becomes B.
    const std::vector<std::string> settled = {
        "conflict, settled | this contest | 106 Yara Weber, class 1 placing | D",
        " | station1.scl |  | B (taken)",
        " | station2.scl |  | D",
        "would be changed | station1.scl | 106 Yara Weber, class 1 placing | D becomes B",
    };
    EXPECT_EQ(merged.rowsAfter, settled);
    ContestDocument saved;
    ASSERT_FALSE(parseContest(readFileBytes(contest), saved));
    EXPECT_EQ(scoreOf(saved, 106, 0).placingLetter, 'B');
    EXPECT_EQ(scoreOf(saved, 106, 0).placingScore, 42);
    // One box for both runs together: the refused preview must not have shown any.
    ASSERT_EQ(messageBoxHook().shown.size(), 1u);
    EXPECT_TRUE(messageBoxHook().shown[0].text.starts_with(
        "2 station files merged, 0 scores added, 1 changed, "))
        << messageBoxHook().shown[0].text;
    EXPECT_TRUE(
        messageBoxHook().shown[0].text.ends_with(", 1 conflict (1 settled by the preferred file)"))
        << messageBoxHook().shown[0].text;
}

// A station with another setup is refused in words: the setting as Setup Contest names it, never
// its key in the file.
TEST_F(StationCommandsTest, AStationWithAnotherSetupIsListedInWordsAndNothingMerges) {
    // Each `from` is replaced by `to` at its first occurrence in the sample. The second case puts
    // "Old " before the name, and each expected row ends in " | " because its last cell is empty.
    const struct {
        const char* from;
        const char* to;
        const char* row;
    } cases[] = {
        {"Bulls\tNo\tYes\tG", "Bulls\tNo\tYes\tH",
         "refused | station.scl | class 3 official placing is H, this contest has G | "},
        {"contestName:\t", "contestName:\tOld ",
         "refused | station.scl | the Contest Name is \"Old Tri-County Livestock Judging "
         "Contest\", "
         "this contest has \"Tri-County Livestock Judging Contest\" | "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        std::string bytes = readFileBytes(kSample);
        const std::string station = dir.file("station.scl");
        const size_t at = bytes.find(c.from);
        ASSERT_NE(at, std::string::npos);
        bytes.replace(at, std::strlen(c.from), c.to);
        writeFileBytes(station, bytes);
        fileChooserHook().answers = {station};
        const Seen seen = runPreview(window, command::kMergeStations, [](QDialog& d) {
            // Naming a preferred file settles conflicts between scores; it must not lift the
            // refusal of a station whose setup differs.
            d.findChild<QComboBox*>("choice")->setCurrentIndex(1);
            click(d, "apply");
            if (d.isVisible())
                click(d, "cancel");
        });
        // Read before the choice was changed. What shows that the click after the change did
        // nothing is the empty list of message boxes below.
        EXPECT_FALSE(seen.applyEnabled);
        EXPECT_EQ(seen.counts,
                  "1 station file refused: its setup differs from this contest's or it cannot "
                  "be read. Nothing can be merged.");
        EXPECT_EQ(seen.rows, std::vector<std::string>{c.row});
        EXPECT_TRUE(messageBoxHook().shown.empty());
    }
}

TEST_F(StationCommandsTest, CancellingTheChooserOpensNothing) {
    for (int id : {command::kImportScores, command::kMergeStations}) {
        // An empty optional is the answer of a cancelled chooser. The `act` given next runs only
        // if a preview opens all the same, and then closes it.
        fileChooserHook().answers = {std::nullopt};
        const Seen seen = runPreview(window, id, [](QDialog& d) { d.reject(); });
        EXPECT_FALSE(seen.found) << id;
    }
}

// The real choosers: titled as the menu item and opened in the contest's folder.
TEST_F(StationCommandsTest, TheChoosersAreTitledAndOpenInTheContestsFolder) {
    // Undoes the arming in SetUp, so that the menu items open real file dialogs.
    fileChooserHook() = {};
    for (const auto& [id, title] : {std::pair{command::kImportScores, "Import Scores From File"},
                                    std::pair{command::kMergeStations, "Merge Station Files"}}) {
        SCOPED_TRACE(title);
        QString shownTitle, shownFolder;
        bool seen = false;
        QTimer watcher;
        QElapsedTimer clock;
        clock.start();
        // Has a watch of its own because runPreview passes over dialogs without a "problems"
        // table, and a chooser has none.
        QObject::connect(&watcher, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            auto* chooser = qobject_cast<QFileDialog*>(modal);
            if (chooser) {
                seen = true;
                // Title and folder are copied before the reject, which ends the chooser.
                shownTitle = chooser->windowTitle();
                shownFolder = chooser->directory().absolutePath();
                chooser->reject();
            } else if (modal && clock.elapsed() > 5000) {
                // Some other modal window came up instead of a chooser; closing it lets trigger()
                // return, and the test then fails on `seen`.
                modal->close();
            }
            if (seen || clock.elapsed() > 5000)
                watcher.stop();
        });
        watcher.start(10);
        window.action(id)->trigger();
        watcher.stop();
        EXPECT_TRUE(seen) << "no chooser came up before the deadline";
        EXPECT_EQ(shownTitle.toStdString(), title);
        EXPECT_EQ(shownFolder.toStdString(),
                  QDir(QString::fromStdString(dir.path())).absolutePath().toStdString());
    }
}

// A preview that `act` leaves open is closed at the deadline and fails the test: it never hangs
// until CTest gives up.
TEST_F(StationCommandsTest, APreviewLeftOpenFailsInSeconds) {
    const std::string csv = dir.file("scans.csv");
    writeFileBytes(csv, "contestant,class,placing\n101,1,C\n");
    fileChooserHook().answers = {csv};
    QElapsedTimer clock;
    clock.start();
    // Passes only if the call yields exactly one non-fatal failure containing this text, which
    // relies on the single report in runPreview and on its closing check finding no window. The
    // deadline is cut to 500 ms to keep the test short.
    EXPECT_NONFATAL_FAILURE(runPreview(
                                window, command::kImportScores, [](QDialog&) {}, 500),
                            "the preview did not close in time: Import Scores From File");
    // The limit equals runPreview's default deadline, so the time must come from the shorter one
    // passed in.
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// A mnemonic shared by two items of a menu only moves between them: the new items must not take
// the key of an item that used to open at once.
TEST(StationMenuItems, TakeNoMnemonicOfAnotherItem) {
    // Gives the letter after the first ampersand in lower case, so "&Import" and "&install" share
    // a key, or 0 when there is none. The cast is needed because tolower is undefined for negative
    // char values.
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
            // Compared only within one menu, since the same mnemonic in two different menus does
            // not clash.
            for (const MenuItem& other : menu.items) {
                // Entries without a text are skipped, as strchr needs a string.
                if (other.text && other.id != item.id) {
                    EXPECT_NE(keyOf(other.text), keyOf(item.text))
                        << item.text << ", " << other.text;
                }
            }
        }
    // Without this the test would pass having compared nothing if the two items were no longer in
    // the table.
    EXPECT_EQ(checked, 2);
}

}  // namespace
}  // namespace scoralis
