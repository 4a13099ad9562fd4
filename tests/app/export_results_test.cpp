// File > Export Results... driven as the user drives it: the kind, the target, the question
// about a folder in use, the finished message and its Open button. Every modal seam answers
// through its hook, but one run goes through the real kind chooser and message box by keys.
#include "app/export_results.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>

#include "app/main_window.h"
#include "export/csv_export.h"
#include "export/html_site.h"
#include "platform/menu_commands.h"
#include "support/fake_services.h"

namespace scoralis {
namespace {

using testing::readFileBytes;
using testing::TempDir;
using testing::writeFileBytes;

const std::string kSample = std::string(SCORALIS_SOURCE_DIR) + "/examples/sample-contest.scl";

// Runs the real main window with its modal steps answered from queues. The hooks and the opener
// are shared by the whole process, so SetUp arms them afresh and TearDown puts them back for
// whatever test runs next.
class ExportResultsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        messageBoxHook().arm();
        fileChooserHook().arm();
        exportResultsHook().arm();
        savedOpener = exportOpener();
        // Notes the address instead of handing it to the desktop, so no browser or spreadsheet
        // starts during the tests. Returning true reports it as opened.
        exportOpener() = [this](const QUrl& url) {
            opened.push_back(url);
            return true;
        };
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.openAtStart(kSample);
        // An empty contest would make the export checks meaningless, so a sample that did not load
        // stops the test here.
        ASSERT_FALSE(window.session().document.teams.empty());
    }
    void TearDown() override {
        // The replacement holds a pointer to this fixture, so it must not stay in place once the
        // fixture is gone.
        exportOpener() = savedOpener;
        messageBoxHook() = {};
        fileChooserHook() = {};
        exportResultsHook() = {};
    }
    // Queues the answers first and runs the command last, because the modal steps take their
    // answers while runCommand is still running. `open` is the answer to the finished message,
    // which is asked only after a successful export.
    void exportAs(ExportFormat format, const std::string& target, bool open) {
        exportResultsHook().formats.push_back(format);
        exportResultsHook().openAnswers.push_back(open);
        fileChooserHook().answers.push_back(target);
        window.runCommand(command::kExportResults);
    }

    MainWindow window;
    TempDir dir;
    std::vector<QUrl> opened;
    std::function<bool(const QUrl&)> savedOpener;
};

TEST_F(ExportResultsTest, TheMenuItemFollowsSaveReportToFile) {
    QMenu* file = nullptr;
    for (QAction* menu : window.menuBar()->actions())
        if (menu->text() == "&File")
            file = menu->menu();
    ASSERT_NE(file, nullptr);
    const QList<QAction*> items = file->actions();
    const auto save =
        std::find(items.begin(), items.end(), window.action(command::kSaveReportToFile));
    ASSERT_NE(save, items.end());
    ASSERT_NE(save + 1, items.end());
    EXPECT_EQ(*(save + 1), window.action(command::kExportResults));
    EXPECT_EQ(window.action(command::kExportResults)->text(), "&Export Results...");
}

