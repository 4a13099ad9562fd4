#pragma once
// The one contest in memory: settings, categories, classes, teams, contestants, scores, group
// letters and the reasons order. Plain data; free functions read and change it.

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/flat_map.h"
#include "model/placing.h"
#include "model/reasons_order.h"

namespace scoralis {

// The most member slots a team may have (totalNumPerTeam). Every slot of every team is a
// contestant and a row of the reasons order, so far more would exhaust memory on the first team.
inline constexpr int32_t kMostTeamSlots = 1000;

struct ContestSettings {
    std::string contestName = "Judging Contest";
    std::string divisionName = "Junior Division";
    std::string contestDate;
    int32_t startNum = 101;
    int32_t numPerTeam = 4;
    int32_t numToScore = 3;
    bool reportPercent = false;
    int32_t numToReport = 20;
    int32_t numGroups = 5;
    int32_t totalNumPerTeam = 4;
    int32_t numReasonsGroups = 1;
    friend bool operator==(const ContestSettings&, const ContestSettings&) = default;
};

using Category = std::string;

struct ContestClass {
    std::string name;
    bool hasReasons = false;
    bool hasQuestions = false;
    PlacingLetter officialPlacing = ' ';
    Cuts cuts;
    int32_t category = 0;
    friend bool operator==(const ContestClass&, const ContestClass&) = default;
};

struct Team {
    std::string name;
    std::string coach;
    // Exactly totalNumPerTeam slots; from numPerTeam on they are alternates.
    std::vector<int32_t> members;
    friend bool operator==(const Team&, const Team&) = default;
};

struct Contestant {
    int32_t number = 0;
    std::string name;  // empty for a vacant team slot
    char group = 'A';
    friend bool operator==(const Contestant&, const Contestant&) = default;
};

struct ScoreEntry {
    PlacingLetter placingLetter = ' ';
    int32_t placingScore = 0;
    int32_t reasonsScore = 0;
    int32_t questionsScore = 0;
    friend bool operator==(const ScoreEntry&, const ScoreEntry&) = default;
};

// class index -> entry; one contestant's entries lie side by side (see FlatMap on references)
using ScoreMap = FlatMap<int32_t, ScoreEntry>;

struct ContestDocument {
    ContestSettings settings;
    std::vector<Category> categories;
    std::vector<ContestClass> classes;
    std::map<std::string, Team> teams;          // byte-wise order of names
    std::map<int32_t, Contestant> contestants;  // ascending number
    // contestant number -> class index -> entry. A sorted vector too: adding a contestant moves
    // the ScoreMaps after it (a reference to a ScoreMap lasts until the next insertion), while
    // the entries inside them stay where they are.
    FlatMap<int32_t, ScoreMap> scores;
    std::vector<char> groupLetters;  // 'A' .. 'A' + numGroups - 1
    int32_t nextContestantNumber = 101;
    char nextGroupLetter = 'A';
    ReasonsOrder reasonsOrder;
    std::string lastSelectedTeam;  // the team Setup Teams had selected
};

// Today's date as "%B %d, %Y" with English month names, whatever the locale.
std::string todayContestDate();
std::string formatContestDate(int year, int month /*1-12*/, int day);

// Back to a new contest; the date becomes `today` (todayContestDate() when empty).
void resetToDefaults(ContestDocument& doc, const std::string& today = {});

// 'A' + ((number - startNum) mod numGroups), truncating remainder ('@' and below under startNum).
char groupLetterOf(const ContestSettings& settings, int32_t number);
void rebuildGroupLetters(ContestDocument& doc);
// Recomputes every contestant's group letter from its number.
void regroupContestants(ContestDocument& doc);
void recomputeNumbering(ContestDocument& doc);

// Reading never creates anything: a missing entry reads as the defaults.
const ScoreEntry& scoreOf(const ContestDocument& doc, int32_t number, int32_t classIndex);
// For writing: creates the entry with the defaults when it is missing.
ScoreEntry& storeScore(ContestDocument& doc, int32_t number, int32_t classIndex);

// Empty when there is no such contestant (a vacant slot); creates nothing.
const std::string& contestantName(const ContestDocument& doc, int32_t number);

bool teamHasMember(const Team& team, int32_t number);
// Name of the first team, in team-name order, whose slots hold the number; empty if none.
std::string teamOfContestant(const ContestDocument& doc, int32_t number);

// Number -> first team holding it, built once for a report that asks for many contestants.
class ContestantTeams {
  public:
    explicit ContestantTeams(const ContestDocument& doc);
    // nullptr when no team holds the number.
    const Team* teamOf(int32_t number) const;
    const std::string& teamNameOf(int32_t number) const;

  private:
    std::unordered_map<int32_t, const Team*> teams_;
};

}  // namespace scoralis
