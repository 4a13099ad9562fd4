#pragma once
// Message boxes and file choosers for tests: they record what was shown and answer from a queue.

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/session.h"

namespace scoralis::testing {

struct ShownMessage {
    std::string text;
    std::string caption;
    MessageButtons buttons;
    MessageAnswer defaultAnswer;
};

class FakeMessages : public MessageBoxes {
  public:
    std::vector<ShownMessage> shown;
    std::deque<MessageAnswer> answers;  // empty: the default button
    MessageAnswer show(const std::string& text, const std::string& caption, MessageButtons buttons,
                       MessageAnswer defaultAnswer) override;
};

class FakeFileChooser : public FileChooser {
  public:
    std::deque<std::optional<std::string>> answers;  // empty: cancel
    std::vector<FileChooserRequest> openRequests;
    std::vector<FileChooserRequest> saveRequests;
    std::optional<std::string> chooseOpenFile(const FileChooserRequest& request) override;
    std::optional<std::string> chooseSaveFile(const FileChooserRequest& request) override;
};

// A whole session over its own document, report and path.
struct FakeSession {
    ContestDocument document;
    ReportText report;
    std::string currentPath;
    FakeMessages messages;
    FakeFileChooser files;
    Session session{document, report, currentPath, messages, files};
    FakeSession();
    FakeSession(const FakeSession&) = delete;
    FakeSession& operator=(const FakeSession&) = delete;
};

// A fresh folder under the test temp area, removed with everything in it when the value goes.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

  private:
    std::string path_;
};

std::string readFileBytes(const std::string& path);
void writeFileBytes(const std::string& path, const std::string& bytes);

}  // namespace scoralis::testing
