#pragma once
// The open contest served on the venue network from the desktop: the window's GUI thread is the
// server's owner. Stations' changes are applied when the server wakes the GUI thread (a queued
// call), so the window's own dialogs and the stations change the one contest one change at a
// time. The window reruns its report as changes come in.
//
// Saving: every save happens on the GUI thread, so the server's and the dialogs' saves never
// overlap. The server's timed save waits while a command (a dialog) runs, so a half-edited
// contest is not written behind the dialog's back; the journal holds the stations' changes
// meanwhile. A dialog's own save of the served file counts as the server's save (the journal is
// emptied up to what the file holds), so a station's older value is never replayed over it.

#include <QObject>
#include <QTimer>
#include <atomic>
#include <memory>
#include <optional>
#include <string>

#include "server/contest_server.h"

namespace scoralis {

// Said once when the server's save finds the file changed by a program that ignores the lock.
extern const char* const kServedFileChangedText;

// The address the desktop's server listens on: every address of this machine; tests bind the
// loopback address.
std::string& shareBindAddress();

// A contest just opened whose journal (left by a server that was killed) holds changes the file
// lacks: applies them, saves, and returns the message saying so; "" when there was nothing.
std::string recoverJournalOf(ContestDocument& document, const std::string& path,
                             const ServedFileGuard* guard = nullptr);

class ContestSharing : public QObject {
    Q_OBJECT

  public:
    explicit ContestSharing(ContestDocument& document, QObject* parent = nullptr);
    ~ContestSharing() override;

    // Serves the contest saved at `path`; the refusal's text when it cannot.
    std::optional<std::string> start(const std::string& path, int port, bool published);
    // Answers the requests in hand and saves; true when nothing is left unsaved.
    bool stop();
    bool running() const { return server_ && server_->running(); }
    ContestServer* server() { return server_.get(); }
    const std::string& servedPath() const { return path_; }

    // Told of every save of the server (set before start), so the window's claim on the file and
    // its unsaved-changes mark follow what the server wrote.
    void setFileGuard(ServedFileGuard guard) { fileGuard_ = std::move(guard); }

    // While held (a command runs), timed saves wait.
    void holdSaves(bool held) { savesHeld_ = held; }
    // The window saved the contest to `path`. False when that is not the served file: sharing
    // was stopped, as the stations would key into a file the window no longer shows.
    bool savedByWindow(const std::string& path);
    // A command changed the contest without saving it.
    void changedByWindow();
    // A command read the served file again (Reload): the stations' journalled scores go back in.
    void reloadedByWindow();

  signals:
    // Stations changed the contest.
    void contestChanged();

  private:
    void applyQueued();
    void tick();

    ContestDocument& document_;
    std::unique_ptr<ContestServer> server_;
    std::string path_;
    QTimer ticker_;
    std::atomic<bool> wakePending_{false};
    bool savesHeld_ = false;
    ServedFileGuard fileGuard_;
};

}  // namespace scoralis
