#pragma once
// What a score card shows, taken from the document and the rankings the results reports use, so
// a card never disagrees with a report. The text reports and the results site both draw these.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/contest_document.h"
#include "scorecards/card_rankings.h"

namespace scoralis {

struct CardClassLine {
    int32_t classNumber = 0;  // 1-based
    std::string className;
    std::string category;  // empty when the class names no existing category
    char official = ' ';
    char placing = ' ';  // ' ' when nothing was keyed
    int32_t placingScore = 0;
    std::optional<int32_t> reasons;    // on reasons classes (or where a score is stored anyway)
    std::optional<int32_t> questions;  // likewise for questions
    int32_t total = 0;                 // placing + reasons + questions of the class
};

struct CardPlace {
    std::string ranking;
    std::optional<int32_t> place;  // none where the report does not list the contestant
};

struct ContestantCard {
    int32_t number = 0;
    std::string name;
    bool onTeam = false;
    std::string team;  // the first team holding the number (a team's name can be empty)
    char group = 'A';
    std::vector<CardClassLine> classes;
    std::array<int32_t, 4> totals{};  // by kind: Overall, Placings, Reasons, Questions
    std::vector<CardPlace> places;
};

ContestantCard buildContestantCard(const ContestDocument& doc, const IndividualRankings& rankings,
                                   const ContestantTeams& teams, int32_t number);

struct TeamCardMember {
    size_t slot = 0;
    int32_t number = 0;
    std::string name;  // empty for a vacant slot
    bool alternate = false;
    std::vector<int32_t> classTotals;  // one per class
    int32_t overallTotal = 0;
    std::array<bool, 4> counts{};  // counted for the team, by kind
};

struct TeamCard {
    std::string name;
    std::string coach;
    // Regular slots (vacant ones too: they can count) and named alternates, in slot order.
    std::vector<TeamCardMember> members;
    std::array<int32_t, 4> totals{};
    std::array<int32_t, 4> places{};  // place in each High Team report
};

TeamCard buildTeamCard(const ContestDocument& doc, const TeamRankings& rankings, const Team& team);

// "A (1,2,3,4)" for a placing letter, the bare character for 'Z' and other marks, "" for blank.
std::string placingText(char letter);

// The place as a card prints it: the number, or "-".
std::string placeText(const std::optional<int32_t>& place);

}  // namespace scoralis
