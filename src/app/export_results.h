#pragma once
// File > Export Results...: the kind of export and its target chosen by the user, the export
// written under a progress bar, then a message with the path and a button that opens it.

#include <QUrl>
#include <QWidget>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "export/export_format.h"
#include "platform/session.h"

namespace scoralis {

// Tests answer the export's own questions through this hook: while it is armed, the kind chooser
// takes the next queued kind (nothing: cancelled) and the finished message the next queued
// answer (true: Open; none left: Close); what they showed is recorded.
struct ExportResultsHook {
    bool armed = false;
    std::deque<std::optional<ExportFormat>> formats;
    std::deque<bool> openAnswers;
    std::vector<std::string> finishedTexts;
    long progressCalls = 0;
    long lastDone = -1, lastTotal = -1;
    void arm() { *this = {}, armed = true; }
};
ExportResultsHook& exportResultsHook();

// How a finished export is opened; tests replace it. Returns whether the handler started.
std::function<bool(const QUrl&)>& exportOpener();

void runExportResults(QWidget* owner, Session& session);

}  // namespace scoralis
