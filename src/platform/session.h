#pragma once
// What a command or a dialog works on: the contest, the report buffer, the current file and the
// shell's services. The desktop shell, the batch tool and the tests each provide one.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "model/contest_document.h"
#include "model/report_text.h"
#include "platform/file_chooser.h"
#include "platform/message_boxes.h"

namespace scoralis {

struct Session;

// What guards a contest file against a second writer: Open Contest asks it before it reads a file
// and tells it what was read; Save Contest asks it before it replaces a file and tells it what was
// written. The desktop and the batch tool hand in one built on the contest lock (locking/); a
// session without one reads and saves as it always did.
class SaveGuard {
  public:
    virtual ~SaveGuard() = default;
    // Before Open Contest reads `path`: false when the file is not to be opened (the guard told
    // the user why); the document and the current file then stay as they were.
    virtual bool mayOpen(Session& session, const std::string& path) = 0;
    // The bytes just read from `path` became the document.
    virtual void opened(const std::string& path, std::string_view bytes) = 0;
    enum class Decision { Write, Cancel, WriteElsewhere };
    // Before a save replaces `path`: Write, Cancel (the guard told the user why, or reloaded the
    // file), or WriteElsewhere to ask for another name.
    virtual Decision mayWrite(Session& session, const std::string& path) = 0;
    // `bytes` now are the file at `path`.
    virtual void written(const std::string& path, std::string_view bytes) = 0;
    // The save to `path` that mayWrite let go ahead failed: the file is as it was.
    virtual void notWritten(const std::string& path) { (void)path; }
};

struct Session {
    ContestDocument& document;
    ReportText& report;
    std::string& currentPath;  // empty when the contest has no file yet
    MessageBoxes& messages;
    FileChooser& files;
    // Told the path of every contest file written; the batch tool logs saves through it.
    std::function<void(const std::string& path)> onSaved = {};
    // The contest file's bytes as last read or saved, against which the desktop tells whether
    // the contest holds changes not saved (platform/unsaved_changes.h); nothing where nobody asks
    // (the batch tool), which then spends no time or memory on it.
    std::optional<std::string> savedContest = {};

    // The guard against a second writer; none: every read and save goes ahead.
    SaveGuard* guard = nullptr;
};

}  // namespace scoralis
