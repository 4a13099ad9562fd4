#include "app/window_title.h"

#include "app/qt_text.h"

namespace scoralis {

const char* const kBaseTitle = "Scoralis";

QString windowTitleOf(bool withFile, const std::string& path, const std::string& contestName,
                      bool unsaved) {
    QString title = QString::fromLatin1(kBaseTitle);
    if (withFile)
        title += " - " + fromPath(path) + " - " + fromCodePage(contestName);
    // The title buffer holds 499 characters; the mark comes before them.
    return (unsaved ? QStringLiteral("*") : QString()) + title.left(499);
}

}  // namespace scoralis
