/*
 * Parses the command line, runs the chosen command and turns the outcome into an exit code.
 * addCommand stores a usage text for each subcommand and wraps its run function in a parser
 * callback. A nonzero result leaves that callback as CLI::RuntimeError, which runCommandLine
 * catches to return the code, while a parse error prints the usage of the innermost command
 * chosen. Commands must therefore be added before runCommandLine is called.
 */
#include "cli/command_line.h"

#include <map>
#include <memory>

#include "cli/commands.h"

namespace scoralis::cli {

namespace {

// Keyed by address, so a lookup needs the very CLI::App object that addCommand registered.
std::map<const CLI::App*, UsageText>& usageTexts() {
    static std::map<const CLI::App*, UsageText> texts;
    return texts;
}

// The innermost command chosen on the command line; the top app when none was.
const CLI::App& chosenCommand(const CLI::App& app) {
    const CLI::App* current = &app;
    for (;;) {
        const auto chosen = current->get_subcommands();
        if (chosen.empty())
            return *current;
        current = chosen.front();
    }
}

// "--round: 1 required N missing" is the parser's way of saying an option lacks its value.
std::string reasonOf(const CLI::ParseError& error) {
    const std::string what = error.what();
    const auto colon = what.find(": ");
    // The 8 is the length of " missing". The example above becomes "--round needs a value"; other
    // errors keep the parser's own text.
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&error) && colon != std::string::npos &&
        what.size() >= 8 && what.compare(what.size() - 8, 8, " missing") == 0)
        return what.substr(0, colon) + " needs a value";
    return what;
}

}  // namespace

UsageText usageWithReason(std::string synopsis) {
    // The synopsis is captured by value because the returned function outlives this call.
    return [synopsis](const std::string& reason) {
        return reason.empty() ? synopsis : synopsis + " (" + reason + ")";
    };
}

UsageText usageIgnoringReason(std::string synopsis) {
    return [synopsis](const std::string&) { return synopsis; };
}

CLI::App* addCommand(CLI::App& parent, const std::string& name, const std::string& description,
                     UsageText usageText, std::function<int(CLI::App&)> run) {
    CLI::App* command = parent.add_subcommand(name, description);
    command->allow_extras();
    // A command may run alone or with one subcommand below it, not with several.
    command->require_subcommand(0, 1);
    usageTexts()[command] = std::move(usageText);
    command->callback([command, run = std::move(run)] {
        // A command whose own subcommand ran (a report under `report`) has nothing left to do.
        if (!command->get_subcommands().empty())
            return;
        if (const int code = run(*command); code != 0)
            throw CLI::RuntimeError(code);
    });
    return command;
}

CLI::App* addContestCommand(CLI::App& parent, const std::string& name,
                            const std::string& description,
                            const std::function<int(const std::string&)>& run) {
    // The parser writes the path long after this function has returned. The callback's copy of the
    // pointer keeps the string alive until then.
    auto path = std::make_shared<std::string>();
    CLI::App* command = addCommand(parent, name, description,
                                   usageWithReason("scoralis-cli " + name + " CONTEST.scl"),
                                   [path, run](CLI::App& self) {
                                       // Leftover arguments are refused here, since addCommand
                                       // lets the parser accept extras.
                                       if (path->empty() || !self.remaining().empty())
                                           return usageOf(self);
                                       return run(*path);
                                   });
    command->add_option("CONTEST", *path, "the contest file (.scl)");
    return command;
}

int usageOf(const CLI::App& app, const std::string& reason) {
    // An app with no stored usage text, such as the top one, shows the bare reason instead.
    const auto it = usageTexts().find(&app);
    return usage(it == usageTexts().end() ? reason : it->second(reason));
}

int runCommandLine(CLI::App& app, int argc, char** argv) {
    // The first word names the command; anything else there is not one.
    if (argc < 2)
        return usage("scoralis-cli COMMAND ... (scoralis-cli --help lists them)");
    const std::string first = argv[1];
    const bool known = first == "--help" || first == "-h" || first == "--version" ||
                       (first.rfind("-", 0) != 0 && [&] {
                           // get_subcommand throws for a name it does not know, which here simply
                           // means no. Words starting with "-" other than the three above are
                           // refused without a lookup.
                           try {
                               return app.get_subcommand(first) != nullptr;
                           } catch (const CLI::OptionNotFound&) {
                               return false;
                           }
                       }());
    if (!known)
        return usage("scoralis-cli COMMAND ... (unknown command \"" + first +
                     "\"; --help lists them)");
    // Success and RuntimeError both derive from ParseError, so their handlers must stand before
    // the general one.
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& e) {
        // --help and --version: printed on standard output.
        return app.exit(e);
    } catch (const CLI::RuntimeError& e) {
        return e.get_exit_code();
    } catch (const CLI::ParseError& e) {
        return usageOf(chosenCommand(app), reasonOf(e));
    }
    return 0;
}

}  // namespace scoralis::cli
