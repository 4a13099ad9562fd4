// File > Export Results... driven as the user drives it: the kind, the target, the question
// about a folder in use, the finished message and its Open button. Every modal seam answers
// through its hook, but one run goes through the real kind chooser and message box by keys.
#include "app/export_results.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QInputDialog>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>

#include "app/main_window.h"
#include "app/menu_table.h"
#include "export/html_site.h"
#include "support/fake_services.h"

namespace scoralis {
namespace {

using testing::readFileBytes;
using testing::TempDir;
using testing::writeFileBytes;

const std::string kSample = std::string(SCORALIS_SOURCE_DIR) + "/examples/sample-contest.scl";

class ExportResultsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        messageBoxHook().arm();
        fileChooserHook().arm();
        exportResultsHook().arm();
        savedOpener = exportOpener();
        exportOpener() = [this](const QUrl& url) {
            opened.push_back(url);
            return true;
        };
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.openAtStart(kSample);
        ASSERT_FALSE(window.session().document.teams.empty());
    }
    void TearDown() override {
        exportOpener() = savedOpener;
        messageBoxHook() = {};
        fileChooserHook() = {};
        exportResultsHook() = {};
    }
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
        exportResultsHook().arm();
        fileChooserHook().arm();
        messageBoxHook().arm();
        opened.clear();
        exportAs(c.format, dir.file(c.target), true);
        EXPECT_TRUE(messageBoxHook().shown.empty());
        EXPECT_FALSE(readFileBytes(dir.file(c.written)).empty());
        EXPECT_EQ(fileChooserHook().folderRequests.size(), c.folder ? 1u : 0u);
        EXPECT_EQ(fileChooserHook().saveRequests.size(), c.folder ? 0u : 1u);
        ASSERT_EQ(exportResultsHook().finishedTexts.size(), 1u);
        EXPECT_NE(exportResultsHook().finishedTexts[0].find(dir.file(c.target)), std::string::npos);
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0], QUrl::fromLocalFile(QString::fromStdString(dir.file(c.target))));
        // The progress bar saw the whole of the work.
        EXPECT_GE(exportResultsHook().progressCalls, 2);
        EXPECT_EQ(exportResultsHook().lastDone, exportResultsHook().lastTotal);
        EXPECT_GT(exportResultsHook().lastTotal, 0);
    }
    const FileChooserRequest& request = fileChooserHook().saveRequests.at(0);
    EXPECT_EQ(request.defaultExtension, "xlsx");
    EXPECT_TRUE(request.overwritePrompt);
}

