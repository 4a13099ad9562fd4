#pragma once
// The batch tool's session: a contest, a report buffer, a current path, message boxes written to
// standard error and file choosers that answer as they are told.

#include <string>

#include "platform/session.h"
#include "platform/unattended_services.h"

namespace scoralis::cli {

struct CliSession {
    ContestDocument document;
    ReportText report;
    std::string currentPath;
    StderrMessages messages;
    QueuedFileChooser files;
    Session session{document, report, currentPath, messages, files};

    CliSession();
    CliSession(const CliSession&) = delete;
    CliSession& operator=(const CliSession&) = delete;

    // Open Contest on the given path; a refusal's message goes to standard error.
    bool open(const std::string& path);
};

}  // namespace scoralis::cli
