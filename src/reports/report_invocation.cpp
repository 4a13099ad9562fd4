/*
 * Turns command-line words into a catalogue entry, a contest path and options, and builds the
 * matching usage text. The first word must name the report; after it, options and the path may
 * come in either order.
 */
#include "reports/report_invocation.h"

namespace scoralis {

std::string reportOptionsUsage(const ReportEntry& entry) {
    std::string text = entry.name;
    for (const auto& option : entry.options)
        text += " [" + option.name + (option.takesValue ? " " + option.help : "") + "]";
    return text;
}

std::optional<InvocationError> parseReportInvocation(const std::vector<std::string>& args,
                                                     const std::vector<ReportOption>& extra,
                                                     ReportInvocation& out) {
    // Clears anything left from an earlier call. After an error, out may be partly filled.
    out = {};
    if (args.empty())
        return InvocationError{};
    out.entry = reportCatalog().find(args[0]);
    if (!out.entry)
        return InvocationError{"no report \"" + args[0] + "\""};

    for (size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const ReportOption* known = nullptr;
        for (const auto& option : out.entry->options)
            if (option.name == arg)
                known = &option;
        // The report's own option wins over an extra one of the same name.
        for (const auto& option : extra)
            if (!known && option.name == arg)
                known = &option;
        if (known) {
            if (!known->takesValue) {
                out.options.flags.insert(arg);
            } else if (i + 1 < args.size()) {
                // The next word is consumed as the value whatever it looks like, even if it starts
                // with "--". A repeated option keeps its last value.
                out.options.values[arg] = args[++i];
            } else {
                return InvocationError{arg + " needs a value"};
            }
        } else if (arg.size() > 1 && arg[0] == '-' && arg[1] == '-') {
            return InvocationError{"unknown option " + arg};
        } else if (out.contestPath.empty()) {
            out.contestPath = arg;
        } else {
            // A second path gives the bare usage error.
            return InvocationError{};
        }
    }
    if (out.contestPath.empty())
        return InvocationError{};
    return std::nullopt;
}

}  // namespace scoralis
