/*
 * Sets up a contest document, derives its group letters and next number, and looks up scores,
 * names and teams. Letters follow from startNum and numGroups, so the stored ones go stale when
 * those settings change until rebuildGroupLetters, regroupContestants and recomputeNumbering run
 * again. Score and name lookups return shared empty constants for a missing entry and add nothing;
 * storeScore creates what it does not find.
 */
#include "model/contest_document.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <limits>

namespace scoralis {

namespace {

const char* const kMonths[12] = {"January",   "February", "March",    "April",
                                 "May",       "June",     "July",     "August",
                                 "September", "October",  "November", "December"};

// Handed out by reference when a lookup finds nothing, so these must live as long as the program.
const ScoreEntry kNoEntry{};
const std::string kNoName;

}  // namespace

std::string formatContestDate(int year, int month, int day) {
    // A month outside 1 to 12 gives an empty name instead of reading past the table; 2000, 1, 1
    // gives "January 01, 2000".
    const char* name = (month >= 1 && month <= 12) ? kMonths[month - 1] : "";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%s %02d, %04d", name, day, year);
    return buf;
}

std::string todayContestDate() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return formatContestDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

void resetToDefaults(ContestDocument& doc, const std::string& today) {
    doc = ContestDocument{};
    doc.settings.contestDate = today.empty() ? todayContestDate() : today;
    doc.nextContestantNumber = 101;
    doc.nextGroupLetter = 'A';
    rebuildGroupLetters(doc);
}

char groupLetterOf(const ContestSettings& settings, int32_t number) {
    if (settings.numGroups == 0)
        return 'A';  // undefined rotation; the reader refuses such files
    // Widened to 64 bits so the subtraction cannot overflow. With startNum 101 and 4 groups,
    // number 106 has offset 5, and 5 % 4 = 1 gives 'B'.
    const int64_t offset = int64_t{number} - settings.startNum;
    return static_cast<char>('A' + offset % settings.numGroups);
}

void rebuildGroupLetters(ContestDocument& doc) {
    doc.groupLetters.clear();
    // Keeps the list within 'A' to 'Z'; a zero or negative count leaves it empty.
    const int32_t n = std::clamp(doc.settings.numGroups, 0, 26);
    for (int32_t i = 0; i < n; ++i)
        doc.groupLetters.push_back(static_cast<char>('A' + i));
}

void regroupContestants(ContestDocument& doc) {
    for (auto& [number, contestant] : doc.contestants)
        contestant.group = groupLetterOf(doc.settings, number);
}

void recomputeNumbering(ContestDocument& doc) {
    if (doc.contestants.empty()) {
        // The first contestant gets startNum itself, whose offset of 0 always means 'A'.
        doc.nextContestantNumber = doc.settings.startNum;
        doc.nextGroupLetter = 'A';
        return;
    }
    // Gaps are not refilled: with 101 and 105 present, the next number is 106.
    int64_t highest = 0;
    for (const auto& [number, contestant] : doc.contestants)
        highest = std::max<int64_t>(highest, number);
    // A file may hold the largest number there is; stay on it rather than wrap.
    doc.nextContestantNumber =
        static_cast<int32_t>(std::min<int64_t>(highest + 1, std::numeric_limits<int32_t>::max()));
    // Must come after nextContestantNumber is set, since the letter is computed from it.
    doc.nextGroupLetter = groupLetterOf(doc.settings, doc.nextContestantNumber);
}

const ScoreEntry& scoreOf(const ContestDocument& doc, int32_t number, int32_t classIndex) {
    const auto person = doc.scores.find(number);
    if (person == doc.scores.end())
        return kNoEntry;
    const auto entry = person->second.find(classIndex);
    return entry == person->second.end() ? kNoEntry : entry->second;
}

ScoreEntry& storeScore(ContestDocument& doc, int32_t number, int32_t classIndex) {
    // Creates a default entry, and the contestant's score map, when absent; use scoreOf for
    // reading so that lookups leave the document unchanged.
    return doc.scores[number][classIndex];
}

const std::string& contestantName(const ContestDocument& doc, int32_t number) {
    const auto it = doc.contestants.find(number);
    return it == doc.contestants.end() ? kNoName : it->second.name;
}

bool teamHasMember(const Team& team, int32_t number) {
    return std::find(team.members.begin(), team.members.end(), number) != team.members.end();
}

// Scans the teams on every call and returns the first match in name order, or an empty string;
// ContestantTeams builds an index once for repeated lookups.
std::string teamOfContestant(const ContestDocument& doc, int32_t number) {
    for (const auto& [name, team] : doc.teams)
        if (teamHasMember(team, number))
            return name;
    return {};
}

// The index holds pointers into doc.teams, so it must not outlive those teams, and it has to be
// rebuilt to see later membership changes.
ContestantTeams::ContestantTeams(const ContestDocument& doc) {
    // Teams are visited in name order, so the first team to claim a number keeps it.
    for (const auto& [name, team] : doc.teams)
        for (int32_t member : team.members)
            teams_.emplace(member, &team);
}

const Team* ContestantTeams::teamOf(int32_t number) const {
    const auto it = teams_.find(number);
    return it == teams_.end() ? nullptr : it->second;
}

const std::string& ContestantTeams::teamNameOf(int32_t number) const {
    const Team* team = teamOf(number);
    return team ? team->name : kNoName;
}

}  // namespace scoralis
