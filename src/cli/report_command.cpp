#include <cstdio>

#include "cli/cli_session.h"
#include "cli/commands.h"
#include "reports/report_catalog.h"

namespace scoralis::cli {

void writeOut(const std::string& bytes) {
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
    std::fflush(stdout);
}

int usage(const std::string& text) {
    std::fprintf(stderr, "usage: %s\n", text.c_str());
    return 2;
}

namespace {

std::string reportUsage(const ReportEntry& entry) {
    std::string text = "scoralis-cli report " + entry.name;
    for (const auto& option : entry.options)
        text += " [" + option.name + (option.takesValue ? " " + option.help : "") + "]";
    return text + " CONTEST.scl";
}

}  // namespace

int runReport(const Args& args) {
    if (args.empty()) return usage("scoralis-cli report REPORT CONTEST.scl [options] (--help lists the reports)");
    const ReportEntry* entry = reportCatalog().find(args[0]);
    if (!entry) return usage("scoralis-cli report REPORT CONTEST.scl [options] (no report \"" + args[0] + "\")");

    ReportArgs options;
    std::string path;
    for (size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const ReportOption* known = nullptr;
        for (const auto& option : entry->options)
            if (option.name == arg) known = &option;
        if (known) {
            if (!known->takesValue) {
                options.flags.insert(arg);
            } else if (i + 1 < args.size()) {
                options.values[arg] = args[++i];
            } else {
                return usage(reportUsage(*entry) + " (" + arg + " needs a value)");
            }
        } else if (arg.size() > 1 && arg[0] == '-' && arg[1] == '-') {
            return usage(reportUsage(*entry) + " (unknown option " + arg + ")");
        } else if (path.empty()) {
            path = arg;
        } else {
            return usage(reportUsage(*entry));
        }
    }
    if (path.empty()) return usage(reportUsage(*entry));

    CliSession cli;
    if (!cli.open(path)) return 1;
    if (auto error = entry->run(cli.document, options, cli.report))
        return usage(reportUsage(*entry) + " (" + *error + ")");
    writeOut(cli.report.text());
    return 0;
}

}  // namespace scoralis::cli
