/*
 * Takes an export from the user's choices to the finished result: the kind, then the target, then
 * the writing under a progress bar, then an offer to open what was written. Leaving either chooser
 * ends the command without a message, while a failed export shows the writer's own text. The kind
 * chooser, the finished message and the progress callback share one static hook, which answers in
 * place of the first two while armed. Opening goes through a replaceable function, and its failure
 * can be reported at once or later from the event loop.
 */
#include "app/export_results.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <algorithm>
#include <climits>
#include <filesystem>

#include "app/desktop_launcher.h"
#include "app/qt_file_chooser.h"
#include "app/qt_message_boxes.h"
#include "app/qt_text.h"
#include "export/staged_folder.h"

namespace scoralis {

// One object for the whole program, returned by reference so that what a test queues is what the
// command takes, and what the command records is what the test reads.
ExportResultsHook& exportResultsHook() {
    static ExportResultsHook hook;
    return hook;
}

namespace {

// Message boxes take Windows-1252 text; a path is the file system's UTF-8.
std::string pathText(const std::string& path) {
    return toCodePage(fromPath(path));
}

std::string cannotOpenText(const std::string& target) {
    return "No program could be started to open " + pathText(target) + ".";
}

}  // namespace

// Assigning to the returned reference replaces the opener for later exports.
std::function<bool(const QUrl&)>& exportOpener() {
    static std::function<bool(const QUrl&)> opener = [](const QUrl& url) {
        // When no program takes the export after all, the same message says so.
        const std::string target = toPath(url.toLocalFile());
        // The target is captured by value because the callback can run after runExportResults has
        // returned. The parent window is looked up at that moment for the same reason.
        return openWithDesktop(url, [target] {
            QtMessageBoxes(QApplication::activeWindow())
                .show(cannotOpenText(target), "Warning", MessageButtons::Ok, MessageAnswer::Ok);
        });
    };
    return opener;
}

namespace {

const char* const kCaption = "Export Results";

// No value means cancelled. With the hook armed, both an empty queue and a queued empty value
// count as that.
std::optional<ExportFormat> chooseFormat(QWidget* owner) {
    ExportResultsHook& hook = exportResultsHook();
    if (hook.armed) {
        if (hook.formats.empty())
            return std::nullopt;
        const std::optional<ExportFormat> answer = hook.formats.front();
        hook.formats.pop_front();
        return answer;
    }
    // In the order of ExportFormat.
    const QStringList kinds = {QStringLiteral("HTML site (a folder of web pages)"),
                               QStringLiteral("CSV files (a folder)"),
                               QStringLiteral("Excel workbook (.xlsx file)")};
    bool ok = false;
    const QString chosen =
        QInputDialog::getItem(owner, QString::fromLatin1(kCaption),
                              QStringLiteral("Export the results as:"), kinds, 0, false, &ok);
    // The second test also guards the cast below: a text not in the list would have index -1.
    if (!ok || !kinds.contains(chosen))
        return std::nullopt;
    // The list position is the enum value, so choosing the second line, index 1, gives the format
    // numbered 1. A new format needs its line at the matching place.
    return static_cast<ExportFormat>(kinds.indexOf(chosen));
}

std::optional<std::string> chooseTarget(QWidget* owner, Session& session, ExportFormat format) {
    switch (format) {
        case ExportFormat::Workbook: {
            FileChooserRequest request;
            request.filters = {{"Excel workbook", "*.xlsx"}};
            request.defaultExtension = "xlsx";
            request.maxPathLength = 4096;
            // The chooser is asked to confirm overwriting a workbook, so runExportResults puts its
            // own question for folders only.
            request.overwritePrompt = true;
            return session.files.chooseSaveFile(request);
        }
        case ExportFormat::HtmlSite:
            return chooseFolder(owner, QStringLiteral("Folder for the results site"));
        case ExportFormat::Csv:
            return chooseFolder(owner, QStringLiteral("Folder for the CSV files"));
    }
    return std::nullopt;
}

// The error_code overloads do not throw. A missing path or a plain file gives false, while a
// folder whose contents cannot be listed gives true, because is_empty returns false on an error.
bool holdsAnything(const std::string& folder) {
    std::error_code error;
    return std::filesystem::is_directory(folder, error) &&
           !std::filesystem::is_empty(folder, error);
}

// Stays a QString up to the message box, so a path with characters outside Windows-1252 is shown
// unchanged.
QString finishedText(ExportFormat format, const std::string& target) {
    const char* what = format == ExportFormat::HtmlSite ? "The results site was written to:"
                       : format == ExportFormat::Csv    ? "The CSV files were written to:"
                                                        : "The workbook was written to:";
    return QString::fromLatin1(what) + QLatin1Char('\n') + fromPath(target);
}

// True when the user asks to open the export.
bool showFinished(QWidget* owner, const QString& text) {
    ExportResultsHook& hook = exportResultsHook();
    if (hook.armed) {
        hook.finishedTexts.push_back(toPath(text));
        // With no answer queued the message counts as closed, though its text has been recorded.
        if (hook.openAnswers.empty())
            return false;
        const bool open = hook.openAnswers.front();
        hook.openAnswers.pop_front();
        return open;
    }
    QMessageBox box(QMessageBox::Information, QString::fromLatin1(kCaption), text,
                    QMessageBox::NoButton, owner);
    // Without this, Qt could take a path containing markup characters for rich text.
    box.setTextFormat(Qt::PlainText);
    QPushButton* open = box.addButton(QStringLiteral("&Open"), QMessageBox::AcceptRole);
    QPushButton* close = box.addButton(QMessageBox::Close);
    // Enter only closes: opening starts another program, which the official asks for by name.
    box.setDefaultButton(close);
    // Escape and the window's close button then count as Close, so neither opens the export.
    box.setEscapeButton(close);
    box.exec();
    return box.clickedButton() == open;
}

}  // namespace

void runExportResults(QWidget* owner, Session& session) {
    const std::optional<ExportFormat> format = chooseFormat(owner);
    if (!format)
        return;
    const std::optional<std::string> target = chooseTarget(owner, session, *format);
    if (!target || target->empty())
        return;

    // A folder that holds something is replaced only when the user says so, and asked only
    // where an earlier export may be replaced; elsewhere the export itself refuses, saying why.
    bool force = false;
    if (exportWritesFolder(*format) && holdsAnything(*target) &&
        !exportFolderReplaceable(*target)) {
        force = true;
    } else if (exportWritesFolder(*format) && holdsAnything(*target)) {
        // Any answer but OK leaves here, before anything is written.
        if (session.messages.show("The folder " + pathText(*target) +
                                      " is not empty.  Replace its contents with the export?",
                                  "Warning", MessageButtons::OkCancel,
                                  MessageAnswer::Cancel) != MessageAnswer::Ok)
            return;
        force = true;
    }

    // The null button text leaves out a Cancel button, and the range 0 to 0 shows a busy bar until
    // the first total arrives.
    QProgressDialog progress(QStringLiteral("Writing the results..."), QString(), 0, 0, owner);
    progress.setWindowTitle(QString::fromLatin1(kCaption));
    progress.setMinimumWidth(360);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(300);
    // With these on, reaching the maximum would reset and hide the dialog while writeExport may
    // still be working; it is closed explicitly afterwards.
    progress.setAutoReset(false);
    progress.setAutoClose(false);
    const ExportProgress onProgress = [&progress](long done, long total) {
        ExportResultsHook& hook = exportResultsHook();
        ++hook.progressCalls;
        hook.lastDone = done;
        hook.lastTotal = total;
        // Brings a long into int range. With a total of 5, a done of 7 is shown as 5, and a
        // negative count as 0.
        const int most = static_cast<int>(std::clamp<long>(total, 0, INT_MAX));
        if (progress.maximum() != most)
            progress.setMaximum(most);
        // For a modal dialog setValue also processes events, which is what repaints the window
        // during the writing.
        progress.setValue(static_cast<int>(std::clamp<long>(done, 0, most)));
    };
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const ExportOutcome outcome =
        writeExport(session.document, *format, *target, force, onProgress);
    // Override cursors stack, so each one set needs its restore; keep returns out of the lines
    // between.
    QApplication::restoreOverrideCursor();
    progress.close();

    if (!outcome.ok) {
        session.messages.show(pathText(outcome.message), "Error");
        return;
    }
    if (!showFinished(owner, finishedText(*format, *target)))
        return;
    const QUrl url = QUrl::fromLocalFile(fromPath(exportEntryPath(*format, *target)));
    // False means no opener could be started. A program that fails later is reported by the
    // callback in exportOpener instead.
    if (!exportOpener()(url))
        session.messages.show(cannotOpenText(*target), "Warning");
}

}  // namespace scoralis
