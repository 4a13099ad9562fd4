/*
 * Turns chooser requests into Qt dialogs and hands back plain path strings, with an empty result
 * for a cancel. The choosers ask the shared hook first; while it is armed they log the request,
 * take its next answer and build no dialog. Otherwise title, folder and filters are set before the
 * dialog runs, and the chosen names are converted with toPath. Opening and saving one file share a
 * single routine, while folders and multiple files have their own.
 */
#include "app/qt_file_chooser.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <algorithm>

#include "app/qt_text.h"

namespace scoralis {

namespace {

// An empty title or folder is skipped, which leaves Qt's own default in place.
void applyTitleAndFolder(QFileDialog& dialog, const FileChooserRequest& request) {
    if (!request.title.empty())
        dialog.setWindowTitle(fromPath(request.title));
    if (!request.folder.empty())
        dialog.setDirectory(fromPath(request.folder));
}

}  // namespace

// Built on the first call and shared from then on, so what a test arms here is what the choosers
// see.
FileChooserHook& fileChooserHook() {
    static FileChooserHook hook;
    return hook;
}

// Keeps the request's order, because the callers preselect the first entry.
QStringList nameFiltersOf(const FileChooserRequest& request) {
    QStringList filters;
    for (const auto& filter : request.filters)
        filters << QString::fromStdString(filter.label + " (" + filter.pattern + ")");
    return filters;
}

// The extension comes without its dot: "out/log" with "scl" gives "out/log.scl".
std::string withDefaultExtension(const std::string& path, const std::string& extension) {
    if (extension.empty() || path.empty())
        return path;
    // Only the part after the last slash is searched for a dot, so "v1.2/log" still gets an
    // extension. A path ending in a slash has no name and is returned as it is.
    const size_t slash = path.find_last_of('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (name.empty() || name.find('.') != std::string::npos)
        return path;
    return path + "." + extension;
}

namespace {

// A folder chooser that takes the name of a folder not made yet and makes it: an export usually
// goes into a new folder, and the system's chooser would only say the folder is not found.
class NewFolderChooser : public QFileDialog {
  public:
    NewFolderChooser(QWidget* owner, const QString& caption) : QFileDialog(owner, caption) {
        setFileMode(QFileDialog::Directory);
        setOption(QFileDialog::ShowDirsOnly);
        // Only Qt's own chooser comes back here before it refuses a name.
        setOption(QFileDialog::DontUseNativeDialog);
    }
    // The folder has to exist before the base class checks the name, so it is made first. A failed
    // mkdir is left for that check to refuse.
    void accept() override {
        const QStringList chosen = selectedFiles();
        if (chosen.size() == 1) {
            const QFileInfo folder(chosen.front());
            // Makes one level only: for "a/b/c", "a/b" must already be there.
            if (!folder.exists() && folder.dir().exists())
                folder.dir().mkdir(folder.fileName());
        }
        QFileDialog::accept();
    }
};

}  // namespace

std::optional<std::string> chooseFolder(QWidget* owner, const QString& caption) {
    FileChooserHook& hook = fileChooserHook();
    if (hook.armed) {
        hook.folderRequests.push_back(toPath(caption));
        return hook.next();
    }
    NewFolderChooser dialog(owner, caption);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return toPath(dialog.selectedFiles().front());
}

std::optional<std::string> QtFileChooser::chooseOpenFile(const FileChooserRequest& request) {
    return choose(request, false);
}

std::optional<std::string> QtFileChooser::chooseSaveFile(const FileChooserRequest& request) {
    return choose(request, true);
}

// A hooked answer returns straight away, without the default extension or the length limit applied
// below.
std::optional<std::string> QtFileChooser::choose(const FileChooserRequest& request, bool forSave) {
    FileChooserHook& hook = fileChooserHook();
    if (hook.armed) {
        (forSave ? hook.saveRequests : hook.openRequests).push_back(request);
        return hook.next();
    }

    QFileDialog dialog(owner_);
    applyTitleAndFolder(dialog, request);
    dialog.setNameFilters(nameFiltersOf(request));
    // With no filters, value(0) gives an empty string instead of reading past the list.
    dialog.selectNameFilter(dialog.nameFilters().value(0));
    dialog.setDefaultSuffix(QString::fromStdString(request.defaultExtension));
    if (forSave) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.overwritePrompt);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    std::string path = toPath(dialog.selectedFiles().front());
    // Some native choosers hand back the typed name without the default extension.
    if (forSave)
        path = withDefaultExtension(path, request.defaultExtension);
    // The name field holds maxPathLength characters with its terminator; a longer name is refused
    // by the chooser as the name field's overflow.
    if (path.empty() || path.size() >= request.maxPathLength)
        return std::nullopt;
    return path;
}

// An empty vector stands for a cancel, whether it comes from the hook or the dialog.
std::vector<std::string> chooseOpenFiles(QWidget* owner, const FileChooserRequest& request) {
    std::vector<std::string> paths;
    FileChooserHook& hook = fileChooserHook();
    if (hook.armed) {
        hook.openRequests.push_back(request);
        const auto answer = hook.next();
        if (!answer)
            return paths;
        size_t start = 0;
        // Empty pieces are dropped: "a\n\nb" gives "a" and "b". With no line feed left, end is
        // clamped to the size, so start passes it and the loop stops.
        while (start <= answer->size()) {
            const size_t end = std::min(answer->find('\n', start), answer->size());
            if (end > start)
                paths.push_back(answer->substr(start, end - start));
            start = end + 1;
        }
        return paths;
    }
    QFileDialog dialog(owner);
    applyTitleAndFolder(dialog, request);
    dialog.setNameFilters(nameFiltersOf(request));
    dialog.selectNameFilter(dialog.nameFilters().value(0));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    if (dialog.exec() != QDialog::Accepted)
        return paths;
    for (const QString& file : dialog.selectedFiles())
        paths.push_back(toPath(file));
    return paths;
}

}  // namespace scoralis
