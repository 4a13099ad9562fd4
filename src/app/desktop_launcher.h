#pragma once
// Opening a file or a page with the desktop's own program for it (the web browser, the
// spreadsheet program, the file manager).

#include <QUrl>
#include <functional>

namespace scoralis {

// Starts the desktop's opener for url and returns at once. False when no opener could be
// started. The opener itself may find no program, or the program may fail to start (a browser
// refusing to run): `failed` is then called later, from the event loop.
bool openWithDesktop(const QUrl& url, std::function<void()> failed);

}  // namespace scoralis
