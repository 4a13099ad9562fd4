#pragma once
// Copy: the whole report on the clipboard as plain text.

#include <QString>
#include <functional>

#include "model/report_text.h"
#include "platform/message_boxes.h"

namespace scoralis {

extern const char* const kCopiedText;  // "The currently visible report was copied ..."
extern const char* const kClipboardFailedText;

// Puts the text on the system clipboard and checks that it holds it; tests replace it.
std::function<bool(const QString&)>& clipboardWriter();

// The report, converted from the code page, then the information message; when the clipboard
// cannot be taken, an error and no success message. True when copied.
bool copyReportToClipboard(const ReportText& report, MessageBoxes& messages);

}  // namespace scoralis
