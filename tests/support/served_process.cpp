/*
 * Runs the command line tool's server as a child process and gives tests the means to talk to it.
 * The constructor learns the port and PIN from the child's first two output lines; clients need
 * the port, and stationToken trades the PIN for the token that postScore sends. Stopping also
 * collects the child.
 */
#include "support/served_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "support/fake_services.h"

namespace scoralis::testing {

namespace {

// Reads one line from fd, giving up after the deadline.
bool readLine(int fd, std::string& line, std::chrono::steady_clock::time_point deadline) {
    line.clear();
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd p{fd, POLLIN, 0};
        // Waits in slices of 100 ms so the deadline is still checked while the child is silent.
        if (::poll(&p, 1, 100) <= 0)
            continue;
        char c = 0;
        // One byte at a time, so nothing of the following line is swallowed before the next call.
        const ssize_t got = ::read(fd, &c, 1);
        // End of output, as when the child exits early.
        if (got <= 0)
            return false;
        if (c == '\n')
            return true;
        line += c;
    }
    return false;
}

}  // namespace

ServedProcess::ServedProcess(const std::string& contest, const std::vector<std::string>& extra) {
    errPath_ = contest + ".serve-stderr";
    int out[2];
    if (::pipe(out) != 0)
        return;
    pid_ = ::fork();
    if (pid_ == 0) {
        ::dup2(out[1], 1);
        const int err = ::open(errPath_.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        ::dup2(err, 2);
        ::close(out[0]);
        ::close(out[1]);
        std::vector<std::string> args = {SCORALIS_CLI, "serve",  contest,    "--port",
                                         "0",          "--bind", "127.0.0.1"};
        args.insert(args.end(), extra.begin(), extra.end());
        std::vector<char*> argv;
        // These pointers lead into args, which must not change from here until execv.
        for (auto& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(out[1]);
    // One limit for both lines together, not 20 seconds each.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    std::string second;
    if (readLine(out[0], firstLine, deadline) && readLine(out[0], second, deadline)) {
        const std::string prefix = "serving http://127.0.0.1:";
        // Otherwise port stays 0 and started() reports false.
        if (firstLine.rfind(prefix, 0) == 0 && firstLine.back() == '/')
            port = std::atoi(firstLine.c_str() + prefix.size());
        const std::string pinPrefix = "station pin: ";
        if (second.rfind(pinPrefix, 0) == 0)
            pin = second.substr(pinPrefix.size());
    }
    ::close(out[0]);
}

ServedProcess::~ServedProcess() {
    if (pid_ > 0)
        kill();
    std::remove(errPath_.c_str());
}

int ServedProcess::stop(int signal) {
    if (pid_ <= 0)
        return -1;
    ::kill(pid_, signal);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    // Makes a second stop, or the destructor, do nothing; the system may have given the old id to
    // another process.
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void ServedProcess::kill() {
    stop(SIGKILL);
}

std::string ServedProcess::errors() const {
    return readFileBytes(errPath_);
}

httplib::Client ServedProcess::client() const {
    httplib::Client c("127.0.0.1", port);
    c.set_connection_timeout(5);
    c.set_read_timeout(20);
    return c;
}

std::string stationToken(const ServedProcess& server, const std::string& station) {
    httplib::Client c = server.client();
    const nlohmann::json body = {{"pin", server.pin}, {"station", station}};
    const auto res = c.Post("/api/session", body.dump(), "application/json");
    if (!res || res->status != 200)
        return {};
    return nlohmann::json::parse(res->body).value("token", "");
}

httplib::Headers bearer(const std::string& token) {
    return {{"Authorization", "Bearer " + token}};
}

Keyed postScore(httplib::Client& c, const std::string& token, const nlohmann::json& score) {
    const auto res = c.Post("/api/scores", bearer(token), score.dump(), "application/json");
    if (!res)
        return {};
    // Parses without exceptions: a body that is not JSON becomes a discarded value, and the test
    // still sees the status.
    return {res->status, nlohmann::json::parse(res->body, nullptr, false)};
}

}  // namespace scoralis::testing
