/*
 * Converts the report to Unicode, hands it to a replaceable writer function and tells the user how
 * that went.
 */
#include "app/clipboard_copy.h"

#include <QClipboard>
#include <QGuiApplication>

#include "app/qt_text.h"

namespace scoralis {

const char* const kCopiedText = "The currently visible report was copied to the clipboard.";
const char* const kClipboardFailedText = "Could not open the clipboard.";

// Returns a reference to the one stored function, so an assignment through it holds for later
// copies too.
std::function<bool(const QString&)>& clipboardWriter() {
    static std::function<bool(const QString&)> writer = [](const QString& text) {
        QClipboard* clipboard = QGuiApplication::clipboard();
        if (!clipboard)
            return false;
        clipboard->setText(text, QClipboard::Clipboard);
        // Another program may keep the clipboard; read back to know that ours is there.
        return clipboard->text(QClipboard::Clipboard) == text;
    };
    return writer;
}

bool copyReportToClipboard(const ReportText& report, MessageBoxes& messages) {
    // The writer takes a QString, so the conversion comes first. A false result leaves with the
    // error box alone.
    if (!clipboardWriter()(fromCodePage(report.text()))) {
        messages.show(kClipboardFailedText, "Error");
        return false;
    }
    messages.show(kCopiedText, "Information");
    return true;
}

}  // namespace scoralis