TEST_F(ExportResultsTest, EachKindIsWrittenWhereChosenAndOpensOnRequest) {
    const struct {
        ExportFormat format;
        const char* target;
        const char* written;  // a file the export leaves
        bool folder;
    } cases[] = {
        {ExportFormat::Csv, "csv", "csv/teams.csv", true},
        {ExportFormat::Workbook, "results.xlsx", "results.xlsx", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        // Arming again clears what the previous kind recorded, so the counts below are for this
        // kind alone.
        exportResultsHook().arm();
        fileChooserHook().arm();
        messageBoxHook().arm();
        opened.clear();
        exportAs(c.format, dir.file(c.target), true);
        EXPECT_TRUE(messageBoxHook().shown.empty());
        EXPECT_FALSE(readFileBytes(dir.file(c.written)).empty());
        // A kind that writes several files asks for a folder, a kind that writes one asks for a
        // file name. The other chooser must not have been shown at all.
        EXPECT_EQ(fileChooserHook().folderRequests.size(), c.folder ? 1u : 0u);
        EXPECT_EQ(fileChooserHook().saveRequests.size(), c.folder ? 0u : 1u);
        ASSERT_EQ(exportResultsHook().finishedTexts.size(), 1u);
        EXPECT_NE(exportResultsHook().finishedTexts[0].find(dir.file(c.target)), std::string::npos);
        ASSERT_EQ(opened.size(), 1u);
        // What opens is the target the user chose: for CSV the folder itself, not the teams.csv
        // inside it.
        EXPECT_EQ(opened[0], QUrl::fromLocalFile(QString::fromStdString(dir.file(c.target))));
        // The progress bar saw the whole of the work.
        EXPECT_GE(exportResultsHook().progressCalls, 2);
        EXPECT_EQ(exportResultsHook().lastDone, exportResultsHook().lastTotal);
        // Rules out a bar that never had anything to count, for which the equality above would
        // hold as 0 and 0.
        EXPECT_GT(exportResultsHook().lastTotal, 0);
    }
    // The hooks are armed at the start of each round, so after the loop they still hold the last
    // round's records, here those of the workbook.
    const FileChooserRequest& request = fileChooserHook().saveRequests.at(0);
    EXPECT_EQ(request.defaultExtension, "xlsx");
    EXPECT_TRUE(request.overwritePrompt);
}

TEST_F(ExportResultsTest, TheSiteGoesThroughTheSitesOwnExportAndOpensItsIndex) {
    // Whatever the site export does, the command shows exactly that.
    TempDir other;
    // A direct call shows what the site export gives for this contest, and the command is then
    // held to the same outcome. It writes to a folder of its own, so the command's target is still
    // unused.
    const ExportOutcome direct =
        exportHtmlSite(window.session().document, other.file("site"), false);
    exportAs(ExportFormat::HtmlSite, dir.file("site"), true);
    EXPECT_EQ(fileChooserHook().folderRequests.size(), 1u);
    // On success the page index.html opens rather than the folder; on failure the export's own
    // message appears unchanged and nothing opens.
    if (direct.ok) {
        EXPECT_TRUE(messageBoxHook().shown.empty());
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0],
                  QUrl::fromLocalFile(QString::fromStdString(dir.file("site/index.html"))));
        EXPECT_TRUE(std::filesystem::exists(dir.file("site/index.html")));
    } else {
        ASSERT_EQ(messageBoxHook().shown.size(), 1u);
        EXPECT_EQ(messageBoxHook().shown[0].text, direct.message);
        EXPECT_EQ(messageBoxHook().shown[0].caption, "Error");
        EXPECT_TRUE(opened.empty());
    }
}

