// The score card reports as the batch tool names them.
#include "reports/report_catalog.h"
#include "scorecards/score_cards_report.h"

namespace scoralis {

namespace {

// Turns the options into a ContestantCardChoice and hands any refusal back as the error text; an
// empty optional means success. The report is written last, so an error leaves it untouched.
std::optional<std::string> runContestantCards(const ContestDocument& doc, const ReportArgs& args,
                                              ReportText& report) {
    ContestantCardChoice choice;
    if (const std::string* team = args.value("--team"))
        choice.team = *team;
    if (const std::string* text = args.value("--contestant")) {
        const std::optional<long long> number = parseWholeNumber(*text);
        // The parsed value is wider than a contestant number, so both ends are tested before
        // narrowing: 3000000000 gets this message instead of wrapping to a negative number.
        if (!number || *number < INT32_MIN || *number > INT32_MAX)
            return "--contestant takes a contestant number";
        choice.contestant = static_cast<int32_t>(*number);
    }
    std::vector<int32_t> numbers;
    if (std::optional<std::string> error = chooseCardContestants(doc, choice, numbers))
        return error;
    writeContestantScoreCards(doc, numbers, report);
    return std::nullopt;
}

std::optional<std::string> runTeamCards(const ContestDocument& doc, const ReportArgs& args,
                                        ReportText& report) {
    std::optional<std::string> team;
    if (const std::string* name = args.value("--team")) {
        // The name is checked here because writeTeamScoreCards skips teams that do not match, so
        // an unknown name would give a heading without cards.
        if (!doc.teams.count(*name))
            return "no team \"" + *name + "\"";
        team = *name;
    }
    writeTeamScoreCards(doc, team, report);
    return std::nullopt;
}

// One team's cards and one contestant's card, besides everybody's.
std::vector<ReportArgs> contestantSamples(const ContestDocument& doc) {
    std::vector<ReportArgs> samples;
    // An empty map has no first element to read, so the team sample is left out then.
    if (!doc.teams.empty()) {
        ReportArgs args;
        args.values["--team"] = doc.teams.begin()->first;
        samples.push_back(args);
    }
    // Takes the first contestant with a name and stops. Nameless ones are passed over because
    // chooseCardContestants would refuse their numbers.
    for (const auto& [number, contestant] : doc.contestants)
        if (!contestant.name.empty()) {
            ReportArgs args;
            args.values["--contestant"] = std::to_string(number);
            samples.push_back(args);
            break;
        }
    return samples;
}

// The sample uses the first key in the teams map, which runTeamCards is sure to find in the same
// document.
std::vector<ReportArgs> teamSamples(const ContestDocument& doc) {
    std::vector<ReportArgs> samples;
    if (!doc.teams.empty()) {
        ReportArgs args;
        args.values["--team"] = doc.teams.begin()->first;
        samples.push_back(args);
    }
    return samples;
}

}  // namespace

// The option names listed in each entry must match the strings its run function looks up, and the
// samples use those same names as keys.
void addScoreCardReports(ReportCatalog& catalog) {
    catalog.add({"contestant-score-cards",
                 "Contestant Score Cards",
                 {{"--team", true, "NAME"}, {"--contestant", true, "N"}},
                 runContestantCards,
                 contestantSamples});
    catalog.add({"team-score-cards",
                 "Team Score Cards",
                 {{"--team", true, "NAME"}},
                 runTeamCards,
                 teamSamples});
}

}  // namespace scoralis
