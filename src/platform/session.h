#pragma once
// What a command or a dialog works on: the contest, the report buffer, the current file and the
// shell's services. The desktop shell, the batch tool and the tests each provide one.

#include <functional>
#include <optional>
#include <string>

#include "model/contest_document.h"
#include "model/report_text.h"
#include "platform/file_chooser.h"
#include "platform/message_boxes.h"

namespace scoralis {

struct Session {
    ContestDocument& document;
    ReportText& report;
    std::string& currentPath;  // empty when the contest has no file yet
    MessageBoxes& messages;
    FileChooser& files;
    // Told the path of every contest file written; the batch tool logs saves through it.
    std::function<void(const std::string& path)> onSaved = {};
    // The contest file's bytes as last read or saved, against which the desktop tells whether
    // the contest holds changes not saved (file/unsaved_changes.h); nothing where nobody asks
    // (the batch tool), which then spends no time or memory on it.
    std::optional<std::string> savedContest = {};
};

}  // namespace scoralis
