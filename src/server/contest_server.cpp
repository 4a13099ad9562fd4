#include "server/contest_server.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <future>

#include "server/served_contest.h"
#include "server/served_snapshot.h"
#include "server/server_routes.h"
#include "server/station_access.h"
#include "file/companion_path.h"

namespace scoralis {

namespace {

constexpr size_t kMostRequestBytes = 64 * 1024;
// A thread serves one connection for as long as it is kept alive: enough threads for every
// station and a room of phones at once, or a new phone waits for an idle one to time out.
constexpr size_t kHttpThreads = 256;
// Connections are kept for this many requests; the library's 5 made every client reconnect
// all the time.
constexpr size_t kRequestsPerConnection = 1000;
constexpr std::chrono::seconds kOwnerAnswerWithin{15};

// This machine's first IPv4 address on a network, for the address the phones are shown.
std::string localNetworkAddress() {
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0)
        return "127.0.0.1";
    std::string found = "127.0.0.1";
    for (ifaddrs* it = list; it; it = it->ifa_next) {
        if (!it->ifa_addr || it->ifa_addr->sa_family != AF_INET || (it->ifa_flags & IFF_LOOPBACK) ||
            !(it->ifa_flags & IFF_UP))
            continue;
        char text[INET_ADDRSTRLEN] = {};
        const auto* in = reinterpret_cast<const sockaddr_in*>(it->ifa_addr);
        if (::inet_ntop(AF_INET, &in->sin_addr, text, sizeof text)) {
            found = text;
            break;
        }
    }
    ::freeifaddrs(list);
    return found;
}

}  // namespace

struct ContestServer::Routes {
    explicit Routes(const std::string& pin) : access(pin) {}
    StationAccess access;
};

ContestServer::ContestServer(ContestDocument& document, std::string contestPath)
    : document_(document), path_(std::move(contestPath)) {}

ContestServer::~ContestServer() {
    stop();
}

std::optional<std::string> ContestServer::start(const ServerSettings& settings) {
    if (running_)
        return std::string("the contest is already being served");
    if (std::optional<std::string> refused = journal_.open(journalFileOf(path_)))
        return refused;
    const JournalRecovery recovery = recoverFromJournal(document_, path_, journal_, &fileGuard_);
    recoveryMessage_ = recovery.message;

    pin_ = settings.pin.empty() ? randomPin() : settings.pin;
    published_ = settings.published;
    bind_ = settings.bind;
    routes_ = std::make_unique<Routes>(pin_);
    http_ = std::make_unique<httplib::Server>();
    http_->new_task_queue = [] { return new httplib::ThreadPool(kHttpThreads); };
    // The library's default also sets SO_REUSEPORT, which would let a second server share the
    // port and answer half the requests from another document.
    auto listening = std::make_shared<socket_t>(INVALID_SOCKET);
    http_->set_socket_options([listening](socket_t sock) {
        int yes = 1;
        ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        *listening = sock;
    });
    // A page goes out as two writes (head, body): without this the second waits for the phone's
    // delayed acknowledgement, some 40 ms a request.
    http_->set_tcp_nodelay(true);
    http_->set_payload_max_length(kMostRequestBytes);
    http_->set_read_timeout(std::chrono::seconds(10));
    http_->set_write_timeout(std::chrono::seconds(10));
    http_->set_keep_alive_timeout(5);
    http_->set_keep_alive_max_count(kRequestsPerConnection);
    http_->set_error_handler([](const httplib::Request&, httplib::Response& res) {
        if (res.body.empty())
            res.set_content(res.status == 413 ? "Request too large.\n" : "Not found.\n",
                            "text/plain; charset=utf-8");
    });
    // The results pages take any top-level name, so they come last.
    addStationApi(*http_, *this, routes_->access);
    addStationPages(*http_, *this, routes_->access);
    addResultsRoutes(*http_, *this);

    errno = 0;
    if (settings.port == 0) {
        port_ = http_->bind_to_any_port(bind_);
    } else {
        port_ = http_->bind_to_port(bind_, settings.port) ? settings.port : -1;
    }
    // The library listens with a backlog of 5: a room of phones connecting at once would see
    // their connections dropped and retried a second later. Listening again sets the backlog.
    if (port_ > 0 && *listening != INVALID_SOCKET)
        ::listen(*listening, SOMAXCONN);
    if (port_ <= 0) {
        const std::string reason = errno ? std::strerror(errno) : "refused";
        http_.reset();
        journal_.close();
        return "cannot listen on " + bind_ + " port " + std::to_string(settings.port) + ": " +
               reason;
    }
    savedRevision_ = revision_;
    keptVersion_ = recovery.applied > 0;  // the recovery's save kept the file as it was
    {
        std::lock_guard lock(queueMutex_);
        accepting_ = true;
    }
    listening_ = true;
    running_ = true;
    listener_ = std::thread([this] { listenLoop(); });
    // stop() can only end a listen that has begun.
    while (!http_->is_running() && listening_)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return std::nullopt;
}

void ContestServer::listenLoop() {
    http_->listen_after_bind();
    listening_ = false;
    wake();
}

bool ContestServer::stop() {
    if (!running_)
        return !unsaved();
    {
        std::lock_guard lock(queueMutex_);
        accepting_ = false;
    }
    http_->stop();
    // The requests in hand wait for the owner: keep answering them until every one is done.
    while (listening_) {
        applyQueued();
        waitForQueued(std::chrono::milliseconds(10));
    }
    listener_.join();
    applyQueued();
    running_ = false;
    const bool saved = saveNow();
    http_.reset();
    routes_.reset();
    journal_.close();
    // A clean stop leaves nothing beside the contest but its versions.
    if (saved)
        std::remove(journalFileOf(path_).c_str());
    return saved;
}