TEST_F(ExportResultsTest, CancellingAnyStepWritesNothing) {
    // Cancelled at the kind chooser.
    exportResultsHook().formats.push_back(std::nullopt);
    // An empty kind stands for Cancel. Neither target chooser may have been asked afterwards.
    window.runCommand(command::kExportResults);
    EXPECT_TRUE(fileChooserHook().folderRequests.empty());
    EXPECT_TRUE(fileChooserHook().saveRequests.empty());
    // Cancelled at the target chooser, for a folder and for a file.
    for (const ExportFormat format : {ExportFormat::Csv, ExportFormat::Workbook}) {
        exportResultsHook().formats.push_back(format);
        // No target was queued, which the file chooser's hook treats as Cancel.
        window.runCommand(command::kExportResults);
    }
    // One request each: the CSV round asked for a folder and the workbook round for a file name.
    EXPECT_EQ(fileChooserHook().folderRequests.size(), 1u);
    EXPECT_EQ(fileChooserHook().saveRequests.size(), 1u);
    // Closing the finished message opens nothing.
    exportAs(ExportFormat::Csv, dir.file("csv"), false);
    EXPECT_TRUE(std::filesystem::exists(dir.file("csv/scores.csv")));
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(messageBoxHook().shown.empty());
    // The folder made by the last export is the only entry, which proves that the three cancelled
    // runs left nothing behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST_F(ExportResultsTest, AFolderInUseIsReplacedOnlyWhenTheUserSaysSo) {
    const std::string target = dir.file("csv");
    // An earlier export of another contest.
    ContestDocument earlier;
    resetToDefaults(earlier);
    ASSERT_TRUE(exportCsv(earlier, target, false).ok);
    const std::string earlierScores = readFileBytes(target + "/scores.csv");

    messageBoxHook().answers.push_back(MessageAnswer::Cancel);
    exportAs(ExportFormat::Csv, target, false);
    ASSERT_EQ(messageBoxHook().shown.size(), 1u);
    EXPECT_EQ(messageBoxHook().shown[0].text,
              "The folder " + target + " is not empty.  Replace its contents with the export?");
    EXPECT_EQ(messageBoxHook().shown[0].buttons, MessageButtons::OkCancel);
    EXPECT_EQ(messageBoxHook().shown[0].defaultAnswer, MessageAnswer::Cancel);
    EXPECT_EQ(readFileBytes(target + "/scores.csv"), earlierScores);
    EXPECT_TRUE(exportResultsHook().finishedTexts.empty());

    messageBoxHook().arm();
    messageBoxHook().answers.push_back(MessageAnswer::Ok);
    exportAs(ExportFormat::Csv, target, false);
    EXPECT_EQ(messageBoxHook().shown.size(), 1u);
    EXPECT_NE(readFileBytes(target + "/scores.csv"), earlierScores);
    EXPECT_EQ(readFileBytes(target + "/scores.csv").rfind("number,name,", 0), 0u);
    EXPECT_EQ(exportResultsHook().finishedTexts.size(), 1u);

    // Someone else's file put in it stays where it is; the export's own files are replaced.
    writeFileBytes(target + "/budget.ods", "keep me");
    messageBoxHook().arm();
    messageBoxHook().answers.push_back(MessageAnswer::Ok);
    exportAs(ExportFormat::Csv, target, false);
    ASSERT_EQ(messageBoxHook().shown.size(), 1u);
    EXPECT_EQ(readFileBytes(target + "/budget.ods"), "keep me");
    EXPECT_EQ(exportResultsHook().finishedTexts.size(), 2u);

    // A folder of files that no export wrote, however they are named: no question, and the
    // export refuses.
    const std::string mine = dir.file("mine");
    std::filesystem::create_directory(mine);
    writeFileBytes(mine + "/scores.csv", "my own\r\n");
    messageBoxHook().arm();
    exportAs(ExportFormat::Csv, mine, true);
    ASSERT_EQ(messageBoxHook().shown.size(), 1u);
    EXPECT_EQ(messageBoxHook().shown[0].caption, "Error");
    EXPECT_NE(messageBoxHook().shown[0].text.find("not from an export"), std::string::npos);
    EXPECT_EQ(readFileBytes(mine + "/scores.csv"), "my own\r\n");
    EXPECT_TRUE(opened.empty());
}

TEST_F(ExportResultsTest, AFailedExportShowsWhyAndOffersNothingToOpen) {
    // The target's parent folders do not exist, so the workbook cannot be created there. The
    // queued wish to open must have no effect.
    exportAs(ExportFormat::Workbook, dir.file("no/such/folder/results.xlsx"), true);
    ASSERT_EQ(messageBoxHook().shown.size(), 1u);
    EXPECT_EQ(messageBoxHook().shown[0].caption, "Error");
    EXPECT_NE(messageBoxHook().shown[0].text.find(dir.file("no/such/folder")), std::string::npos);
    EXPECT_TRUE(exportResultsHook().finishedTexts.empty());
    EXPECT_TRUE(opened.empty());
}

// Runs `step` on the next modal dialog that shows, failing when none shows before the deadline.
void onNextModal(const std::function<void(QWidget*)>& step, bool& done) {
    // Both objects live on the heap because this function returns before the timer fires; the
    // handler frees them when it is finished.
    auto* timer = new QTimer;
    auto* clock = new QElapsedTimer;
    clock->start();
    // step is copied, but done is held by reference, so the caller's variable must live until the
    // handler has run. The timer fires while a modal dialog is open because the dialog runs an
    // event loop of its own.
    QObject::connect(timer, &QTimer::timeout, [timer, clock, step, &done] {
        QWidget* modal = QApplication::activeModalWidget();
        // Keeps polling while no dialog shows and fewer than 5000 ms have passed.
        if (modal == nullptr && clock->elapsed() < 5000)
            return;
        // Stopped before step runs: step sends keys and may start another wait, and a second
        // firing would use the deleted clock.
        timer->stop();
        timer->deleteLater();
        delete clock;
        if (modal == nullptr) {
            ADD_FAILURE() << "no dialog showed";
            return;
        }
        step(modal);
        // Set once step has returned. A failed assertion inside step leaves only step, so done
        // tells that a dialog showed, not that its checks passed.
        done = true;
    });
    timer->start(20);
}

