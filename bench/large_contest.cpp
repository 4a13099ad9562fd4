#include "bench/large_contest.h"

#include <algorithm>
#include <array>
#include <optional>
#include <random>
#include <string>

#include "platform/session.h"
#include "reasons/reasons_generation.h"

namespace scoralis::bench {

namespace {

const char* const kFirst[] = {"Ava",   "Ben",    "Cara",   "Dylan",  "Emma",  "Finn",
                              "Grace", "Hunter", "Isla",   "Jack",   "Kara",  "Logan",
                              "Maya",  "Noah",   "Olivia", "Parker", "Quinn", "Riley",
                              "Sadie", "Tyler",  "Violet", "Wyatt",  "Zane",  "Brooke"};
const char* const kLast[] = {"Anders",  "Baker",   "Carlson",  "Dawson",  "Ellis",    "Fischer",
                             "Hahn",    "Iverson", "Jensen",   "Keller",  "Larson",   "Meyer",
                             "Nielsen", "Olsen",   "Peterson", "Schultz", "Thompson", "Ulrich",
                             "Vogel",   "Weber",   "Young"};
const char* const kSpecies[] = {"Beef",  "Swine",  "Sheep",   "Goats",
                                "Dairy", "Horses", "Poultry", "Rabbits"};

// The array is taken by reference so that N is deduced from the list; both bounds of the
// distribution are inclusive, hence N - 1.
template <size_t N>
const char* pick(std::mt19937& rng, const char* const (&list)[N]) {
    return list[std::uniform_int_distribution<size_t>(0, N - 1)(rng)];
}

// A placing near the official one: mostly right or one pair swapped, now and then far off.
char nearPlacing(std::mt19937& rng, char official) {
    // The letter is turned into an order of four items, disturbed there, and then turned back into
    // a letter by searching the permutations.
    std::array<int, 4> order = itemOrder(official);
    const double r = std::uniform_real_distribution<double>(0, 1)(rng);
    std::uniform_int_distribution<int> pair(0, 2);
    if (r < 0.35) {
    } else if (r < 0.75) {
        const int i = pair(rng);
        std::swap(order[i], order[i + 1]);
    } else if (r < 0.93) {
        // The two pairs are drawn independently, so one time in three they are the same and the
        // second swap undoes the first, giving the official placing again.
        const int i = pair(rng), j = pair(rng);
        std::swap(order[i], order[i + 1]);
        std::swap(order[j], order[j + 1]);
    } else {
        std::shuffle(order.begin(), order.end(), rng);
    }
    // Letters A to X stand for the 24 orders of four items in lexicographic sequence: A is 1234, B
    // is 1243 and X is 4321. The letter and the permutation must advance together.
    std::array<int, 4> lexicographic{1, 2, 3, 4};
    for (char letter = 'A'; letter <= 'X'; ++letter) {
        if (lexicographic == order)
            return letter;
        std::next_permutation(lexicographic.begin(), lexicographic.end());
    }
    return official;
}

// The generation's refusals and its save need answers; the generator gives the quiet ones.
class QuietMessages : public MessageBoxes {
  public:
    MessageAnswer show(const std::string&, const std::string&, MessageButtons,
                       MessageAnswer defaultAnswer) override {
        return defaultAnswer;
    }
};

class NoFileChooser : public FileChooser {
  public:
    std::optional<std::string> chooseOpenFile(const FileChooserRequest&) override {
        return std::nullopt;
    }
    std::optional<std::string> chooseSaveFile(const FileChooserRequest&) override {
        return std::nullopt;
    }
};

}  // namespace

ContestDocument makeLargeContest(const LargeContestShape& shape) {
    std::mt19937 rng(shape.seed);
    auto chance = [&](double p) { return std::uniform_real_distribution<double>(0, 1)(rng) < p; };
    ContestDocument doc;
    resetToDefaults(doc, "June 20, 2026");
    ContestSettings& s = doc.settings;
    s.contestName = "National Livestock Judging Contest";
    s.divisionName = "Senior Division";
    s.numPerTeam = shape.membersPerTeam;
    // One member's score is dropped, but at least one counts: 4 members score 3, and 1 member
    // still scores 1.
    s.numToScore = std::max(1, shape.membersPerTeam - 1);
    s.totalNumPerTeam = shape.membersPerTeam + shape.alternates;
    s.numGroups = 5;
    s.numReasonsGroups = shape.reasonsGroups;
    s.numToReport = 25;
    rebuildGroupLetters(doc);

    // Past the eighth category the species repeat with a number, so index 8 becomes "Beef 2".
    for (int c = 0; c < shape.categories; ++c)
        doc.categories.push_back(kSpecies[c % 8] +
                                 (c >= 8 ? " " + std::to_string(c / 8 + 1) : std::string()));
    std::uniform_int_distribution<int> letter(0, 23);
    for (int i = 0; i < shape.classes; ++i) {
        ContestClass cls;
        // Integer division gives each category a run of neighbouring classes: with 12 classes and
        // 3 categories, classes 0 to 3 get category 0, 4 to 7 get 1 and 8 to 11 get 2.
        cls.category = shape.categories > 0 ? i * shape.categories / std::max(shape.classes, 1) : 0;
        cls.name = doc.categories[cls.category] + " Class " + std::to_string(i + 1);
        cls.officialPlacing = static_cast<char>('A' + letter(rng));
        std::uniform_int_distribution<int> cut(1, 5);
        cls.cuts = {cut(rng), cut(rng), cut(rng)};
        doc.classes.push_back(cls);
    }
    // Spread the reasons and questions classes evenly over the contest.
    if (shape.classes > 0) {
        for (int k = 0; k < std::min(shape.reasonsClasses, shape.classes); ++k)
            doc.classes[k * shape.classes / shape.reasonsClasses].hasReasons = true;
        // The offset of one moves these off the reasons classes where it can: for 12 classes, 3
        // reasons classes fall on 0, 4 and 8, and 2 questions classes on 1 and 7. The remainder
        // wraps an index past the last class.
        for (int k = 0; k < std::min(shape.questionsClasses, shape.classes); ++k)
            doc.classes[(k * shape.classes / shape.questionsClasses + 1) % shape.classes]
                .hasQuestions = true;
    }

    int32_t next = s.startNum;
    auto person = [&] { return std::string(pick(rng, kFirst)) + " " + pick(rng, kLast); };
    for (int t = 0; t < shape.teams; ++t) {
        Team team;
        team.name = std::string(pick(rng, kLast)) + " County " + std::to_string(t + 1);
        team.coach = person();
        for (int k = 0; k < s.totalNumPerTeam; ++k) {
            const int32_t number = next++;
            const bool alternate = k >= s.numPerTeam;
            // About half the alternates and 4% of the regular slots are vacant. A vacant slot
            // keeps its number and its place in the team; only the name is empty.
            const bool vacant = alternate ? chance(0.5) : chance(0.04);
            doc.contestants[number] = {number, vacant ? std::string() : person(),
                                       groupLetterOf(s, number)};
            team.members.push_back(number);
        }
        // Teams are keyed by name, and the running number in the name keeps two teams with the
        // same surname apart.
        doc.teams[team.name] = team;
    }
    for (int i = 0; i < shape.individuals; ++i) {
        const int32_t number = next++;
        doc.contestants[number] = {number, person(), groupLetterOf(s, number)};
    }
    recomputeNumbering(doc);

    // The reasons order as Generate Reasons Order makes it, from a seed of the shape's own. The
    // generation saves afterwards; with no file name and a chooser that cancels, nothing is
    // written.
    resetReasonsOrder(doc);
    ReportText report;
    std::string noPath;
    QuietMessages messages;
    NoFileChooser files;
    Session session{doc, report, noPath, messages, files};
    // The seed is widened before multiplying so that the product uses 64 bits, and adding 1 turns
    // seed 0 into 1.
    generateReasonsOrder(session, uint64_t{shape.seed} * 0x9E3779B97F4A7C15ULL + 1);

    std::normal_distribution<double> skill(0, 1), noise(0, 3);
    for (const auto& [number, c] : doc.contestants) {
        if (c.name.empty())
            continue;
        // Drawn once per contestant and used for both reasons and questions, so a strong
        // contestant tends to do well in both.
        const double talent = skill(rng);
        for (int i = 0; i < shape.classes; ++i) {
            const ContestClass& cls = doc.classes[i];
            ScoreEntry& e = storeScore(doc, number, i);
            // About one placing in a hundred is Z, which lies outside the A to X that stand for
            // real orders.
            e.placingLetter = chance(0.01) ? 'Z' : nearPlacing(rng, cls.officialPlacing);
            e.placingScore = placingScore(e.placingLetter, cls.officialPlacing, cls.cuts);
            // With talent 1 and noise 2 the reasons score is 40 + 4 + 2 = 46; talent 3 without
            // noise gives 52, which is cut to 50.
            if (cls.hasReasons)
                e.reasonsScore = std::clamp(static_cast<int>(40 + 4 * talent + noise(rng)), 30, 50);
            if (cls.hasQuestions)
                e.questionsScore =
                    std::clamp(static_cast<int>(38 + 5 * talent + noise(rng)), 20, 50);
        }
    }
    return doc;
}

}  // namespace scoralis::bench
