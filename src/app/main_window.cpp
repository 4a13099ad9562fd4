#include "app/main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QKeySequence>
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
#include "app/share_network_dialog.h"
#include "app/shell_resources.h"
#include "app/station_commands.h"
#include "app/window_title.h"
#include "dialogs/dialog_catalog.h"
#include "dialogs/reasons_by_group_dialog.h"
#include "file/contest_writer.h"
#include "platform/report_file.h"
#include "platform/session_file.h"
#include "platform/unsaved_changes.h"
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
    // The key code catches the key itself, the text catches a layout that produces the character
    // from a key with another code.
    return event.key() == Qt::Key_Question || event.key() == Qt::Key_Slash || event.text() == "?" ||
           event.text() == "/";
}

// Joining undoes the shell's splitting: the two arguments My and Contest.scl become the one name
// "My Contest.scl".
std::string commandLineText(const QStringList& arguments) {
    return toPath(arguments.join(QLatin1Char(' ')));
}

MainWindow::MainWindow() {
    initShellResources();
    resetToDefaults(document_);
    markContestUnchanged(session_);
    report_.setWelcome();
    session_.guard = &guard_;
    QIcon icon(":/scoralis/icon-large.png");
    icon.addFile(":/scoralis/icon-small.png");
    setWindowIcon(icon);
    setWindowTitle(windowTitleOf(false, currentPath_, document_.settings.contestName));
    view_ = new ReportView(report_, this);
    setCentralWidget(view_);
    buildMenus();
    resize(900, 650);
    view_->setFocus();

    session_.onSaved = [this](const std::string& path) {
        savedDuringCommand_ = true;
        if (!sharing_.savedByWindow(path))
            sharingStoppedBySave_ = true;
    };
    // The server's saves hold the whole contest: the window's claim on the file remembers them as
    // its own, and nothing is left unsaved. The window holds the contest's lock meanwhile.
    // A file changed behind the window (by a program that ignores the lock) is never saved
    // over: the journal keeps the stations' scores, and the window says so once, without
    // stopping anyone's work.
    sharingFileGuard_ = {[this](const std::string& path) {
                             if (guard_.unchangedSinceRead(path)) {
                                 serverSaveRefused_ = false;
                                 return true;
                             }
                             if (!serverSaveRefused_)
                                 messages_.notify(kServedFileChangedText, "Share on the Network");
                             serverSaveRefused_ = true;
                             return false;
                         },
                         [this](const std::string& path, std::string_view bytes) {
                             guard_.written(path, bytes);
                             noteContestUnchanged(session_);
                             showTitle();
                         }};
    sharing_.setFileGuard(sharingFileGuard_);
    // Stations key in bursts: the report is run again at most a few times a second.
    rerun_.setSingleShot(true);
    rerun_.setInterval(250);
    connect(&rerun_, &QTimer::timeout, this, &MainWindow::rerunShownReport);
    connect(&sharing_, &ContestSharing::contestChanged, this, &MainWindow::followStations);
}

void MainWindow::followStations() {
    // A running command may be writing the report itself: the report follows once it ends.
    if (commandRunning_) {
        rerunWaiting_ = true;
        return;
    }
    if (shownReport_ && !rerun_.isActive())
        rerun_.start();
}

void MainWindow::rerunShownReport() {
    if (commandRunning_) {
        rerunWaiting_ = true;
        return;
    }
    const ReportEntry* entry = shownReport_ ? reportCatalog().find(shownReport_) : nullptr;
    if (!entry)
        return;
    entry->run(document_, ReportArgs{}, report_);
    view_->refreshKeepingPlace();
}

void MainWindow::stopSharing() {
    // A save refused over a changed file was said already; what is unsaved is asked about next.
    if (sharing_.running() && !sharing_.stop() && !serverSaveRefused_)
        session_.messages.show(kFileSaveErrorText, kFileSaveErrorCaption);
    serverSaveRefused_ = false;
}

