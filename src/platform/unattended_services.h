#pragma once
// Message boxes, file choosers and a session for a run with nobody to answer them (the batch tool,
// and the desktop program's print, layout and screenshot commands).

#include <deque>
#include <optional>
#include <string>

#include "platform/file_chooser.h"
#include "platform/message_boxes.h"
#include "platform/session.h"

namespace scoralis {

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

// A session with nobody at it: a contest, a report buffer, a current path, message boxes written
// to standard error and file choosers that answer as they are told.
struct UnattendedSession {
    ContestDocument document;
    ReportText report;
    std::string currentPath;
    StderrMessages messages;
    QueuedFileChooser files;
    Session session{document, report, currentPath, messages, files};

    UnattendedSession();
    UnattendedSession(const UnattendedSession&) = delete;
    UnattendedSession& operator=(const UnattendedSession&) = delete;

    // Open Contest on the given path; a refusal's message goes to standard error.
    bool open(const std::string& path);
};

}  // namespace scoralis
