/*
 * Gathers what one contestant's or one team's card shows into plain structs, and gives the text
 * forms of placings and places. Class scores are read from the document, while places and overall
 * totals come from rankings made beforehand, which must be of the same document. Both builders use
 * the position in kCardKinds as the index into the ranking arrays. The team builder also calls
 * scoreTeamMembers to learn whose scores counted.
 */
#include "scorecards/score_card.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "results/report_kind.h"
#include "results/team_ranking.h"

namespace scoralis {

namespace {

// A number missing from the map gives 0, so a contestant without a ranked score shows zero totals.
int32_t valueIn(const std::unordered_map<int32_t, int32_t>& map, int32_t number) {
    const auto it = map.find(number);
    return it == map.end() ? 0 : it->second;
}

// Adds all three parts whether or not the class is marked as having reasons or questions. The card
// has to show such stored parts for its line to add up.
int32_t classTotal(const ScoreEntry& e) {
    int32_t total = e.placingScore;
    addScore(total, e.reasonsScore);
    addScore(total, e.questionsScore);
    return total;
}

}  // namespace

std::string placingText(char letter) {
    if (letter == ' ')
        return "";
    // Other marks come back as they are. Past this check the letter indexes the 24 texts, so it
    // has to lie in A to X: 'C' gives slot 2, 'X' slot 23.
    if (!isPlacingLetter(letter))
        return std::string(1, letter);
    // "A (1,2,3,4)" .. "X (4,3,2,1)", made once.
    static const std::array<std::string, 24> texts = [] {
        std::array<std::string, 24> all;
        for (size_t i = 0; i < all.size(); ++i) {
            const char l = static_cast<char>('A' + i);
            const std::array<int, 4> items = itemOrder(l);
            char text[32];
            std::snprintf(text, sizeof text, "%c (%d,%d,%d,%d)", l, items[0], items[1], items[2],
                          items[3]);
            all[i] = text;
        }
        return all;
    }();
    return texts[static_cast<size_t>(letter - 'A')];
}

std::string placeText(const std::optional<int32_t>& place) {
    return place ? std::to_string(*place) : "-";
}

ContestantCard buildContestantCard(const ContestDocument& doc, const IndividualRankings& rankings,
                                   const ContestantTeams& teams, int32_t number) {
    ContestantCard card;
    card.number = number;
    card.name = contestantName(doc, number);
    card.onTeam = teams.teamOf(number) != nullptr;
    card.team = teams.teamNameOf(number);
    const auto contestant = doc.contestants.find(number);
    // Without a contestant record there is no stored group, so the letter is worked out from the
    // settings and the number.
    card.group = contestant != doc.contestants.end() ? contestant->second.group
                                                     : groupLetterOf(doc.settings, number);
    for (size_t c = 0; c < doc.classes.size(); ++c) {
        const ContestClass& cls = doc.classes[c];
        const ScoreEntry& e = scoreOf(doc, number, static_cast<int32_t>(c));
        CardClassLine line;
        line.classNumber = static_cast<int32_t>(c + 1);
        line.className = cls.name;
        if (cls.category >= 0 && static_cast<size_t>(cls.category) < doc.categories.size())
            line.category = doc.categories[static_cast<size_t>(cls.category)];
        line.official = cls.officialPlacing;
        line.placing = e.placingLetter;
        line.placingScore = e.placingScore;
        // A score the file holds on a class without reasons still counts in the totals, so the
        // card shows it rather than hide a part of the sum.
        if (cls.hasReasons || e.reasonsScore != 0)
            line.reasons = e.reasonsScore;
        if (cls.hasQuestions || e.questionsScore != 0)
            line.questions = e.questionsScore;
        line.total = classTotal(e);
        card.classes.push_back(std::move(line));
    }
    for (size_t k = 0; k < kCardKinds.size(); ++k)
        card.totals[k] = valueIn(rankings.totals[k], number);
    // Adds a row for each ranking even when the contestant has no place in it, so all cards of a
    // run show the same rows in the same order.
    for (const CardRanking& ranking : rankings.rankings) {
        const auto it = ranking.places.find(number);
        card.places.push_back(
            {ranking.label, it == ranking.places.end() ? std::nullopt : std::optional(it->second)});
    }
    return card;
}

TeamCard buildTeamCard(const ContestDocument& doc, const TeamRankings& rankings, const Team& team) {
    TeamCard card;
    card.name = team.name;
    card.coach = team.coach;
    // A negative numPerTeam is raised to 0 before the cast; -1 would otherwise become a huge size
    // and no member would count as an alternate.
    const auto regular = static_cast<size_t>(std::max<int32_t>(doc.settings.numPerTeam, 0));
    for (size_t k = 0; k < team.members.size(); ++k) {
        const int32_t number = team.members[k];
        TeamCardMember member;
        member.slot = k;
        member.number = number;
        member.name = contestantName(doc, number);
        // Slots count from 0: with numPerTeam 4, slots 0 to 3 are regular and slot 4 is the first
        // alternate.
        member.alternate = k >= regular;
        // Vacant alternates are dropped, so a member's position in card.members can differ from
        // its slot. That is why the slot is stored.
        if (member.alternate && member.name.empty())
            continue;
        for (size_t c = 0; c < doc.classes.size(); ++c) {
            member.classTotals.push_back(classTotal(scoreOf(doc, number, static_cast<int32_t>(c))));
            addScore(member.overallTotal, member.classTotals.back());
        }
        card.members.push_back(std::move(member));
    }
    // One set flag per class, so the counting members are worked out over the whole contest, as
    // the team rankings are.
    const std::vector<char> every(doc.classes.size(), 1);
    for (size_t kind = 0; kind < kCardKinds.size(); ++kind) {
        const ScoredMembers scored = scoreTeamMembers(doc, team, kCardKinds[kind], every);
        // Counting slots are matched by value, not used as positions. With numPerTeam 4, slot 4
        // vacant and slot 5 named, the member in slot 5 sits at position 4.
        for (int32_t slot : scored.counting)
            for (TeamCardMember& member : card.members)
                if (member.slot == static_cast<size_t>(slot))
                    member.counts[kind] = true;
        // A team that the ranking does not hold gets place 0 and total 0.
        const auto place = rankings.places[kind].find(team.name);
        card.places[kind] = place == rankings.places[kind].end() ? 0 : place->second;
        const auto total = rankings.totals[kind].find(team.name);
        card.totals[kind] = total == rankings.totals[kind].end() ? 0 : total->second;
    }
    return card;
}

}  // namespace scoralis