bool MainWindow::settleBefore(const std::string& action) {
    // Shared, the contest is saved whole when sharing stops (the stations were told their scores
    // are stored), so there is nothing to ask unless that save failed.
    stopSharing();
    return settleUnsavedChanges(session_, action);
}

bool MainWindow::openContest(const std::string& path) {
    if (!readContest(session_, path))
        return false;
    // A server that was killed leaves its journal beside the file: what it acknowledged goes in,
    // unless another program holds the contest (opened read-only, the file is not ours to save).
    if (guard_.readOnly())
        return true;
    const std::string recovered = recoverJournalOf(document_, currentPath_, &sharingFileGuard_);
    if (!recovered.empty())
        session_.messages.show(toCodePage(fromPath(recovered)), "Information", MessageButtons::Ok,
                               MessageAnswer::Ok);
    return true;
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
            if (item.shortcut)
                action->setShortcut(QKeySequence(QString::fromLatin1(item.shortcut)));
            const int id = item.id;
            connect(action, &QAction::triggered, this, [this, id] { runCommand(id); });
            actions_[id] = action;
        }
    }
}

// Null for an id that has no menu item, so callers must test the result.
QAction* MainWindow::action(int id) const {
    const auto it = actions_.find(id);
    return it == actions_.end() ? nullptr : it->second;
}

void MainWindow::setTitle(bool withFile) {
    titleWithFile_ = withFile;
    showTitle();
}

void MainWindow::showTitle() {
    // A contest that has been given a file (a save asked for a name) is titled with it.
    if (!currentPath_.empty())
        titleWithFile_ = true;
    QString title = windowTitleOf(titleWithFile_, currentPath_, document_.settings.contestName,
                                  hasUnsavedChanges(session_));
    // A contest another program holds: saving over it is refused, so say so where it shows.
    if (guard_.readOnly() && titleWithFile_ && !currentPath_.empty())
        title += " (read-only)";
    setWindowTitle(title);
}

// Every command ends here: the report view and the title's unsaved mark show the contest as the
// command left it.
void MainWindow::refresh() {
    view_->refresh();
    showTitle();
}

void MainWindow::openAtStart(const std::string& fileName) {
    if (fileName.empty())
        return;
    if (openContest(fileName)) {
        setTitle(true);
        report_.setWelcome();
        refresh();
    } else {
        startNewContest();
    }
}

void MainWindow::newContest() {
    // Cancelled, the contest and its report stay as they were; a Save that was tried may have
    // named the file, which the title then shows.
    if (settleBefore("starting a new contest"))
        startNewContest();
    else
        showTitle();
}

void MainWindow::startNewContest() {
    stopSharing();
    resetToDefaults(document_);
    markContestUnchanged(session_);
    currentPath_.clear();
    guard_.release();
    setTitle(false);
    report_.setWelcome();
    refresh();
}

void MainWindow::openContestCommand() {
    // Cancelled here or in the chooser, the contest and its report stay as they were.
    if (!settleBefore("opening another contest")) {
        showTitle();
        return;
    }
    const auto chosen = session_.files.chooseOpenFile(contestFileChooserRequest(false));
    if (!chosen) {
        showTitle();
        return;
    }
    stopSharing();
    openContest(*chosen);
    setTitle(true);
    report_.setWelcome();
    refresh();
}

void MainWindow::restorePreviousVersion() {
    // The version replaces the served file: the server lets go of it first, saving what it holds.
    stopSharing();
    // The restored contest opens as Open Contest leaves one: titled, over the welcome text.
    if (restorePreviousVersionCommand(this, session_)) {
        setTitle(true);
        report_.setWelcome();
    }
    refresh();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (settleBefore("closing")) {
        event->accept();
        return;
    }
    event->ignore();
    showTitle();
}

