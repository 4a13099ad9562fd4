#pragma once
// The contest served on the venue network: results pages for phones (public) and data-entry
// stations (behind the PIN), over HTTP (cpp-httplib).
//
// One owner holds the document. The owner is the thread that constructs the server and calls
// every member below not marked "any thread": the batch tool's main loop, or the desktop's GUI
// thread. HTTP threads never touch the document: each change and each look at it is posted to a
// queue that only the owner runs (applyQueued), so the desktop's own dialogs and every station
// change the one contest one change at a time. A station's score is committed to the journal on
// disk before the station is told it is stored.
//
// Driving it from a shell:
//
//     ContestServer server(document, path);
//     server.setWakeOwner([] { /* make the owner call applyQueued() soon */ });
//     if (auto refused = server.start({"0.0.0.0", 8080, pin, false})) ...;
//     // on the owner, whenever woken (and every second or so):
//     if (server.applyQueued()) refreshTheReportView();
//     server.saveIfDue();
//     // the owner changed the document itself (a dialog): server.documentChangedByOwner();
//     server.stop();  // answers the requests in hand, then saves

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "model/contest_document.h"
#include "server/change_journal.h"
#include "server/served_contest.h"

namespace httplib {
class Server;
}

namespace scoralis {

struct ServerSettings {
    std::string bind = "0.0.0.0";  // the address to listen on
    int port = 8080;               // 0: any free port
    std::string pin;               // empty: a random six-digit PIN
    bool published = false;        // results pages show scores
};

// How long after the last change the contest file is saved.
inline constexpr std::chrono::milliseconds kSaveDelay{3000};

class ContestServer {
  public:
    // The document and its file; both must outlive the server. The path is where it is saved and
    // where its journal lies beside it.
    ContestServer(ContestDocument& document, std::string contestPath);
    ~ContestServer();
    ContestServer(const ContestServer&) = delete;
    ContestServer& operator=(const ContestServer&) = delete;

    // Whoever holds the contest's lock checks every save of the server (set before start).
    void setFileGuard(ServedFileGuard guard) { fileGuard_ = std::move(guard); }

    // Opens the journal (first applying and saving what a killed server left in it: see
    // recoveryMessage) and starts listening. The refusal's text when it cannot.
    std::optional<std::string> start(const ServerSettings& settings);
    // Stops listening, answers the requests in hand (running the queue meanwhile), then saves
    // when anything changed. True when nothing is left unsaved.
    bool stop();
    bool running() const { return running_; }

    // Called from an HTTP thread each time something is queued for the owner (any thread).
    void setWakeOwner(std::function<void()> wake);
    // Runs everything queued, in order; true when the document changed.
    bool applyQueued();
    // Blocks until something is queued or the timeout passes (for an owner without an event
    // loop); true when something is queued.
    bool waitForQueued(std::chrono::milliseconds timeout);
    // Wakes waitForQueued (any thread), e.g. to stop.
    void wake();

    // Counts the accepted changes; the pages and their ETags follow it (any thread).
    uint64_t revision() const { return revision_; }
    // The owner changed the document itself: the pages follow, and the file is saved soon.
    void documentChangedByOwner();
    // The owner saved the document to the contest file itself (the desktop's dialogs save as
    // they go): the file holds every journalled change now, so none is replayed over it later.
    void documentSavedByOwner();
    // The owner read the contest file again (a file changed behind it, reloaded): the stations'
    // changes the journal holds and the file lacks go into the document again, to be saved soon.
    void documentReloadedByOwner();

    bool published() const { return published_; }  // any thread
    void setPublished(bool published);             // any thread

    // Saves the contest file when changes stopped kSaveDelay ago. False only when that save
    // failed (the journal still holds every change; the next call tries again).
    bool saveIfDue();
    // Saves now when anything changed since the last save.
    bool saveNow();
    bool unsaved() const { return savedRevision_ != revision_; }

    int port() const { return port_; }
    const std::string& pin() const { return pin_; }
    // "http://HOST:PORT/": the bind address, or, bound to every address, this machine's address
    // on the local network (what a phone types or scans).
    std::string address() const;
    // What the journal held that the file lacked when the server started ("" when nothing).
    const std::string& recoveryMessage() const { return recoveryMessage_; }

    // A document's copy at one revision, which HTTP threads read while the owner goes on.
    struct Snapshot;

    // Internal: HTTP threads post work for the owner and wait for it (any thread). `work` runs
    // on the owner, may change the document and returns the journal change it made (if any)
    // and what to do once the journal is on disk (with whether it got there).
    struct Work {
        std::optional<JournalChange> change;
        std::function<void(bool journalled)> then;
    };
    bool post(std::function<Work(ContestDocument&)> work);
    std::shared_ptr<const Snapshot> snapshot();

  private:
    void listenLoop();

    ContestDocument& document_;
    const std::string path_;
    ChangeJournal journal_;
    std::unique_ptr<httplib::Server> http_;
    std::thread listener_;
    std::atomic<bool> running_{false};
    std::atomic<bool> accepting_{false};
    std::atomic<bool> listening_{false};
    std::atomic<uint64_t> revision_{0};
    std::atomic<bool> published_{false};
    uint64_t savedRevision_ = 0;
    int64_t journalledUpTo_ = 0;  // journal sequence the last save holds
    bool keptVersion_ = false;    // the first save of a session keeps the file it replaces
    ServedFileGuard fileGuard_;
    std::chrono::steady_clock::time_point lastChange_{};
    int port_ = 0;
    std::string bind_;
    std::string pin_;
    std::string recoveryMessage_;

    std::mutex queueMutex_;
    std::condition_variable queued_;
    std::deque<std::function<Work(ContestDocument&)>> queue_;
    bool woken_ = false;
    std::function<void()> wakeOwner_;

    std::mutex snapshotMutex_;
    std::shared_ptr<const Snapshot> snapshot_;

    struct Routes;
    std::unique_ptr<Routes> routes_;
};

}  // namespace scoralis
