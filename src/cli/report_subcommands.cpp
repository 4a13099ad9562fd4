/*
 * Builds a command with one subcommand per catalogue report and turns the words typed after it
 * into a ReportCall. During set-up each subcommand gets its own ParsedReport, whose fields are
 * bound to the parser's options. When a subcommand runs, its action checks what was left over,
 * sorts the given options into the report's own and the command's extra ones, and calls the run
 * function. The actions run after the set-up has returned, so they share ownership of the parse
 * state.
 */
#include "cli/report_subcommands.h"

#include <map>
#include <memory>

namespace scoralis::cli {

namespace {

// What the parser fills for one report's subcommand.
struct ParsedReport {
    std::string contestPath;
    std::map<std::string, std::string> values;
    std::map<std::string, CLI::Option*> options;       // the report's own
    std::map<std::string, CLI::Option*> extraOptions;  // the command's
};

// The parser keeps a reference to parsed.values[option.name] and writes to it later. That works
// because std::map leaves its elements in place when more are inserted; a container that moves
// them would break the binding.
void declareOption(CLI::App& app, const ReportOption& option, ParsedReport& parsed,
                   std::map<std::string, CLI::Option*>& declaredIn) {
    CLI::Option* declared = option.takesValue
                                ? app.add_option(option.name, parsed.values[option.name])
                                      ->type_name(option.help)
                                      // Given twice, the last one counts.
                                      ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast)
                                : app.add_flag(option.name);
    declaredIn[option.name] = declared;
}

// The options of `declared` given on the command line, with their values.
ReportArgs givenOptions(const std::map<std::string, CLI::Option*>& declared,
                        const ParsedReport& parsed) {
    ReportArgs args;
    for (const auto& [name, option] : declared) {
        // An option that takes a value has an entry in parsed.values from its declaration on,
        // typed or not, so only count() shows whether it was given.
        if (option->count() == 0)
            continue;
        // Flags never get an entry in parsed.values, so a name not found there, such as --small,
        // goes into args.flags.
        const auto value = parsed.values.find(name);
        if (value != parsed.values.end())
            args.values[name] = value->second;
        else
            args.flags.insert(name);
    }
    return args;
}

}  // namespace

void addReportSubcommands(CLI::App& parent, const std::string& command,
                          const std::string& description,
                          const std::vector<ReportOption>& extraOptions, ReportUsage usageFor,
                          std::function<int(ReportCall&)> run) {
    CLI::App* reports = addCommand(
        parent, command, description,
        [usageFor](const std::string& reason) { return usageFor(nullptr, reason); },
        [](CLI::App& self) {
            const auto& rest = self.remaining();
            if (rest.empty())
                return usageOf(self);
            return usageOf(self, "no report \"" + rest.front() + "\"");
        });
    auto shared = std::make_shared<std::function<int(ReportCall&)>>(std::move(run));
    for (const auto& entry : reportCatalog().entries()) {
        auto parsed = std::make_shared<ParsedReport>();
        // The actions below keep this pointer until the command runs, so the catalogue's entries
        // must not move after set-up.
        const ReportEntry* found = &entry;
        CLI::App* sub = addCommand(
            *reports, entry.name, entry.title,
            [usageFor, found](const std::string& reason) { return usageFor(found, reason); },
            [found, parsed, shared](CLI::App& self) {
                // What the parser did not know: an unknown option, or a word too many.
                if (!self.remaining().empty()) {
                    const std::string word = self.remaining().front();
                    return usageOf(
                        self, word.rfind("--", 0) == 0 ? "unknown option " + word : std::string());
                }
                // CONTEST is not declared as required, so a missing path arrives here as an empty
                // string and is answered with the usage.
                if (parsed->contestPath.empty())
                    return usageOf(self);
                ReportArgs args = givenOptions(parsed->options, *parsed);
                ReportArgs extra = givenOptions(parsed->extraOptions, *parsed);
                // ReportCall holds references to the locals above, so the run function must not
                // keep it beyond the call.
                ReportCall call{*found, parsed->contestPath, args, extra};
                return (*shared)(call);
            });
        sub->add_option("CONTEST", parsed->contestPath, "the contest file (.scl)");
        for (const auto& option : entry.options)
            declareOption(*sub, option, *parsed, parsed->options);
        for (const auto& option : extraOptions)
            declareOption(*sub, option, *parsed, parsed->extraOptions);
    }
}

}  // namespace scoralis::cli
