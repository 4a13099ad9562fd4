#include "app/main_window.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenuBar>
#include <new>

#include "app/about_box.h"
#include "app/clipboard_copy.h"
#include "app/dialog_commands.h"
#include "app/export_results.h"
#include "app/help_manual.h"
#include "app/judging_card_commands.h"
#include "app/menu_mnemonics.h"
#include "app/menu_table.h"
#include "app/qt_text.h"
#include "app/report_printer.h"
#include "app/restore_version_command.h"
#include "app/shell_resources.h"
#include "app/station_commands.h"
#include "app/window_title.h"
#include "dialogs/dialog_catalog.h"
#include "dialogs/reasons_by_group_dialog.h"
#include "file/contest_reader.h"
#include "file/contest_writer.h"
#include "platform/report_file.h"
#include "reasons/reasons_generation.h"
#include "reasons/reasons_order_report.h"
#include "reports/report_catalog.h"

namespace scoralis {

namespace {

const char* const kGenerateQuestion =
    "This will auto generate a new Reasons Order and overwrite any previous edits to Reasons "
    "Order.  Continue?";

}  // namespace

// Alt with the "?" or the "/" character, whatever the keyboard needs to type it. Checked here
// rather than as two shortcuts, which would collide on keyboards that type "?" with Shift and "/".
bool isAboutAccelerator(const QKeyEvent& event) {
    if (!(event.modifiers() & Qt::AltModifier))
        return false;
    return event.key() == Qt::Key_Question || event.key() == Qt::Key_Slash || event.text() == "?" ||
           event.text() == "/";
}

std::string commandLineText(const QStringList& arguments) {
    return toPath(arguments.join(QLatin1Char(' ')));
}

MainWindow::MainWindow() {
    initShellResources();
    resetToDefaults(document_);
    report_.setWelcome();
    QIcon icon(":/scoralis/icon-large.png");
    icon.addFile(":/scoralis/icon-small.png");
    setWindowIcon(icon);
    setWindowTitle(windowTitleOf(false, currentPath_, document_.settings.contestName));
    view_ = new ReportView(report_, this);
    setCentralWidget(view_);
    buildMenus();
    resize(900, 650);
    view_->setFocus();
}

void MainWindow::buildMenus() {
    for (const Menu& menu : menuTable()) {
        QMenu* qmenu = menuBar()->addMenu(QString::fromLatin1(menu.title));
        cycleRepeatedMnemonics(qmenu);
        for (const MenuItem& item : menu.items) {
            if (item.id == 0) {
                qmenu->addSeparator();
                continue;
            }
            QAction* action = qmenu->addAction(QString::fromLatin1(item.text));
            action->setData(item.id);
            const int id = item.id;
            connect(action, &QAction::triggered, this, [this, id] { runCommand(id); });
            actions_[id] = action;
        }
    }
}

QAction* MainWindow::action(int id) const {
    const auto it = actions_.find(id);
    return it == actions_.end() ? nullptr : it->second;
}

void MainWindow::setTitle(bool withFile) {
    setWindowTitle(windowTitleOf(withFile, currentPath_, document_.settings.contestName));
}

void MainWindow::refresh() {
    view_->refresh();
}

void MainWindow::openAtStart(const std::string& fileName) {
    if (fileName.empty())
        return;
    if (readContest(session_, fileName)) {
        setTitle(true);
        report_.setWelcome();
        refresh();
    } else {
        newContest();
    }
}

void MainWindow::newContest() {
    resetToDefaults(document_);
    currentPath_.clear();
    setTitle(false);
    report_.setWelcome();
    refresh();
}

void MainWindow::runReport(const char* name) {
    const ReportEntry* entry = reportCatalog().find(name);
    if (!entry)
        return;  // not produced yet: the command does nothing
    entry->run(document_, ReportArgs{}, report_);
    refresh();
}

void MainWindow::generateReasonsOrderCommand() {
    if (session_.messages.show(kGenerateQuestion, "Warning", MessageButtons::OkCancel,
                               MessageAnswer::Cancel) != MessageAnswer::Ok)
        return;
    generateReasonsOrder(session_, freshReasonsSeed());
    // The order is shown whatever the generation did, after a refusal too.
    writeReasonsOrderReport(document_, false, report_);
    refresh();
}

void MainWindow::inputReasonsScores() {
    report_.setWelcome();
    refresh();
    if (document_.reasonsOrder.table.empty()) {
        session_.messages.show(kNoReasonsOrderMessage, kNoReasonsOrderCaption);
        refresh();
        return;
    }
    if (runDialogCommand(command::kInputReasonsScores, session_, this))
        refresh();
}

void MainWindow::runDialog(int id, bool setsTitle) {
    // The data-entry dialogs open over the welcome text: show it before the dialog appears. The
    // dialog command puts it up again and does the saving and any report itself.
    switch (id) {
        case command::kSetupContest:
        case command::kSetupClasses:
        case command::kSetupTeams:
        case command::kEditContestants:
        case command::kLookupScores:
        case command::kInputScoresByGroup:
        case command::kInputQuestionsScores:
        case command::kRoundVerification:
            if (dialogCatalog().findByCommand(id)) {
                report_.setWelcome();
                refresh();
            }
            break;
        default:
            break;
    }
    if (!runDialogCommand(id, session_, this))
        return;
    if (setsTitle)
        setTitle(true);
    refresh();
}

void MainWindow::runCommand(int id) {
    // A command that runs out of memory is abandoned; the program goes on.
    try {
        runMenuCommand(id);
    } catch (const std::bad_alloc&) {
        report_.setWelcome();
        refresh();
        session_.messages.show("There is not enough memory to finish this command.", "Error");
    }
}

void MainWindow::runMenuCommand(int id) {
    if (const char* report = reportNameOfCommand(id)) {
        runReport(report);
        return;
    }
    switch (id) {
        case command::kNewContest:
            newContest();
            break;
        case command::kOpenContest: {
            // A cancelled chooser leaves the contest, the report and the title as they were.
            const auto chosen = session_.files.chooseOpenFile(contestFileChooserSpec(false));
            if (!chosen)
                break;
            readContest(session_, *chosen);
            setTitle(true);
            report_.setWelcome();
            refresh();
            break;
        }
        case command::kSaveContest:
        case command::kSaveContestAs:
            // The title names the file only once the contest is in it.
            if (saveContest(session_, id == command::kSaveContestAs || currentPath_.empty()))
                setTitle(true);
            refresh();
            break;
        case command::kPrint:
        case command::kPrintSmallFont:
            printReport(this, session_, id == command::kPrintSmallFont);
            refresh();
            break;
        case command::kSaveReportToFile:
            saveReportToFile(session_);
            refresh();
            break;
        case command::kExportResults:
            runExportResults(this, session_);
            refresh();
            break;
        case command::kExit:
            close();
            break;
        case command::kCopy:
            if (copyReportToClipboard(report_, messages_))
                refresh();
            break;
        case command::kSetupContest:
        case command::kSetupClasses:
        case command::kSetupTeams:
        case command::kEditContestants:
            runDialog(id, true);
            break;
        case command::kGenerateReasonsOrder:
            generateReasonsOrderCommand();
            break;
        case command::kInputReasonsScores:
            inputReasonsScores();
            break;
        case command::kHelp:
            openManual(messages_);
            refresh();
            break;
        case command::kAbout:
            runAboutBox(this);
            refresh();
            break;
        case command::kRestorePreviousVersion:
            // The restored contest opens as Open Contest leaves one: titled, over the welcome text.
            if (restorePreviousVersionCommand(this, session_)) {
                setTitle(true);
                report_.setWelcome();
            }
            refresh();
            break;
        case command::kImportScores:
        case command::kMergeStations:
            // A choice that was cancelled leaves the report as it was.
            if (id == command::kImportScores ? importScoresCommand(this, session_)
                                             : mergeStationsCommand(this, session_)) {
                setTitle(true);
                refresh();
            }
            break;
        case command::kPrintJudgingCards:
            printJudgingCardsCommand(this, session_);
            break;
        case command::kReadScannedCards:
            if (readScannedCardsCommand(this, session_)) {
                setTitle(true);
                refresh();
            }
            break;
        default:
            // The other dialogs: reasons order editor, score entry, custom report, sheets, rounds.
            runDialog(id, false);
            break;
    }
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_PageUp:
            view_->scrollVertically(ScrollRequest::PageUp);
            break;
        case Qt::Key_PageDown:
            view_->scrollVertically(ScrollRequest::PageDown);
            break;
        case Qt::Key_Home:
            view_->scrollVertically(ScrollRequest::Top);
            break;
        case Qt::Key_End:
            view_->scrollVertically(ScrollRequest::Bottom);
            break;
        case Qt::Key_Up:
            view_->scrollVertically(ScrollRequest::LineUp);
            break;
        case Qt::Key_Down:
            view_->scrollVertically(ScrollRequest::LineDown);
            break;
        case Qt::Key_F1:
        case Qt::Key_Help:
            openManual(messages_);  // without refreshing the view
            break;
        default:
            if (isAboutAccelerator(*event)) {
                runCommand(command::kAbout);
                break;
            }
            QMainWindow::keyPressEvent(event);
            return;
    }
    event->accept();
}

}  // namespace scoralis
