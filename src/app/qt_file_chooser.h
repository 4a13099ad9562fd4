#pragma once
// The system's open-file and save-file choosers.

#include <QPointer>
#include <QWidget>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/file_chooser.h"

namespace scoralis {

// Tests answer the choosers through this hook: while it is armed, a chooser records its settings
// and returns the next queued answer (a cancel when none is left).
struct FileChooserHook {
    bool armed = false;
    std::deque<std::optional<std::string>> answers;
    std::vector<FileChooserRequest> openRequests;
    std::vector<FileChooserRequest> saveRequests;
    std::vector<std::string> folderRequests;  // the folder chooser's captions
    void arm() { *this = {}, armed = true; }
    // The next queued answer taken off the queue; a cancel when none is left.
    std::optional<std::string> next() {
        if (answers.empty())
            return std::nullopt;
        auto answer = answers.front();
        answers.pop_front();
        return answer;
    }
};
FileChooserHook& fileChooserHook();

// The chooser's filter list: "Scoralis (*.scl);;All (*.*)".
QStringList nameFiltersOf(const FileChooserRequest& request);
// The default extension is added when the last part of the name has none.
std::string withDefaultExtension(const std::string& path, const std::string& extension);

// The system's folder chooser, where a new folder can be made too; nothing when cancelled.
std::optional<std::string> chooseFolder(QWidget* owner, const QString& caption);
// Several files chosen at once (the station files of a merge). While the hook is armed the next
// queued answer is taken, its paths separated by line feeds; nothing when cancelled.
std::vector<std::string> chooseOpenFiles(QWidget* owner, const FileChooserRequest& request);

class QtFileChooser : public FileChooser {
  public:
    explicit QtFileChooser(QWidget* owner) : owner_(owner) {}
    std::optional<std::string> chooseOpenFile(const FileChooserRequest& request) override;
    std::optional<std::string> chooseSaveFile(const FileChooserRequest& request) override;

  private:
    std::optional<std::string> choose(const FileChooserRequest& request, bool forSave);
    QPointer<QWidget> owner_;
};

}  // namespace scoralis
