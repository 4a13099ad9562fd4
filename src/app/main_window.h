#pragma once
// The one main window: it owns the session (contest, report, current path), the menu bar and the
// report view, and turns every menu command and key into a call of the code that does the work.

#include <QMainWindow>
#include <QTimer>
#include <map>
#include <string>

#include "app/contest_sharing.h"
#include "app/qt_file_chooser.h"
#include "app/qt_message_boxes.h"
#include "app/report_view.h"
#include "locking/contest_guard.h"
#include "platform/session.h"

class QAction;
class QCloseEvent;
class QKeyEvent;

namespace scoralis {

class MainWindow : public QMainWindow {
    Q_OBJECT

  public:
    MainWindow();

    // The contest named on the command line: read it, or fall back to New Contest.
    void openAtStart(const std::string& fileName);
    // Runs a menu command to its end; ids without a command do nothing.
    void runCommand(int id);

    Session& session() { return session_; }
    ReportView& view() { return *view_; }
    QAction* action(int id) const;
    ContestSharing& sharing() { return sharing_; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    // Closing the window (Exit, the close box, the desktop) asks first about unsaved changes, and
    // stops sharing the contest: the requests in hand are answered, then saved.
    void closeEvent(QCloseEvent* event) override;

  private:
    void buildMenus();
    void setTitle(bool withFile);
    void showTitle();
    void refresh();
    void newContest();
    void startNewContest();
    // Before a command replaces or closes the contest: stops sharing, then asks about what is
    // still unsaved; false when the command is not to go on.
    bool settleBefore(const std::string& action);
    void openContestCommand();
    void restorePreviousVersion();
    void runReport(const char* name);
    void generateReasonsOrderCommand();
    void inputReasonsScores();
    void runDialog(int id, bool setsTitle);
    void runMenuCommand(int id);
    // Open Contest of a chosen file, with the journal a killed server left applied; true when read.
    bool openContest(const std::string& path);
    void stopSharing();
    void followStations();
    void rerunShownReport();

    ContestDocument document_;
    ReportText report_;
    std::string currentPath_;
    QtMessageBoxes messages_{this};
    QtFileChooser files_{this};
    Session session_{document_, report_, currentPath_, messages_, files_};
    // The claim on the open contest: held while it is open, checked before every save.
    ContestGuard guard_{GuardManner::Desktop};
    ReportView* view_ = nullptr;
    std::map<int, QAction*> actions_;
    bool titleWithFile_ = false;
    // Declared after the document it serves, so that it stops (and saves) before the document goes.
    ContestSharing sharing_{document_};
    ServedFileGuard sharingFileGuard_;  // what a save of the server tells the window
    // The catalogue report the view shows, which is run again as stations change the contest.
    const char* shownReport_ = nullptr;
    bool commandRunning_ = false;
    bool savedDuringCommand_ = false;
    bool sharingStoppedBySave_ = false;
    bool serverSaveRefused_ = false;  // said once, until a save of the server goes ahead again
    bool rerunWaiting_ = false;
    QTimer rerun_;
};

bool isAboutAccelerator(const QKeyEvent& event);

// The command line as one text: the arguments joined by single blanks, so that a path with
// blanks names the same file quoted or not.
std::string commandLineText(const QStringList& arguments);

}  // namespace scoralis
