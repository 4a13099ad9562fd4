/*
 * Turns the session's report into CR LF text and writes it where the user chooses. The path is
 * settled first, so a cancelled chooser costs no conversion, and the message box appears only when
 * the write itself fails.
 */
#include "platform/report_file.h"

#include "file/atomic_file.h"

namespace scoralis {

const char* const kReportSaveErrorText =
    "Your report did NOT save!\nSelect File->Save Report To File and save it to another location.";
const char* const kReportSaveErrorCaption = "File Save Error";

FileChooserRequest reportFileChooserRequest() {
    FileChooserRequest request;
    request.filters = {{"Text", "*.txt"}, {"All", "*.*"}};
    request.defaultExtension = "txt";
    request.maxPathLength = 500;
    request.mustExist = false;
    request.overwritePrompt = false;
    return request;
}

std::string reportFileBytes(std::string_view report) {
    std::string bytes;
    // Leaves room for one added CR per 16 characters; a report of shorter lines only makes the
    // string grow again.
    bytes.reserve(report.size() + report.size() / 16);
    for (const char c : report) {
        // Works on single characters without looking back: "a\nb" goes from three bytes to four.
        if (c == '\n') {
            bytes += "\r\n";
        } else {
            bytes.push_back(c);
        }
    }
    return bytes;
}

bool saveReportToFile(Session& session) {
    const auto path = session.files.chooseSaveFile(reportFileChooserRequest());
    if (!path || path->empty())
        return false;
    // Silence here would let the user believe the report was saved.
    if (!writeFileAtomically(*path, reportFileBytes(session.report.text()))) {
        session.messages.show(kReportSaveErrorText, kReportSaveErrorCaption);
        return false;
    }
    return true;
}

}  // namespace scoralis
