/*
 * Lets the user pick one of the contest's kept versions and puts it in place of the current
 * contest. The command first makes sure there is a file with versions, then settles unsaved
 * changes, lists the versions, asks for a choice and a confirmation, and only then restores. A
 * refusal or Cancel at one of these steps ends it with false. The version list is read three
 * times, because both the save and the restore can add to it.
 */
#include "app/restore_version_command.h"

#include <QFontDatabase>
#include <QInputDialog>
#include <QListView>

#include "app/qt_text.h"
#include "file/previous_versions.h"
#include "platform/unsaved_changes.h"
#include "versions/restore_version.h"

namespace scoralis {

const char* const kRestoreCaption = "Restore Previous Version";

namespace {

VersionChoice choiceForTesting;

// Gives the 0-based line chosen, or nothing for Cancel. The lines must not be empty, since the
// first one is preselected; the command makes sure of that before it gets here.
std::optional<int> askForVersion(QWidget* parent, const std::vector<std::string>& lines) {
    if (choiceForTesting)
        return choiceForTesting(lines);
    QStringList items;
    for (const auto& line : lines)
        items << fromCodePage(line);
    QInputDialog dialog(parent);
    dialog.setWindowTitle(kRestoreCaption);
    dialog.setLabelText(fromCodePage(versionListHeading()));
    dialog.setOption(QInputDialog::UseListViewForComboBoxItems);
    dialog.setComboBoxItems(items);
    // The newest version is chosen to begin with, so Enter restores the last save's file.
    dialog.setTextValue(items.front());
    dialog.setOkButtonText("&Restore");
    // The columns line up only in a fixed-pitch font.
    dialog.setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    dialog.resize(620, 420);
    // A double click on a line chooses it, as in a file chooser.
    if (auto* list = dialog.findChild<QListView*>())
        QObject::connect(list, &QListView::doubleClicked, &dialog, &QDialog::accept);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // The dialog hands back the text of the line, not its row, so the row is looked up: the third
    // line gives 2. A text that is not in the list gives -1 and counts as Cancel.
    const int index = static_cast<int>(items.indexOf(dialog.textValue()));
    return index >= 0 ? std::optional<int>(index) : std::nullopt;
}

}  // namespace

void setVersionChoiceForTesting(VersionChoice choice) {
    choiceForTesting = std::move(choice);
}

bool restorePreviousVersionCommand(QWidget* parent, Session& session) {
    if (session.currentPath.empty()) {
        session.messages.show("The contest has no file yet, so it has no previous versions.",
                              "Information");
        return false;
    }
    // Checked before the question about unsaved changes, so nobody is asked to save for a list
    // that would be empty.
    if (listPreviousVersions(session.currentPath).empty()) {
        session.messages.show(
            "No previous versions of " + session.currentPath + " have been kept yet.",
            "Information");
        return false;
    }
    // Saved now, the contest as it is becomes the newest version and can be chosen too.
    if (!settleUnsavedChanges(session, "restoring a previous version"))
        return false;
    // Read again because settling the changes may have saved and so added a version. The lines
    // shown and the index chosen both refer to this list, not to the earlier one.
    const auto versions = listPreviousVersions(session.currentPath);
    std::vector<std::string> lines;
    for (size_t i = 0; i < versions.size(); ++i)
        lines.push_back(versionListLine(i + 1, versions[i], summariseVersion(versions[i].path)));
    const auto chosen = askForVersion(parent, lines);
    // The range is checked here because an answer from the test hook comes back as it was given.
    if (!chosen || *chosen < 0 || static_cast<size_t>(*chosen) >= versions.size())
        return false;
    const PreviousVersion& version = versions[static_cast<size_t>(*chosen)];
    if (session.messages.show(restoreQuestion(version, session.currentPath), kRestoreCaption,
                              MessageButtons::OkCancel, MessageAnswer::Ok) != MessageAnswer::Ok)
        return false;
    // The file listed, even if a save elsewhere has kept another version meanwhile.
    if (!restoreVersionFile(session, version.path))
        return false;
    const auto after = listPreviousVersions(session.currentPath);
    // The contest was kept if the newest version is now another file than before the restore. If
    // the same path still heads the list, nothing was added and the message leaves out the part
    // about keeping.
    const bool kept = !after.empty() && after.front().path != versions.front().path;
    session.messages.show(restoredMessage(version, kept), "Information");
    return true;
}

std::string restoreQuestion(const PreviousVersion& version, const std::string& contestPath) {
    return "The version saved " + version.savedAt + " will replace the contest in " + contestPath +
           "; the contest as it is now is kept as the newest version. Restore it?";
}

std::string restoredMessage(const PreviousVersion& version, bool kept) {
    std::string text = "The version saved " + version.savedAt + " is the contest again";
    return text + (kept ? "; the contest as it was is kept as the newest version." : ".");
}

}  // namespace scoralis
