/*
 * Finds the manual's page on disk and hands it to a replaceable opener. A missing page, an opener
 * that does not start and a browser that fails later all end in the same message.
 */
#include "app/help_manual.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include "app/desktop_launcher.h"
#include "app/qt_message_boxes.h"

namespace scoralis {

const char* const kHelpFailureText =
    "Unable to spawn help.  Please select Scoralis Help from the start menu.";

// The first candidate that is a file wins, so an installed manual goes before one in a source
// tree. Empty when none exists.
QString manualPath() {
    const QString programDir = QCoreApplication::applicationDirPath();
    const QStringList candidates = {
        programDir + "/../share/doc/scoralis/manual/index.html",
        programDir + "/docs/manual/index.html",
#ifdef SCORALIS_SOURCE_DIR
        QStringLiteral(SCORALIS_SOURCE_DIR) + "/docs/manual/index.html",
#endif
    };
    for (const QString& candidate : candidates)
        if (QFileInfo(candidate).isFile())
            return QDir::cleanPath(candidate);
    return {};
}

std::function<bool(const QUrl&)>& manualOpener() {
    static std::function<bool(const QUrl&)> opener = [](const QUrl& url) {
        // When the browser does not take the page after all, the same message says so.
        return openWithDesktop(url, [] {
            QtMessageBoxes(QApplication::activeWindow())
                .show(kHelpFailureText, "Error", MessageButtons::Ok, MessageAnswer::Ok);
        });
    };
    return opener;
}

void openManual(MessageBoxes& messages, const QString& argument) {
    const QString path = manualPath();
    bool started = false;
    if (!path.isEmpty()) {
        QUrl url = QUrl::fromLocalFile(path);
        // The argument becomes the part of the URL after "#", so it selects a place within the
        // page.
        if (!argument.isEmpty())
            url.setFragment(argument);
        started = manualOpener()(url);
    }
    // Covers both a missing page and an opener that refused at once.
    if (!started)
        messages.show(kHelpFailureText, "Error");
}

}  // namespace scoralis
