#pragma once
// How a batch command joins the command line (CLI11). Each command file has one
// add...Command(CLI::App&) that calls addCommand with its name, its usage text and what it runs;
// main.cpp lists them. Exit codes: 0 done, 1 the contest file was refused or could not be saved,
// 2 wrong usage. For example:
//
//     void addCheckCommand(CLI::App& app) {
//         auto path = std::make_shared<std::string>();
//         CLI::App* command = addCommand(
//             app, "check", "read a contest and summarise it",
//             usageWithReason("scoralis-cli check CONTEST.scl"), [path](CLI::App& self) {
//                 if (path->empty() || !self.remaining().empty())
//                     return usageOf(self);  // 2
//                 return check(*path);       // 0 or 1
//             });
//         command->add_option("CONTEST", *path, "the contest file (.scl)");
//     }

#include <CLI/CLI.hpp>
#include <functional>
#include <string>

namespace scoralis::cli {

// The usage line for wrong usage, given the reason the parser found ("--round needs a value");
// the reason is empty when the command found the fault itself. Without "usage: ".
using UsageText = std::function<std::string(const std::string& reason)>;

// Usage text of the common shape: `synopsis`, then " (reason)" when there is one.
UsageText usageWithReason(std::string synopsis);

// Usage text that is always `synopsis`, whatever the parser's reason.
UsageText usageIgnoringReason(std::string synopsis);

// Makes the subcommand `name` under `parent`. Its arguments are declared on the returned app;
// anything the parser does not know is left in remaining() for `run` to judge, so each command
// keeps its own usage messages. `run` returns the exit code.
CLI::App* addCommand(CLI::App& parent, const std::string& name, const std::string& description,
                     UsageText usageText, std::function<int(CLI::App&)> run);

// A command taking CONTEST.scl and nothing else: "scoralis-cli NAME CONTEST.scl" is its usage,
// and `run` is given the path.
CLI::App* addContestCommand(CLI::App& parent, const std::string& name,
                            const std::string& description,
                            const std::function<int(const std::string&)>& run);

// Prints "usage: " + usageText(reason) for the command `app` on standard error; returns 2.
int usageOf(const CLI::App& app, const std::string& reason = {});

// The whole command line: parses, runs the chosen command and returns the exit code.
int runCommandLine(CLI::App& app, int argc, char** argv);

}  // namespace scoralis::cli
