#pragma once
// The batch tool's session: a contest, a report buffer, a current path, message boxes written to
// standard error and file choosers that answer as they are told.

#include <deque>
#include <optional>
#include <string>

#include "platform/session.h"

namespace scoralis::cli {

// Message boxes that print their text to standard error and answer with the default button.
class StderrMessages : public MessageBoxes {
  public:
    MessageAnswer show(const std::string& text, const std::string& caption, MessageButtons buttons,
                       MessageAnswer defaultAnswer) override;
};

// File choosers without a user: they answer with the queued paths, then cancel.
class QueuedFileChooser : public FileChooser {
  public:
    std::deque<std::optional<std::string>> answers;
    std::optional<std::string> chooseOpenFile(const FileChooserRequest& request) override;
    std::optional<std::string> chooseSaveFile(const FileChooserRequest& request) override;

  private:
    std::optional<std::string> next();
};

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
