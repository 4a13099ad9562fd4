#include <cstdio>

#include "cli/cli_session.h"
#include "cli/commands.h"
#include "file/contest_writer.h"
#include "model/placing.h"

namespace scoralis::cli {

int runCheck(const Args& args) {
    if (args.size() != 1)
        return usage("scoralis-cli check CONTEST.scl");
    CliSession cli;
    if (!cli.open(args[0]))
        return 1;
    const ContestDocument& doc = cli.document;
    size_t named = 0;
    for (const auto& [number, contestant] : doc.contestants)
        named += contestant.name.empty() ? 0 : 1;
    size_t entries = 0;
    for (const auto& [number, scores] : doc.scores)
        entries += scores.size();
    std::printf("%s: %zu classes, %zu contestants with names, %zu teams, %zu score entries\n",
                args[0].c_str(), doc.classes.size(), named, doc.teams.size(), entries);
    return 0;
}

int runRescore(const Args& args) {
    if (args.size() != 1)
        return usage("scoralis-cli rescore CONTEST.scl");
    CliSession cli;
    if (!cli.open(args[0]))
        return 1;
    rescoreContest(cli.document);
    if (!saveContest(cli.session, false))
        return 1;
    std::printf("%s: rescored and saved\n", args[0].c_str());
    return 0;
}

}  // namespace scoralis::cli
