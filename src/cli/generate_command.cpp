#include <cstdint>

#include "cli/cli_session.h"
#include "cli/commands.h"
#include "reasons/reasons_generation.h"
#include "reasons/reasons_order_report.h"
#include "reports/report_catalog.h"

namespace scoralis::cli {

namespace {
constexpr const char* kGenerateUsage = "scoralis-cli generate-reasons-order CONTEST.scl [--seed N]";
}

int runGenerateReasonsOrder(const Args& args) {
    std::string path;
    std::optional<uint64_t> seed;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--seed") {
            if (seed || i + 1 >= args.size())
                return usage(kGenerateUsage);
            const auto value = parseWholeNumber(args[++i]);
            if (!value || *value < 0)
                return usage(std::string(kGenerateUsage) +
                             " (--seed must be a whole number from 0)");
            seed = static_cast<uint64_t>(*value);
        } else if (path.empty() &&
                   !(args[i].size() > 1 && args[i][0] == '-' && args[i][1] == '-')) {
            path = args[i];
        } else {
            return usage(kGenerateUsage);
        }
    }
    if (path.empty())
        return usage(kGenerateUsage);

    CliSession cli;
    if (!cli.open(path))
        return 1;
    // The menu's confirmation is taken as given; a refusal's message goes to standard error.
    const ReasonsGenerationResult result =
        generateReasonsOrder(cli.session, seed ? *seed : freshReasonsSeed());
    if (result.generated && !result.saved)
        return 1;
    // As the menu command does, the order is shown afterwards, after a refusal too.
    writeReasonsOrderReport(cli.document, false, cli.report);
    writeOut(cli.report.text());
    return result.generated ? 0 : 1;
}

}  // namespace scoralis::cli
