#pragma once
// `scoralis-cli serve` run as a real process on a free port of 127.0.0.1, for tests that talk to
// it over HTTP.

#include <sys/types.h>

#include <httplib.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace scoralis::testing {

class ServedProcess {
  public:
    // Starts `scoralis-cli serve CONTEST --port 0 --bind 127.0.0.1 EXTRA...` and reads its first
    // two lines (the address and the PIN).
    explicit ServedProcess(const std::string& contest, const std::vector<std::string>& extra = {});
    ~ServedProcess();
    ServedProcess(const ServedProcess&) = delete;
    ServedProcess& operator=(const ServedProcess&) = delete;

    bool started() const { return port > 0; }
    // SIGTERM (or another signal), then waits: the exit code, -1 when killed by a signal.
    int stop(int signal = 15);
    // kill -9, then waits.
    void kill();
    // Everything it wrote to standard error (after it ended).
    std::string errors() const;

    httplib::Client client() const;

    int port = 0;
    std::string firstLine;
    std::string pin;

  private:
    pid_t pid_ = -1;
    std::string errPath_;
};

// A station session's token through POST /api/session; empty when refused.
std::string stationToken(const ServedProcess& server, const std::string& station = "Table 1");

// "Authorization: Bearer TOKEN".
httplib::Headers bearer(const std::string& token);

// POST /api/scores with a station's token: the status (0 with no answer) and the JSON answer.
struct Keyed {
    int status = 0;
    nlohmann::json body;
};
Keyed postScore(httplib::Client& c, const std::string& token, const nlohmann::json& score);

}  // namespace scoralis::testing