// Escape and Enter both close the finished message: Close is its default button, so a hurried
// Enter never starts the spreadsheet program or the browser.
TEST_F(ExportResultsTest, TheRealKindChooserAndMessageAnswerTheKeyboard) {
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
        SCOPED_TRACE(key == Qt::Key_Escape ? "Escape" : "Enter");
        exportResultsHook() = {};  // the real chooser and message box
        const std::string target = dir.file(key == Qt::Key_Escape ? "by-escape" : "by-enter");
        fileChooserHook().answers.push_back(target);
        bool chose = false, closed = false;
        QString offered, defaultButton;
        onNextModal(
            [&](QWidget* modal) {
                auto* input = qobject_cast<QInputDialog*>(modal);
                ASSERT_NE(input, nullptr);
                offered = input->comboBoxItems().join("|");
                // Down once from the site: the CSV files.
                QWidget* box = input->focusWidget() ? input->focusWidget() : input;
                QTest::keyClick(box, Qt::Key_Down);
                QTest::keyClick(box, Qt::Key_Return);
                onNextModal(
                    [&, key](QWidget* next) {
                        auto* message = qobject_cast<QMessageBox*>(next);
                        ASSERT_NE(message, nullptr);
                        EXPECT_NE(message->text().toStdString().find(target), std::string::npos);
                        if (message->defaultButton())
                            defaultButton = message->defaultButton()->text();
                        QTest::keyClick(message, key);
                        // A box that stays open fails the test instead of hanging it.
                        QPointer<QMessageBox> left(message);
                        QTimer::singleShot(2000, [left] {
                            if (left && left->isVisible()) {
                                ADD_FAILURE() << "the key left the message open";
                                left->reject();
                            }
                        });
                    },
                    closed);
            },
            chose);
        window.runCommand(command::kExportResults);
        EXPECT_TRUE(chose);
        EXPECT_TRUE(closed);
        EXPECT_EQ(offered.toStdString(),
                  "HTML site (a folder of web pages)|CSV files (a folder)|Excel workbook (.xlsx "
                  "file)");
        EXPECT_EQ(defaultButton.remove('&').toStdString(), "Close");
        EXPECT_TRUE(std::filesystem::exists(target + "/scores.csv"));
        EXPECT_TRUE(opened.empty());  // the key closes; it does not open
    }
}

}  // namespace
}  // namespace scoralis
namespace scoralis {
namespace {
// The folder chooser takes the name of a folder not made yet, and makes it when chosen.
TEST_F(ExportResultsTest, TheFolderChooserMakesANewFolderTyped) {
    fileChooserHook() = {};  // the real chooser
    exportResultsHook().formats.push_back(ExportFormat::Csv);
    const std::string target = dir.file("new-folder");
    bool typed = false;
    QElapsedTimer clock;
    clock.start();
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (clock.elapsed() > 5000) {
            if (modal) {
                ADD_FAILURE() << "still open: " << modal->windowTitle().toStdString() << " "
                              << modal->metaObject()->className();
                modal->close();
            }
            return;
        }
        auto* chooser = qobject_cast<QFileDialog*>(modal);
        if (!chooser || typed)
            return;
        typed = true;
        auto* name = chooser->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(name, nullptr);
        // As an official does it: in the folder the export goes beside, the new folder's name.
        // A whole path typed key by key lets the completer turn "/tmp" into a list of names.
        chooser->setDirectory(QString::fromStdString(dir.file("")));
        QTest::keyClicks(name, "new-folder");
        // Pressed from a call of its own: a message it opens must not stop this watch.
        QTimer::singleShot(0, name, [name] { QTest::keyClick(name, Qt::Key_Return); });
    });
    poll.start(20);
    window.runCommand(command::kExportResults);
    poll.stop();
    EXPECT_TRUE(typed);
    EXPECT_TRUE(std::filesystem::exists(target + "/scores.csv"));
    ASSERT_EQ(exportResultsHook().finishedTexts.size(), 1u);
}
}  // namespace
}  // namespace scoralis
