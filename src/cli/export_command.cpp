/*
 * Exports one contest's results as a folder or a workbook. The parser fills a shared ExportLine,
 * the command's callback checks it and turns the format word into an ExportFormat, and
 * exportResults opens the contest and writes the target. Wrong usage ends with 2; a refused
 * target, a contest that does not open or a failed write ends with 1.
 */
#include <sys/stat.h>

#include <cstdio>
#include <memory>

#include "cli/cli_session.h"
#include "cli/command_line.h"
#include "cli/commands.h"
#include "export/export_format.h"

namespace scoralis::cli {

namespace {

constexpr const char* kExportUsage =
    "scoralis-cli export html|csv|xlsx CONTEST.scl --out TARGET [--force]";

struct ExportLine {
    std::string format;
    std::string contest;
    std::string out;
    bool force = false;
};

int exportResults(const ExportLine& line, ExportFormat format) {
    // A workbook replaces one file; like the folders, an existing one only when asked to.
    struct stat existing {};
    // Tested before the contest is opened, so a refusal costs no reading. For folder formats the
    // decision is left to writeExport, which is given the force flag as well.
    if (!exportWritesFolder(format) && !line.force && ::stat(line.out.c_str(), &existing) == 0) {
        std::fprintf(stderr, "%s exists; --force replaces it.\n", line.out.c_str());
        return 1;
    }

    CliSession cli;
    if (!cli.open(line.contest))
        return 1;
    const ExportOutcome outcome = writeExport(cli.document, format, line.out, line.force);
    if (!outcome.ok) {
        std::fprintf(stderr, "%s\n", outcome.message.c_str());
        return 1;
    }
    // On success the message is what was written, so it forms the start of this line; on failure
    // it is the error text.
    std::printf("%s: written\n", outcome.message.c_str());
    return 0;
}

}  // namespace

void addExportCommand(CLI::App& app) {
    auto line = std::make_shared<ExportLine>();
    CLI::App* command = addCommand(
        app, "export", "write the results as a site (html), CSV files (csv) or a workbook (xlsx)",
        usageWithReason(kExportUsage), [line](CLI::App& self) {
            // Looked for first so that the usage line can name the option. With "--fast" left over
            // the reason is unknown option "--fast", while a surplus plain word gives the usage
            // without a reason.
            for (const std::string& extra : self.remaining())
                if (extra.rfind("--", 0) == 0)
                    return usageOf(self, "unknown option \"" + extra + "\"");
            if (line->format.empty() || line->contest.empty() || line->out.empty() ||
                !self.remaining().empty())
                return usageOf(self);
            // Converted only once all the arguments are present, so a missing format is not
            // reported as an unknown one.
            const std::optional<ExportFormat> format = exportFormatNamed(line->format);
            if (!format)
                return usageOf(self, "unknown format \"" + line->format + "\"");
            return exportResults(*line, *format);
        });
    command->add_option("FORMAT", line->format, "html, csv or xlsx");
    command->add_option("CONTEST", line->contest, "the contest file (.scl)");
    command->add_option("--out", line->out, "the folder (html, csv) or the file (xlsx) to write");
    command->add_flag("--force", line->force,
                      "replace an existing workbook, or a folder holding an earlier export");
}

}  // namespace scoralis::cli
