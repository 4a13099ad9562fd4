#include "app/station_commands.h"

#include <memory>

#include "app/qt_file_chooser.h"
#include "app/qt_text.h"
#include "app/station_preview_dialog.h"
#include "file/contest_reader.h"
#include "file/contest_writer.h"
#include "stations/score_import.h"
#include "stations/setup_difference.h"
#include "stations/station_merge.h"

namespace scoralis {

namespace {

FileChooserRequest csvChooser() {
    FileChooserRequest request;
    request.filters = {{"CSV", "*.csv"}, {"All", "*.*"}};
    request.mustExist = true;
    return request;
}

QString fileNameOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return fromPath(slash == std::string::npos ? path : path.substr(slash + 1));
}

void saveAndTell(Session& session, const std::string& summary) {
    if (saveContestAsNeeded(session))
        session.messages.show(summary, "Information", MessageButtons::Ok, MessageAnswer::Ok);
}

}  // namespace

bool importScoresCommand(QWidget* owner, Session& session) {
    const auto path = session.files.chooseOpenFile(csvChooser());
    if (!path)
        return false;
    const auto bytes = readWholeFile(*path);
    if (!bytes) {
        session.messages.show(*path + " cannot be read.", "Error", MessageButtons::Ok,
                              MessageAnswer::Ok);
        return false;
    }
    return importScoresPreview(owner, session, fileNameOf(*path), bytes->view());
}

bool importScoresPreview(QWidget* owner, Session& session, const QString& name,
                         std::string_view bytes) {
    ScoreImportPlan plan;
    StationPreviewDialog dialog(
        owner, "Import Scores From File", {"Line", "Reason"},
        "&Scores already entered:", {"Keep them (refuse a row that differs)", "Replace them"},
        [&](int choice) {
            plan = planScoreImport(session.document, bytes, choice == 1);
            StationPreviewDialog::Preview preview;
            preview.counts = name + ": " + fromCodePage(importSummary(plan));
            for (const RefusedRow& row : plan.refused)
                preview.rows.push_back({QString::number(row.line), fromCodePage(row.reason)});
            preview.applicable = plan.accepted();
            return preview;
        });
    if (dialog.exec() != QDialog::Accepted || !applyScoreImport(session.document, plan))
        return false;
    saveAndTell(session, importSummary(plan));
    return true;
}

bool mergeStationsCommand(QWidget* owner, Session& session) {
    FileChooserRequest request = contestFileChooserSpec(false);
    const std::vector<std::string> paths = chooseOpenFiles(owner, request);
    if (paths.empty())
        return false;

    // The contest open in the window is the base; each station is read on its own.
    std::vector<ContestDocument> stations(paths.size());
    std::vector<MergeFile> files = {{"this contest", &session.document}};
    std::vector<QStringList> refused;
    for (size_t i = 0; i < paths.size(); ++i) {
        const auto bytes = readWholeFile(paths[i]);
        const auto failure = bytes ? parseContest(*bytes, stations[i])
                                   : std::optional<ReadFailure>({"cannot be read", ""});
        if (failure) {
            refused.push_back({fromPath(paths[i]), fromCodePage(failure->text)});
            continue;
        }
        if (const auto difference = firstSetupDifference(session.document, stations[i]))
            refused.push_back({fromPath(paths[i]), fromCodePage(*difference)});
        files.push_back({fromPath(paths[i]).toStdString(), &stations[i]});
    }
    QStringList choices = {"None"};
    for (const MergeFile& file : files)
        choices << fromPath(file.name);

    MergePlan plan;
    StationPreviewDialog dialog(
        owner, "Merge Station Files", {"Station file or contestant", "Difference or conflict"},
        "&Preferred file:", choices, [&](int choice) {
            StationPreviewDialog::Preview preview;
            if (!refused.empty()) {
                preview.counts = QString::number(refused.size()) +
                                 " station files refused: their setup differs from this "
                                 "contest's or they cannot be read. Nothing can be merged.";
                preview.rows = refused;
                return preview;
            }
            std::optional<size_t> preferred;
            if (choice > 0)
                preferred = static_cast<size_t>(choice - 1);
            plan = planMerge(files, preferred);
            preview.counts = fromCodePage(mergeSummary(files.size() - 1, plan));
            for (const MergeConflict& conflict : plan.conflicts) {
                const std::string text = conflictText(files, conflict);
                const size_t colon = text.find(':');
                QString state = conflict.resolved ? " (preferred file taken)" : "";
                preview.rows.push_back({fromCodePage(text.substr(0, colon)),
                                        fromCodePage(text.substr(colon + 2)) + state});
            }
            preview.applicable = plan.accepted();
            return preview;
        });
    if (dialog.exec() != QDialog::Accepted || !refused.empty() || !plan.accepted())
        return false;
    applyScoreChanges(session.document, plan.changes);
    saveAndTell(session, mergeSummary(files.size() - 1, plan));
    return true;
}

}  // namespace scoralis
