#include "app/restore_version_command.h"

#include <QFontDatabase>
#include <QInputDialog>
#include <QListView>

#include "app/qt_text.h"
#include "file/previous_versions.h"
#include "versions/restore_version.h"

namespace scoralis {

namespace {

VersionChoice choiceForTesting;

std::optional<int> askForVersion(QWidget* parent, const std::vector<std::string>& lines) {
    if (choiceForTesting)
        return choiceForTesting(lines);
    QStringList items;
    for (const auto& line : lines)
        items << fromCodePage(line);
    QInputDialog dialog(parent);
    dialog.setWindowTitle("Restore Previous Version");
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
    const auto versions = listPreviousVersions(session.currentPath);
    if (versions.empty()) {
        session.messages.show(
            "No previous versions of " + session.currentPath + " have been kept yet.",
            "Information");
        return false;
    }
    std::vector<std::string> lines;
    for (size_t i = 0; i < versions.size(); ++i)
        lines.push_back(versionListLine(i + 1, versions[i], summariseVersion(versions[i].path)));
    const auto chosen = askForVersion(parent, lines);
    if (!chosen || *chosen < 0 || static_cast<size_t>(*chosen) >= versions.size())
        return false;
    // The file listed, even if a save elsewhere has kept another version meanwhile.
    return restoreVersionFile(session, versions[static_cast<size_t>(*chosen)].path);
}

}  // namespace scoralis