TEST_F(ExportResultsTest, TheSiteGoesThroughTheSitesOwnExportAndOpensItsIndex) {
    // Whatever the site export does, the command shows exactly that.
    TempDir other;
    const ExportOutcome direct =
        exportHtmlSite(window.session().document, other.file("site"), false);
    exportAs(ExportFormat::HtmlSite, dir.file("site"), true);
    EXPECT_EQ(fileChooserHook().folderRequests.size(), 1u);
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
    window.runCommand(command::kExportResults);
    EXPECT_TRUE(fileChooserHook().folderRequests.empty());
    EXPECT_TRUE(fileChooserHook().saveRequests.empty());
    // Cancelled at the target chooser, for a folder and for a file.
    for (const ExportFormat format : {ExportFormat::Csv, ExportFormat::Workbook}) {
        exportResultsHook().formats.push_back(format);
        window.runCommand(command::kExportResults);
    }
    EXPECT_EQ(fileChooserHook().folderRequests.size(), 1u);
    EXPECT_EQ(fileChooserHook().saveRequests.size(), 1u);
    // Closing the finished message opens nothing.
    exportAs(ExportFormat::Csv, dir.file("csv"), false);
    EXPECT_TRUE(std::filesystem::exists(dir.file("csv/scores.csv")));
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(messageBoxHook().shown.empty());
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST_F(ExportResultsTest, AFolderInUseIsReplacedOnlyWhenTheUserSaysSo) {
    const std::string target = dir.file("csv");
    std::filesystem::create_directory(target);
    writeFileBytes(target + "/scores.csv", "earlier\r\n");

    messageBoxHook().answers.push_back(MessageAnswer::Cancel);
    exportAs(ExportFormat::Csv, target, false);
    ASSERT_EQ(messageBoxHook().shown.size(), 1u);
    EXPECT_EQ(messageBoxHook().shown[0].text,
              "The folder " + target + " is not empty.  Replace its contents with the export?");
    EXPECT_EQ(messageBoxHook().shown[0].buttons, MessageButtons::OkCancel);
    EXPECT_EQ(messageBoxHook().shown[0].defaultAnswer, MessageAnswer::Cancel);
    EXPECT_EQ(readFileBytes(target + "/scores.csv"), "earlier\r\n");
    EXPECT_TRUE(exportResultsHook().finishedTexts.empty());

    messageBoxHook().arm();
    messageBoxHook().answers.push_back(MessageAnswer::Ok);
    exportAs(ExportFormat::Csv, target, false);
    EXPECT_EQ(messageBoxHook().shown.size(), 1u);
    EXPECT_EQ(readFileBytes(target + "/scores.csv").rfind("number,name,", 0), 0u);
    EXPECT_EQ(exportResultsHook().finishedTexts.size(), 1u);

    // Someone else's files in it: the export refuses even after the user agreed.
    writeFileBytes(target + "/budget.ods", "keep me");
    messageBoxHook().arm();
    messageBoxHook().answers.push_back(MessageAnswer::Ok);
    exportAs(ExportFormat::Csv, target, true);
    ASSERT_EQ(messageBoxHook().shown.size(), 2u);
    EXPECT_EQ(messageBoxHook().shown[1].caption, "Error");
    EXPECT_NE(messageBoxHook().shown[1].text.find("not from an export"), std::string::npos);
    EXPECT_EQ(readFileBytes(target + "/budget.ods"), "keep me");
    EXPECT_TRUE(opened.empty());
}

TEST_F(ExportResultsTest, AFailedExportShowsWhyAndOffersNothingToOpen) {
    exportAs(ExportFormat::Workbook, dir.file("no/such/folder/results.xlsx"), true);
    ASSERT_EQ(messageBoxHook().shown.size(), 1u);
    EXPECT_EQ(messageBoxHook().shown[0].caption, "Error");
    EXPECT_NE(messageBoxHook().shown[0].text.find(dir.file("no/such/folder")), std::string::npos);
    EXPECT_TRUE(exportResultsHook().finishedTexts.empty());
    EXPECT_TRUE(opened.empty());
}

// Runs `step` on the next modal dialog that shows, failing when none shows before the deadline.
void onNextModal(const std::function<void(QWidget*)>& step, bool& done) {
    auto* timer = new QTimer;
    auto* clock = new QElapsedTimer;
    clock->start();
    QObject::connect(timer, &QTimer::timeout, [timer, clock, step, &done] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr && clock->elapsed() < 5000)
            return;
        timer->stop();
        timer->deleteLater();
        delete clock;
        if (modal == nullptr) {
            ADD_FAILURE() << "no dialog showed";
            return;
        }
        step(modal);
        done = true;
    });
    timer->start(20);
}

TEST_F(ExportResultsTest, TheRealKindChooserAndMessageAnswerTheKeyboard) {
    exportResultsHook() = {};  // the real chooser and message box
    fileChooserHook().answers.push_back(dir.file("by-keys"));
    bool chose = false, closed = false;
    QString offered;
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
                [&](QWidget* next) {
                    auto* message = qobject_cast<QMessageBox*>(next);
                    ASSERT_NE(message, nullptr);
                    EXPECT_NE(message->text().toStdString().find(dir.file("by-keys")),
                              std::string::npos);
                    QTest::keyClick(message, Qt::Key_Escape);
                    // A box that stays open fails the test instead of hanging it.
                    QPointer<QMessageBox> left(message);
                    QTimer::singleShot(2000, [left] {
                        if (left && left->isVisible()) {
                            ADD_FAILURE() << "Escape left the message open";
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
              "HTML site (a folder of web pages)|CSV files (a folder)|Excel workbook (.xlsx file)");
    EXPECT_TRUE(std::filesystem::exists(dir.file("by-keys/scores.csv")));
    EXPECT_TRUE(opened.empty());  // Escape closes; it does not open
}

}  // namespace
}  // namespace scoralis
