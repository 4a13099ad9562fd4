/*
 * Shares the window's open contest with the stations through a ContestServer that works on the
 * same document. The server's HTTP threads only wake this object; the queued changes are applied
 * on its own thread, by the wake or by the timer, which also saves when due. While sharing runs,
 * the window must report its own saves, reloads and edits through the three methods at the end.
 */
#include "app/contest_sharing.h"

#include <QMetaObject>
#include <cstdio>
#include <filesystem>

#include "server/served_contest.h"
#include "file/companion_path.h"

namespace scoralis {

const char* const kServedFileChangedText =
    "The contest file was changed by another program since it was opened, so the stations' "
    "scores are not saved over it; the journal beside it keeps them. Choose File > Save Contest "
    "to reload the file (the stations' scores are kept) or to save the contest under another "
    "name.";

// Returns a reference, so a caller can set another address before start() reads it. The default
// listens on every IPv4 interface.
std::string& shareBindAddress() {
    static std::string address = "0.0.0.0";
    return address;
}

std::string recoverJournalOf(ContestDocument& document, const std::string& path,
                             const ServedFileGuard* guard) {
    const std::string journalPath = journalFileOf(path);
    std::error_code error;
    if (path.empty() || !std::filesystem::exists(journalPath, error))
        return {};
    ChangeJournal journal;
    if (journal.open(journalPath))
        return {};
    const JournalRecovery recovery = recoverFromJournal(document, path, journal, guard);
    journal.close();
    // Until the contest is saved, the journal is what holds these scores on disk, so it is removed
    // only after a successful save.
    if (recovery.saved)
        std::remove(journalPath.c_str());
    return recovery.message;
}

ContestSharing::ContestSharing(ContestDocument& document, QObject* parent)
    : QObject(parent), document_(document) {
    // Saves a few seconds after the keying stops, and a fallback for a wake that was missed.
    ticker_.setInterval(500);
    connect(&ticker_, &QTimer::timeout, this, &ContestSharing::tick);
}

ContestSharing::~ContestSharing() {
    stop();
}

std::optional<std::string> ContestSharing::start(const std::string& path, int port,
                                                 bool published) {
    // Already sharing counts as success; the new path and port are ignored.
    if (running())
        return std::nullopt;
    auto server = std::make_unique<ContestServer>(document_, path);
    server->setFileGuard(fileGuard_);
    // Called from the HTTP threads: one queued call at a time is enough to run the whole queue.
    server->setWakeOwner([this] {
        if (!wakePending_.exchange(true))
            QMetaObject::invokeMethod(this, &ContestSharing::applyQueued, Qt::QueuedConnection);
    });
    // On refusal the local server is destroyed and this object stays as it was.
    if (std::optional<std::string> refused =
            server->start({shareBindAddress(), port, std::string(), published}))
        return refused;
    server_ = std::move(server);
    path_ = path;
    ticker_.start();
    // The journal of a server that was killed may have changed the contest.
    if (!server_->recoveryMessage().empty())
        emit contestChanged();
    return std::nullopt;
}

bool ContestSharing::stop() {
    if (!server_)
        return true;
    ticker_.stop();
    const bool saved = server_->stop();
    // Read before the reset below destroys the server.
    const bool changed = server_->revision() > 0;
    server_.reset();
    path_.clear();
    if (changed)
        emit contestChanged();
    return saved;
}

void ContestSharing::applyQueued() {
    // Cleared before the queue runs, so a change arriving meanwhile can post another wake.
    wakePending_ = false;
    if (running() && server_->applyQueued())
        emit contestChanged();
}

void ContestSharing::tick() {
    applyQueued();
    if (running() && !savesHeld_)
        server_->saveIfDue();
}

bool ContestSharing::savedByWindow(const std::string& path) {
    if (!running())
        return true;
    // Saved under another name: sharing ends, and false tells the caller so.
    if (path != path_) {
        stop();
        return false;
    }
    server_->documentSavedByOwner();
    return true;
}

void ContestSharing::reloadedByWindow() {
    if (running())
        server_->documentReloadedByOwner();
}

void ContestSharing::changedByWindow() {
    if (running())
        server_->documentChangedByOwner();
}

}  // namespace scoralis
