#pragma once
// The user's manual: an HTML page installed with the program, opened by the system's handler for
// HTML files.

#include <QString>
#include <QUrl>
#include <functional>

#include "platform/message_boxes.h"

namespace scoralis {

extern const char* const kHelpFailureText;  // "Unable to spawn help.  Please select ..."

// Where the manual is: beside the installed program, or in the source tree of a build.
QString manualPath();

// How the page is opened; tests replace it. Returns whether the handler started.
std::function<bool(const QUrl&)>& manualOpener();

// Opens the manual with the argument text appended (every caller passes an empty one); shows the
// failure message when it cannot be started.
void openManual(MessageBoxes& messages, const QString& argument = {});

}  // namespace scoralis
