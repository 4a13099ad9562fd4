/*
 * Brings scores into the open contest from a CSV file or from the contest files of several
 * stations. Both ways follow one pattern: the preview dialog calls back for a fresh plan for each
 * look, the last plan made is kept outside the callback, and accepting the dialog applies that
 * plan to session.document. Only after that is the contest saved and the summary shown. A refused
 * or cancelled plan returns false before the save.
 */
#include "app/station_commands.h"

#include <functional>
#include <memory>
#include <optional>

#include "app/qt_file_chooser.h"
#include "app/qt_text.h"
#include "app/station_preview_dialog.h"
#include "file/atomic_file.h"
#include "file/contest_reader.h"
#include "platform/session_file.h"
#include "stations/score_import.h"
#include "stations/station_merge.h"
#include "stations/station_preview_text.h"

namespace scoralis {

namespace {

const char* const kImportTitle = "Import Scores From File";
const char* const kMergeTitle = "Merge Station Files";

// The folder of the contest open, where its scans and station files are usually kept.
std::string contestFolder(const Session& session) {
    // The slash stays on the folder: "a/b.scl" gives "a/". A new contest without a path, or a path
    // without a slash, gives an empty folder.
    const size_t slash = session.currentPath.find_last_of('/');
    return slash == std::string::npos ? std::string() : session.currentPath.substr(0, slash + 1);
}

FileChooserRequest csvChooser(const Session& session) {
    FileChooserRequest request;
    request.filters = {{"CSV", "*.csv"}, {"All", "*.*"}};
    request.mustExist = true;
    request.title = kImportTitle;
    request.folder = contestFolder(session);
    return request;
}

QStringList headersOf(const std::vector<std::string>& headers) {
    QStringList list;
    for (const std::string& header : headers)
        list << fromCodePage(header);
    return list;
}

std::vector<QStringList> rowsOf(const std::vector<PreviewRow>& rows) {
    std::vector<QStringList> list;
    list.reserve(rows.size());
    for (const PreviewRow& row : rows) {
        QStringList cells;
        for (const std::string& cell : row)
            cells << fromCodePage(cell);
        list.push_back(std::move(cells));
    }
    return list;
}

// The summary appears only when the save went through. The callers return true either way, since
// by then the document has already changed.
void saveAndTell(Session& session, const std::string& summary) {
    if (saveContestAsNeeded(session))
        session.messages.show(summary, "Information", MessageButtons::Ok, MessageAnswer::Ok);
}

}  // namespace

namespace {

// The import's preview, then Apply. `readAgain`, when given, reads the CSV afresh for every look
// after the first: a file may have been corrected meanwhile. `name` heads the counts.
bool previewAndImport(QWidget* owner, Session& session, const std::string& name,
                      std::optional<std::string> bytes,
                      const std::function<std::optional<std::string>()>& readAgain) {
    // plan and bytes are captured by reference and declared before the dialog, so they outlive its
    // callback. What is applied after the dialog closes is the plan of the last look.
    ScoreImportPlan plan;
    bool firstLook = true;
    StationPreviewDialog dialog(
        owner, kImportTitle, headersOf(kImportPreviewHeaders),
        "&Scores already entered:", {"Keep them (refuse a row that differs)", "Replace them"},
        [&](int choice) {
            // The first look uses the bytes the caller has already read. If a later reading fails,
            // bytes becomes empty, and the look then shows only the message.
            if (!firstLook && readAgain)
                bytes = readAgain();
            firstLook = false;
            StationPreviewDialog::Preview preview;
            if (!bytes) {
                // The plan of an earlier look is dropped, so that it cannot be applied to a file
                // that can no longer be read.
                plan = {};
                preview.counts = fromCodePage(name + " cannot be read.");
                return preview;
            }
            // Choice 1 is "Replace them"; choice 0 keeps the scores already entered.
            plan = planScoreImport(session.document, *bytes, choice == 1, "");
            preview.counts = fromCodePage(importPreviewCounts(name, plan));
            preview.rows = rowsOf(importPreviewRows(session.document, plan));
            preview.applicable = plan.accepted();
            return preview;
        });
    // The order matters: applyScoreImport changes the document, so it runs only after the dialog
    // was accepted and there are bytes behind the plan.
    if (dialog.exec() != QDialog::Accepted || !bytes || !applyScoreImport(session.document, plan))
        return false;
    saveAndTell(session, importDoneSummary(plan));
    return true;
}

std::optional<std::string> csvBytesOf(const std::string& path) {
    const auto bytes = readWholeFile(path);
    if (!bytes)
        return std::nullopt;
    // The text is copied out, because the bytes read here are gone when the function returns.
    return std::string(bytes->view());
}

}  // namespace

bool importScoresCommand(QWidget* owner, Session& session) {
    const auto path = session.files.chooseOpenFile(csvChooser(session));
    if (!path)
        return false;
    auto bytes = csvBytesOf(*path);
    if (!bytes) {
        session.messages.show(*path + " cannot be read.", "Error", MessageButtons::Ok,
                              MessageAnswer::Ok);
        return false;
    }
    // The file name in the code page of the messages.
    const std::string name = toCodePage(fromPath(baseNameOf(*path)));
    return previewAndImport(owner, session, name, std::move(bytes),
                            [&] { return csvBytesOf(*path); });
}

bool importScoresPreview(QWidget* owner, Session& session, const QString& name,
                         std::string_view bytes) {
    // The empty function means there is no file to read again, so each look plans from the same
    // bytes.
    return previewAndImport(owner, session, toCodePage(name), std::string(bytes), {});
}

bool mergeStationsCommand(QWidget* owner, Session& session) {
    FileChooserRequest request = contestFileChooserRequest(false);
    request.title = kMergeTitle;
    request.folder = contestFolder(session);
    const std::vector<std::string> paths = chooseOpenFiles(owner, request);
    if (paths.empty())
        return false;

    // names has the open contest at 0 and the file paths[i] at i + 1, whether or not that file
    // turns out to be readable.
    std::vector<std::string> names = {"this contest"};
    for (const std::string& shown : shownFileNames(paths))
        names.push_back(toCodePage(fromPath(shown)));

    // The contest open in the window is the base; each station is read on its own. A row per
    // station refused, in the order chosen: unreadable, or its setup differs.
    std::vector<ContestDocument> stations(paths.size());
    // files points into stations and to session.document. stations has its full size from the
    // start and never grows, so these pointers stay valid while the dialog is open.
    std::vector<MergeFile> files = {{"this contest", &session.document}};
    std::vector<std::optional<PreviewRow>> refusedOf(paths.size());
    // Leads from a place in files back to a place in paths, as unreadable files are left out of
    // files. With three paths and the second unreadable, it holds 0, 0, 2, so a refusal of file 2
    // belongs to paths[2] and names[3]. The first 0 only fills the place of the open contest.
    std::vector<size_t> pathOfFile = {0};
    for (size_t i = 0; i < paths.size(); ++i) {
        const auto bytes = readWholeFile(paths[i]);
        const auto failure = bytes ? parseContest(*bytes, stations[i])
                                   : std::optional<ReadFailure>({"cannot be read", ""});
        if (failure) {
            refusedOf[i] = mergeRefusedRow(names[i + 1], failure->text);
            continue;
        }
        files.push_back({names[i + 1], &stations[i]});
        pathOfFile.push_back(i);
    }
    for (const SetupRefusal& refusal : setupRefusals(files, SetupWording::Words)) {
        const size_t i = pathOfFile[refusal.file];
        refusedOf[i] = mergeRefusedRow(names[i + 1], refusal.reason);
    }
    // Both checks wrote into refusedOf by path, so the rows come out in the order chosen,
    // whichever check refused them.
    std::vector<PreviewRow> refused;
    for (const auto& row : refusedOf)
        if (row)
            refused.push_back(*row);
    QStringList choices = {"None"};
    for (const std::string& name : names)
        choices << fromCodePage(name);

    StationMerge merge;
    StationPreviewDialog dialog(
        owner, kMergeTitle, headersOf(kMergePreviewHeaders), "&Preferred file:", choices,
        [&](int choice) {
            StationPreviewDialog::Preview preview;
            // One refused station is enough to stop the whole merge: the look lists the refusals
            // and makes no plan.
            if (!refused.empty()) {
                preview.counts = fromCodePage(mergeRefusedCounts(refused.size()));
                preview.rows = rowsOf(refused);
                return preview;
            }
            std::optional<size_t> preferred;
            // "None" is choice 0, so the files are shifted by one: choice 1 is the open contest,
            // file 0, and choice 2 the first station. This is reached only with no refusals, when
            // files and names have the same order.
            if (choice > 0)
                preferred = static_cast<size_t>(choice - 1);
            merge = planStationMerge(files, preferred, SetupWording::Words);
            // The open contest is in files but is not counted as a station: three stations make
            // four files, and 3 is shown.
            preview.counts = fromCodePage(mergePreviewCounts(files.size() - 1, merge.plan));
            preview.rows = rowsOf(mergePreviewRows(files, names, merge.plan, preferred));
            preview.applicable = merge.accepted();
            return preview;
        });
    // The refusals are tested before applyStationMerge, since merge is still empty when no plan
    // was made.
    if (dialog.exec() != QDialog::Accepted || !refused.empty() ||
        !applyStationMerge(session.document, merge))
        return false;
    saveAndTell(session, mergeDoneSummary(files.size() - 1, merge.plan));
    return true;
}

}  // namespace scoralis