void ContestServer::setWakeOwner(std::function<void()> wake) {
    std::lock_guard lock(queueMutex_);
    wakeOwner_ = std::move(wake);
}

void ContestServer::wake() {
    {
        std::lock_guard lock(queueMutex_);
        woken_ = true;
    }
    queued_.notify_all();
}

bool ContestServer::waitForQueued(std::chrono::milliseconds timeout) {
    std::unique_lock lock(queueMutex_);
    queued_.wait_for(lock, timeout, [this] { return woken_ || !queue_.empty(); });
    woken_ = false;
    return !queue_.empty();
}

bool ContestServer::post(std::function<Work(ContestDocument&)> work) {
    std::function<void()> wakeOwner;
    {
        std::lock_guard lock(queueMutex_);
        if (!accepting_)
            return false;
        queue_.push_back(std::move(work));
        wakeOwner = wakeOwner_;
    }
    queued_.notify_all();
    if (wakeOwner)
        wakeOwner();
    return true;
}

bool ContestServer::applyQueued() {
    std::deque<std::function<Work(ContestDocument&)>> batch;
    {
        std::lock_guard lock(queueMutex_);
        batch.swap(queue_);
    }
    if (batch.empty())
        return false;
    // The whole batch goes to the journal in one commit, and only then is anyone answered.
    std::vector<Work> done;
    std::vector<JournalChange> changes;
    done.reserve(batch.size());
    for (auto& work : batch) {
        done.push_back(work(document_));
        if (done.back().change)
            changes.push_back(*done.back().change);
    }
    const bool journalled = journal_.append(changes);
    if (journalled && !changes.empty()) {
        revision_ += changes.size();
        lastChange_ = std::chrono::steady_clock::now();
    }
    if (journalled) {
        for (Work& work : done)
            if (work.then)
                work.then(true);
    } else {
        // Undone newest first, so a cell changed twice in the batch gets its first value back.
        for (auto it = done.rbegin(); it != done.rend(); ++it)
            if (it->then)
                it->then(false);
    }
    return journalled && !changes.empty();
}

void ContestServer::documentChangedByOwner() {
    ++revision_;
    lastChange_ = std::chrono::steady_clock::now();
}

void ContestServer::documentSavedByOwner() {
    documentChangedByOwner();
    savedRevision_ = revision_;
    keptVersion_ = true;  // that save kept the file it replaced
    journal_.forgetUpTo(journal_.lastSequence());
}

void ContestServer::documentReloadedByOwner() {
    applyJournalChanges(document_, journal_);
    documentChangedByOwner();
}

void ContestServer::setPublished(bool published) {
    published_ = published;
}

bool ContestServer::saveIfDue() {
    if (!unsaved())
        return true;
    if (std::chrono::steady_clock::now() - lastChange_ < kSaveDelay)
        return true;
    return saveNow();
}

bool ContestServer::saveNow() {
    if (!unsaved())
        return true;
    const uint64_t revision = revision_;
    const int64_t sequence = journal_.lastSequence();
    if (!saveServedContest(document_, path_, !keptVersion_, &fileGuard_))
        return false;
    keptVersion_ = true;
    savedRevision_ = revision;
    journal_.forgetUpTo(sequence);
    return true;
}

std::string ContestServer::address() const {
    std::string host = bind_;
    if (host.empty() || host == "0.0.0.0" || host == "::")
        host = localNetworkAddress();
    else if (host.find(':') != std::string::npos)
        host = "[" + host + "]";
    return "http://" + host + ":" + std::to_string(port_) + "/";
}

std::shared_ptr<const ContestServer::Snapshot> ContestServer::snapshot() {
    {
        std::lock_guard lock(snapshotMutex_);
        if (snapshot_ && snapshot_->revision == revision_)
            return snapshot_;
    }
    auto ready = std::make_shared<std::promise<void>>();
    std::future<void> made = ready->get_future();
    // Copied once the batch it comes in is journalled (or undone), so that a page never shows
    // a change that is not stored.
    const bool posted = post([this, ready](ContestDocument&) {
        return Work{std::nullopt, [this, ready](bool) {
                        std::lock_guard lock(snapshotMutex_);
                        if (!snapshot_ || snapshot_->revision != revision_)
                            snapshot_ = std::make_shared<const Snapshot>(revision_, document_);
                        ready->set_value();
                    }};
    });
    if (posted)
        made.wait_for(kOwnerAnswerWithin);
    std::lock_guard lock(snapshotMutex_);
    return snapshot_;
}

KeyedAnswer keyThroughOwner(ContestServer& server, const StationEntry& entry,
                            const std::string& station) {
    auto answer = std::make_shared<std::promise<KeyedAnswer>>();
    std::future<KeyedAnswer> answered = answer->get_future();
    const bool posted = server.post([&server, entry, station, answer](ContestDocument& doc) {
        StationOutcome outcome = keyStationEntry(doc, entry, station);
        ContestServer::Work work;
        work.change = outcome.change;
        work.then = [&server, &doc, answer, outcome](bool journalled) {
            if (!journalled)
                undoStationEntry(doc, outcome);
            answer->set_value(KeyedAnswer{true, journalled, outcome, server.revision()});
        };
        return work;
    });
    if (!posted || answered.wait_for(kOwnerAnswerWithin) != std::future_status::ready)
        return {};
    return answered.get();
}

void sendJson(httplib::Response& res, int status, const nlohmann::json& body) {
    res.status = status;
    res.set_header("Cache-Control", "no-store");
    res.set_content(body.dump(), "application/json");
}

}  // namespace scoralis
