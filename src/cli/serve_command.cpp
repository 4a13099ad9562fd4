/*
 * Serves one contest over HTTP until a stop signal arrives. The main thread applies the queued
 * changes and saves in a loop, while a second thread does nothing but wait for the signal, set the
 * stop flag and wake that loop. Order matters: the signals are blocked first, the contest is
 * opened under its guard, the server gets callbacks to that same guard before it starts, and it is
 * stopped only after the signal thread has been joined.
 */
#include <pthread.h>
#include <signal.h>

#include <atomic>
#include <cstdio>
#include <memory>
#include <thread>

#include "cli/cli_session.h"
#include "cli/command_line.h"
#include "cli/commands.h"
#include "locking/contest_guard.h"
#include "reports/report_catalog.h"
#include "server/contest_server.h"
#include "server/served_contest.h"

namespace scoralis::cli {

namespace {

constexpr const char* kServeUsage =
    "scoralis-cli serve CONTEST.scl [--port N] [--bind ADDRESS] [--pin PIN] [--publish]";

struct ServeLine {
    std::string contest;
    std::string port = "8080";
    std::string bind = "0.0.0.0";
    std::string pin;
    bool publish = false;
};

// Takes 4 to 32 printable ASCII characters other than the space, as '!' and '~' are the two ends
// of that range. Bytes above 127 are refused whether char is signed or not: they are either
// negative, and so below '!', or greater than '~'.
bool pinAllowed(const std::string& pin) {
    if (pin.size() < 4 || pin.size() > 32)
        return false;
    for (char c : pin)
        if (c < '!' || c > '~')
            return false;
    return true;
}

int serve(const ServeLine& line, int port) {
    // SIGINT and SIGTERM are taken by one thread of their own, never by an HTTP thread.
    sigset_t stopping;
    sigemptyset(&stopping);
    sigaddset(&stopping, SIGINT);
    sigaddset(&stopping, SIGTERM);
    // A new thread inherits the mask of the thread that starts it, so this must come before any
    // other thread exists. sigwait needs the signals blocked too; otherwise their default action
    // would end the process without the final save.
    pthread_sigmask(SIG_BLOCK, &stopping, nullptr);

    // The server is the contest's one writer for as long as it serves: it holds the lock from the
    // read to the last save, and no save of it goes over a file changed behind its back.
    CliSession cli;
    ContestGuard guard(GuardManner::Server);
    cli.session.guard = &guard;
    if (!openContestToServe(cli.session, line.contest))
        return 1;
    ContestServer server(cli.document, line.contest);
    bool refusedOnce = false;  // said once; the journal keeps every change meanwhile
    // The first callback answers whether a path may be written, the second tells the guard which
    // bytes were written. They hold references to the session, the guard and the flag, which must
    // therefore be declared before the server so that they outlive it.
    server.setFileGuard({[&](const std::string& path) {
                             // A refusal holds for the rest of the run: the guard is not asked
                             // again, so the answer stays no.
                             if (refusedOnce)
                                 return false;
                             refusedOnce = guard.mayWrite(cli.session, path) !=
                                           SaveGuard::Decision::Write;
                             return !refusedOnce;
                         },
                         [&](const std::string& path, std::string_view bytes) {
                             guard.written(path, bytes);
                         }});
    if (auto refused = server.start({line.bind, port, line.pin, line.publish})) {
        std::fprintf(stderr, "%s\n", refused->c_str());
        return 1;
    }
    // The address is asked of the server once it has started, not put together from the options.
    std::printf("serving %s\nstation pin: %s\n", server.address().c_str(), server.pin().c_str());
    // Output to a pipe or file is buffered and the process now keeps running, so without the flush
    // a script waiting for the address would not see it.
    std::fflush(stdout);
    if (!server.recoveryMessage().empty())
        std::fprintf(stderr, "%s\n", server.recoveryMessage().c_str());

    std::atomic<bool> stop{false};
    std::thread signals([&] {
        int signal = 0;
        sigwait(&stopping, &signal);
        // Set before the wake, so that the loop finds the flag set when it is woken.
        stop = true;
        server.wake();
    });
    bool failing = false;  // said once until a save succeeds again
    while (!stop) {
        server.waitForQueued(std::chrono::milliseconds(500));
        server.applyQueued();
        const bool saved = server.saveIfDue();
        if (!saved && !failing)
            std::fprintf(stderr,
                         "%s: could not be saved; the journal beside it keeps every change, and "
                         "the save is tried again\n",
                         line.contest.c_str());
        // Follows the latest round: saved, failed, failed, saved, failed gives the message twice,
        // once for each run of failures.
        failing = !saved;
    }
    // The loop ends only after this thread has set the flag, so the join is short. Destroying the
    // thread object unjoined would terminate the program.
    signals.join();
    if (!server.stop()) {
        std::fprintf(stderr, "%s: not saved at the end; the journal beside it keeps the changes\n",
                     line.contest.c_str());
        return 1;
    }
    return 0;
}

}  // namespace

void addServeCommand(CLI::App& app) {
    auto line = std::make_shared<ServeLine>();
    CLI::App* command = addCommand(
        app, "serve",
        "serve the contest on the venue network: results for phones, data-entry stations",
        usageWithReason(kServeUsage), [line](CLI::App& self) {
            if (line->contest.empty() || !self.remaining().empty())
                return usageOf(self);
            const auto port = parseWholeNumber(line->port);
            if (!port || *port > 65535)
                return usageOf(self, "--port must be a whole number from 0 to 65535");
            // An empty PIN skips the check and is passed on as it is, since it means that none was
            // given.
            if (!line->pin.empty() && !pinAllowed(line->pin))
                return usageOf(self, "--pin must be 4 to 32 letters, digits or signs");
            return serve(*line, static_cast<int>(*port));
        });
    command->add_option("CONTEST", line->contest, "the contest file (.scl)");
    command->add_option("--port", line->port, "the port to listen on (0: any free one)");
    command->add_option("--bind", line->bind, "the address to listen on (every one by default)");
    command->add_option("--pin", line->pin, "the stations' PIN (a random one by default)");
    command->add_flag("--publish", line->publish, "show the results from the start");
}

}  // namespace scoralis::cli
