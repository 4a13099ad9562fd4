/*
 * Draws a whole contest from one seed: settings first, then categories and classes, teams with
 * their contestants, lone contestants, the reasons order and last the scores. Later stages rely on
 * earlier ones: a score needs its class's cuts, and contestant numbers run on from the drawn start
 * number. A single generator feeds the draws in turn, so a seed gives the same contest again with
 * the same standard library, and a draw added or moved changes what follows it.
 */
#include "support/random_contest.h"

#include <random>
#include <string>

namespace scoralis::testing {

namespace {

// Names may start or end with blanks or hold several in a row; only the single blank is replaced.
std::string randomName(std::mt19937& rng, int minLength) {
    static const std::string alphabet =
        "abcdefghijklmnopqrstuvwxyz ABCDEFGHIJKLMNOPQRSTUVWXYZ-'.\xe9\xf1\x93";
    std::uniform_int_distribution<int> length(minLength, 24);
    std::uniform_int_distribution<size_t> pick(0, alphabet.size() - 1);
    std::string name;
    const int n = length(rng);
    for (int i = 0; i < n; ++i)
        name.push_back(alphabet[pick(rng)]);
    // The file keeps a lone blank for an empty team name or coach, so never generate one.
    return name == " " ? "x" : name;
}

}  // namespace

ContestDocument randomContest(uint32_t seed) {
    std::mt19937 rng(seed);
    auto between = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    ContestDocument doc;
    resetToDefaults(doc, "March 05, 2009");
    ContestSettings& s = doc.settings;
    s.contestName = randomName(rng, 1);
    s.divisionName = randomName(rng, 1);
    s.contestDate = "June " + std::to_string(between(1, 28)) + ", 2026";
    s.startNum = between(-50, 500);
    s.numPerTeam = between(1, 5);
    // Can go one above numPerTeam: 1 to 6 when that is 5.
    s.numToScore = between(1, s.numPerTeam + 1);
    s.totalNumPerTeam = s.numPerTeam + between(0, 2);
    s.reportPercent = between(0, 1) == 1;
    s.numToReport = between(0, 100);
    s.numGroups = between(1, 26);
    s.numReasonsGroups = between(1, 6);
    rebuildGroupLetters(doc);

    const int categories = between(1, 4);
    for (int i = 0; i < categories; ++i)
        doc.categories.push_back(randomName(rng, 1));
    const int classes = between(0, 8);
    for (int i = 0; i < classes; ++i) {
        ContestClass cls;
        cls.name = randomName(rng, 1);
        cls.hasReasons = between(0, 1) == 1;
        cls.hasQuestions = between(0, 1) == 1;
        cls.officialPlacing = static_cast<char>('A' + between(0, 23));
        cls.cuts = {between(0, 5), between(0, 5), between(0, 5)};
        cls.category = between(0, categories - 1);
        doc.classes.push_back(cls);
    }

    // Numbers run on without a gap through teams and individuals, so no contestant replaces
    // another.
    int32_t next = s.startNum;
    const int teams = between(0, 6);
    for (int t = 0; t < teams; ++t) {
        Team team;
        team.name = t == 0 && between(0, 3) == 0 ? std::string() : randomName(rng, 1);
        team.coach = between(0, 2) == 0 ? std::string() : randomName(rng, 1);
        for (int k = 0; k < s.totalNumPerTeam; ++k) {
            const int32_t number = next++;
            team.members.push_back(number);
            Contestant c{number, between(0, 4) == 0 ? std::string() : randomName(rng, 1),
                         groupLetterOf(s, number)};
            doc.contestants[number] = c;
        }
        // A repeated name replaces the earlier team, whose contestants then stay in the contest on
        // no team.
        doc.teams[team.name] = team;
    }
    const int individuals = between(0, 3);
    for (int i = 0; i < individuals; ++i) {
        const int32_t number = next++;
        doc.contestants[number] = Contestant{number, randomName(rng, 1), groupLetterOf(s, number)};
    }
    recomputeNumbering(doc);
    resetReasonsOrder(doc);
    // Place some named contestants, gaps allowed; the table keeps them where they were put.
    for (const auto& [number, contestant] : doc.contestants) {
        if (contestant.name.empty() || between(0, 2) == 0)
            continue;
        const int g = between(0, s.numReasonsGroups - 1);
        // Takes the first free row in the group's column and records it in both table and places,
        // which must agree: with rows 0 and 1 of group 2 taken, places gets {2, 2}. A full column
        // leaves the contestant unplaced.
        for (size_t slot = 0; slot < doc.reasonsOrder.table.size(); ++slot) {
            if (doc.reasonsOrder.table[slot][g] == -1) {
                doc.reasonsOrder.table[slot][g] = number;
                doc.reasonsOrder.places[number] = {g, static_cast<int32_t>(slot)};
                break;
            }
        }
    }

    for (const auto& [number, contestant] : doc.contestants) {
        if (between(0, 3) == 0)
            continue;
        for (int c = 0; c < classes; ++c) {
            if (between(0, 4) == 0)
                continue;
            ScoreEntry& e = storeScore(doc, number, c);
            // 0 to 23 give A to X, the same range as the official placings; 24 gives Z and 25 a
            // blank.
            const int pick = between(0, 25);
            e.placingLetter = pick < 24 ? static_cast<char>('A' + pick) : pick == 24 ? 'Z' : ' ';
            e.placingScore =
                placingScore(e.placingLetter, doc.classes[c].officialPlacing, doc.classes[c].cuts);
            e.reasonsScore = doc.classes[c].hasReasons ? between(0, 50) : 0;
            e.questionsScore = doc.classes[c].hasQuestions ? between(0, 50) : 0;
        }
    }
    return doc;
}

}  // namespace scoralis::testing
