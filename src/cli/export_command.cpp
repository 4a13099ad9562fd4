#include <sys/stat.h>

#include <cstdio>

#include "cli/cli_session.h"
#include "cli/commands.h"
#include "export/export_format.h"

namespace scoralis::cli {

namespace {

const char kExportUsage[] = "scoralis-cli export html|csv|xlsx CONTEST.scl --out TARGET [--force]";

}  // namespace

int runExport(const Args& args) {
    std::vector<std::string> positional;
    const std::string* out = nullptr;
    bool force = false;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--force") {
            force = true;
        } else if (args[i] == "--out") {
            if (i + 1 == args.size())
                return usage(std::string(kExportUsage) + " (--out takes a path)");
            out = &args[++i];
        } else if (args[i].rfind("--", 0) == 0) {
            return usage(std::string(kExportUsage) + " (unknown option \"" + args[i] + "\")");
        } else {
            positional.push_back(args[i]);
        }
    }
    if (positional.size() != 2 || out == nullptr || out->empty())
        return usage(kExportUsage);
    const std::optional<ExportFormat> format = exportFormatNamed(positional[0]);
    if (!format)
        return usage(std::string(kExportUsage) + " (unknown format \"" + positional[0] + "\")");

    // A workbook replaces one file; like the folders, an existing one only when asked to.
    struct stat existing {};
    if (!exportWritesFolder(*format) && !force && ::stat(out->c_str(), &existing) == 0) {
        std::fprintf(stderr, "%s exists; --force replaces it.\n", out->c_str());
        return 1;
    }

    CliSession cli;
    if (!cli.open(positional[1]))
        return 1;
    const ExportOutcome outcome = writeExport(cli.document, *format, *out, force);
    if (!outcome.ok) {
        std::fprintf(stderr, "%s\n", outcome.message.c_str());
        return 1;
    }
    std::printf("%s: written\n", outcome.message.c_str());
    return 0;
}

}  // namespace scoralis::cli
