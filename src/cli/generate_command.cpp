/*
 * Deals a contest's reasons order from a seed, has it saved and prints the order that results. The
 * command line is judged first: the seed arrives as text and becomes an optional number, and only
 * a well-formed line gets as far as opening the contest. The contest is opened with a batch guard
 * already set on its session. Saving is part of the generation call, so what is left here is to
 * turn its result into output and an exit code.
 */
#include <cstdint>

#include "cli/cli_session.h"
#include "cli/command_line.h"
#include "cli/commands.h"
#include "locking/contest_guard.h"
#include "reasons/reasons_generation.h"
#include "reasons/reasons_order_report.h"
#include "reports/report_catalog.h"

namespace scoralis::cli {

namespace {

constexpr const char* kGenerateUsage = "scoralis-cli generate-reasons-order CONTEST.scl [--seed N]";

int generate(const std::string& path, std::optional<uint64_t> seed) {
    CliSession cli;
    ContestGuard guard(GuardManner::Batch);
    cli.session.guard = &guard;
    if (!cli.open(path))
        return 1;
    // The menu's confirmation is taken as given; a refusal's message goes to standard error.
    const ReasonsGenerationResult result =
        generateReasonsOrder(cli.session, seed ? *seed : freshReasonsSeed());
    // An order that was dealt but not saved is not printed. A refusal has generated false, so it
    // passes this test, shows the report and returns 1 at the end.
    if (result.generated && !result.saved)
        return 1;
    // As the menu command does, the order is shown afterwards, after a refusal too.
    writeReasonsOrderReport(cli.document, false, cli.report);
    writeOut(cli.report.text());
    return result.generated ? 0 : 1;
}

struct GenerateLine {
    std::string path;
    std::string seed;
    CLI::Option* seedGiven = nullptr;
};

}  // namespace

void addGenerateReasonsOrderCommand(CLI::App& app) {
    auto line = std::make_shared<GenerateLine>();
    CLI::App* command =
        addCommand(app, "generate-reasons-order", "deal the reasons order, save, show it",
                   usageIgnoringReason(kGenerateUsage), [line](CLI::App& self) {
                       if (line->path.empty() || !self.remaining().empty())
                           return usageOf(self);
                       std::optional<uint64_t> seed;
                       // The count tells whether the option was given at all: without it the
                       // optional stays empty and a fresh seed is drawn, while --seed 0 is passed
                       // on as a real 0.
                       if (line->seedGiven->count() > 0) {
                           const auto value = parseWholeNumber(line->seed);
                           if (!value || *value < 0)
                               return usage(std::string(kGenerateUsage) +
                                            " (--seed must be a whole number from 0)");
                           seed = static_cast<uint64_t>(*value);
                       }
                       return generate(line->path, seed);
                   });
    command->add_option("CONTEST", line->path, "the contest file (.scl)");
    // Given twice, the parser refuses it, and the command shows its usage.
    line->seedGiven =
        command->add_option("--seed", line->seed, "deal the same order again from this number")
            ->type_name("N");
}

}  // namespace scoralis::cli