void MainWindow::runReport(const char* name) {
    const ReportEntry* entry = reportCatalog().find(name);
    if (!entry)
        return;  // not produced yet: the command does nothing
    entry->run(document_, ReportArgs{}, report_);
    shownReport_ = name;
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

// The welcome text goes up before the order is checked, so it stands behind the message as well as
// behind the dialog. With an empty order table the dialog is not opened at all.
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

// setsTitle asks for a new title after the dialog has succeeded, because the title is built from
// the contest name as well as from the path.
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
            // An id without a dialog in the catalogue must not wipe the report on the screen.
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

namespace {

// Commands that leave the contest and the report as they are.
bool leavesContestAndReport(int id) {
    switch (id) {
        case command::kPrint:
        case command::kPrintSmallFont:
        case command::kSaveReportToFile:
        case command::kExportResults:
        case command::kCopy:
        case command::kHelp:
        case command::kAbout:
        case command::kShareNetwork:
        case command::kSaveContest:
        case command::kSaveContestAs:
            return true;
        default:
            return false;
    }
}

}  // namespace

void MainWindow::runCommand(int id) {
    const bool reportCommand = reportNameOfCommand(id) != nullptr;
    const bool leaves = leavesContestAndReport(id);
    if (!reportCommand && !leaves)
        shownReport_ = nullptr;
    // While a command runs, stations still key (its dialogs wait in an event loop), but the
    // report and the timed save wait for it. The share dialog touches neither.
    commandRunning_ = id != command::kShareNetwork;
    savedDuringCommand_ = false;
    sharingStoppedBySave_ = false;
    sharing_.holdSaves(commandRunning_);
    const unsigned readsBefore = guard_.reads();
    // A command that runs out of memory is abandoned; the program goes on.
    try {
        runMenuCommand(id);
    } catch (const std::bad_alloc&) {
        report_.setWelcome();
        refresh();
        session_.messages.show("There is not enough memory to finish this command.", "Error");
    }
    commandRunning_ = false;
    sharing_.holdSaves(false);
    // A dialog that changed the contest without saving it: the pages follow, and it is saved.
    if (!reportCommand && !leaves && !savedDuringCommand_)
        sharing_.changedByWindow();
    if (guard_.reads() != readsBefore)
        sharing_.reloadedByWindow();
    if (sharingStoppedBySave_)
        session_.messages.show(
            "Sharing on the network stopped: the contest was saved to another "
            "file.",
            "Share on the Network");
    if (rerunWaiting_) {
        rerunWaiting_ = false;
        followStations();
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
        case command::kOpenContest:
            openContestCommand();
            break;
        case command::kSaveContest:
        case command::kSaveContestAs:
            // The title names the file only once the contest is in it. A save may also have
            // reloaded the file instead (a file changed behind the window), so the title is
            // drawn again from what the window holds now.
            if (saveContest(session_, id == command::kSaveContestAs || currentPath_.empty()) ||
                !currentPath_.empty())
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
        case command::kShareNetwork:
            runShareNetwork(this, session_, sharing_);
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
            restorePreviousVersion();
            break;
        case command::kImportScores:
        case command::kMergeStations:
            // A choice that was cancelled leaves the report as it was. Scores stored, the report
            // shown no longer holds them: the welcome text takes its place, as after the
            // score-entry dialogs, so nothing stale is read or printed.
            if (id == command::kImportScores ? importScoresCommand(this, session_)
                                             : mergeStationsCommand(this, session_)) {
                setTitle(true);
                report_.setWelcome();
                refresh();
            }
            break;
        case command::kPrintJudgingCards:
            printJudgingCardsCommand(this, session_);
            break;
        case command::kReadJudgingCards:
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

// Scrolls the report for keys that the focused widget has left alone. Handled keys leave the
// switch by break and are accepted at the end, so they go no further.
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
        // The menu only mentions F1 in its text and buildMenus sets no shortcut, so the key works
        // through this case.
        case Qt::Key_F1:
        case Qt::Key_Help:
            openManual(messages_);  // without refreshing the view
            break;
        default:
            if (isAboutAccelerator(*event)) {
                runCommand(command::kAbout);
                break;
            }
            // The base class decides whether the key is accepted, so this path returns before the
            // accept() below.
            QMainWindow::keyPressEvent(event);
            return;
    }
    event->accept();
}

}  // namespace scoralis
