/*
 * Starts a session from a default contest and sets the welcome report after each read, successful
 * or not.
 */
#include "cli/cli_session.h"

#include "file/contest_reader.h"

namespace scoralis::cli {

CliSession::CliSession() {
    resetToDefaults(document);
}

bool CliSession::open(const std::string& path) {
    const bool ok = readContest(session, path);
    report.setWelcome();
    return ok;
}

}  // namespace scoralis::cli
