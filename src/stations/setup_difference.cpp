/*
 * Finds the first point where a station's contest setup departs from the base's and words it as a
 * message, or returns nothing when the two agree. firstSetupDifference goes through the settings,
 * categories, classes, teams and contestants in that order and stops at the first difference, so a
 * message says nothing about the stages after it. Lists are compared by size before their
 * elements, because the loops index or step through both sides together. Scores are not compared.
 */
#include "stations/setup_difference.h"

#include <cstdio>

namespace scoralis {

namespace {

std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// Used for the class flags, which read Yes or No in either wording; the flag among the settings
// follows SetupWording instead.
std::string yesNo(bool flag) {
    return flag ? "Yes" : "No";
}

std::string cutsWords(const Cuts& cuts) {
    return std::to_string(cuts.cut1) + "," + std::to_string(cuts.cut2) + "," +
           std::to_string(cuts.cut3);
}

// Groups and slots are stored from 0 and shown from 1: group 0, slot 3 reads "group 1 slot 4".
std::string placeWords(const ReasonsPlace& place) {
    if (!place.placed())
        return "none";
    return "group " + std::to_string(place.reasonsGroup + 1) + " slot " +
           std::to_string(place.reasonsSlot + 1);
}

// The comparisons, with the base's name for their messages.
struct Comparer {
    const char* baseName;

    // "what is X, base has Y", or nothing when equal.
    template <typename T, typename Words>
    std::optional<std::string> differs(const std::string& what, const T& station, const T& base,
                                       Words words, const char* verb = " is ") const {
        // The values are turned into text only when they differ. With `what` as "class 2 cuts",
        // the verb " are " and the base named "base", cuts of 2,3,2 against 2,4,2 give "class 2
        // cuts are 2,3,2, base has 2,4,2".
        if (station == base)
            return std::nullopt;
        return what + verb + words(station) + ", " + baseName + " has " + words(base);
    }

    // A setting: its key in the contest file and its name as Setup Contest shows it.
    struct SettingName {
        const char* key;
        const char* words;
    };

    // The wording picks both the setting's name and the form of a flag. A percentage set only at
    // the station reads "reportPercent is 1, base has 0" by key, and "reporting a percentage (%)
    // is Yes, this contest has No" in words.
    std::optional<std::string> settingsDifference(const ContestSettings& s,
                                                  const ContestSettings& b,
                                                  SetupWording wording) const {
        const bool inWords = wording == SetupWording::Words;
        const auto name = [inWords](SettingName n) {
            return std::string(inWords ? n.words : n.key);
        };
        const auto number = [](int32_t v) { return std::to_string(v); };
        const auto text = [](const std::string& v) { return quoted(v); };
        const auto flag = [inWords](bool v) {
            return std::string(inWords ? (v ? "Yes" : "No") : (v ? "1" : "0"));
        };
        std::optional<std::string> d;
        // Each step assigns d and tests whether it holds a message; || stops at the first that
        // does, so the order here decides which difference is reported. A setting left out of this
        // chain would go unnoticed.
        if ((d = differs(name({"contestName", "the Contest Name"}), s.contestName, b.contestName,
                         text)) ||
            (d = differs(name({"divisionName", "the Division Name"}), s.divisionName,
                         b.divisionName, text)) ||
            (d = differs(name({"contestDate", "the Contest Date"}), s.contestDate, b.contestDate,
                         text)) ||
            (d = differs(name({"startNum", "the Contestants Starting Number"}), s.startNum,
                         b.startNum, number)) ||
            (d = differs(name({"numPerTeam", "the Number of Contestants per Team"}), s.numPerTeam,
                         b.numPerTeam, number)) ||
            (d = differs(name({"numToScore", "the Number of Team Members to Score for Team Score"}),
                         s.numToScore, b.numToScore, number)) ||
            (d = differs(name({"reportPercent", "reporting a percentage (%)"}), s.reportPercent,
                         b.reportPercent, flag)) ||
            (d = differs(name({"numToReport", "the Number of Contestants to Report"}),
                         s.numToReport, b.numToReport, number)) ||
            (d = differs(name({"numGroups", "the Number of Groups"}), s.numGroups, b.numGroups,
                         number)) ||
            (d = differs(name({"totalNumPerTeam", "the Total Number per Team (with alternates)"}),
                         s.totalNumPerTeam, b.totalNumPerTeam, number)) ||
            (d = differs(name({"numReasonsGroups", "the Number of Reasons Takers"}),
                         s.numReasonsGroups, b.numReasonsGroups, number)))
            return d;
        return std::nullopt;
    }

    // The index counts from 0 and the message from 1, so index 0 reads "class 1". The category is
    // raised by one in the same way, to match the numbering of the category messages.
    std::optional<std::string> classDifference(size_t index, const ContestClass& s,
                                               const ContestClass& b) const {
        const std::string what = "class " + std::to_string(index + 1);
        std::optional<std::string> d;
        // The same chain as for the settings: the first difference ends it, and the name is
        // compared before the rest.
        if ((d = differs(what + " name", s.name, b.name, quoted)) ||
            (d = differs(what + " reasons", s.hasReasons, b.hasReasons, yesNo)) ||
            (d = differs(what + " questions", s.hasQuestions, b.hasQuestions, yesNo)) ||
            (d = differs(what + " official placing", s.officialPlacing, b.officialPlacing,
                         [](char c) { return std::string(1, c); })) ||
            (d = differs(what + " cuts", s.cuts, b.cuts, cutsWords, " are ")) ||
            (d = differs(what + " category", s.category, b.category,
                         [](int32_t v) { return std::to_string(v + 1); })))
            return d;
        return std::nullopt;
    }

    // The message starts at "has" and names no subject, so that a caller can put one in front:
    // teamsDifference makes "team "A" has 4 slots, base has 5" of it, while the other callers use
    // it as it stands.
    std::optional<std::string> countDifference(const char* what, size_t station,
                                               size_t base) const {
        if (station == base)
            return std::nullopt;
        return "has " + std::to_string(station) + " " + what + ", " + baseName + " has " +
               std::to_string(base);
    }

    std::optional<std::string> teamsDifference(const ContestDocument& s,
                                               const ContestDocument& b) const {
        // This must come before the loop, which tests only the base's iterator for the end: equal
        // counts are what keep the station's iterator in range.
        if (auto d = countDifference("teams", s.teams.size(), b.teams.size()))
            return d;
        // Teams are paired by their place in the walk, which relies on both containers giving
        // equal keys in the same order.
        for (auto si = s.teams.begin(), bi = b.teams.begin(); bi != b.teams.end(); ++si, ++bi) {
            if (si->first != bi->first)
                return "team " + quoted(si->first) + " is not in " + baseName + " (" + baseName +
                       " has team " + quoted(bi->first) + " there)";
            const std::string what = "team " + quoted(bi->first);
            const Team& st = si->second;
            const Team& bt = bi->second;
            if (auto d = differs(what + " coach", st.coach, bt.coach, quoted))
                return d;
            // Without equal slot counts the loop below could read past the end of the station's
            // members.
            if (auto d = countDifference("slots", st.members.size(), bt.members.size()))
                return what + " " + *d;
            for (size_t slot = 0; slot < bt.members.size(); ++slot)
                if (auto d = differs(what + " slot " + std::to_string(slot + 1), st.members[slot],
                                     bt.members[slot], [](int32_t v) { return std::to_string(v); }))
                    return d;
        }
        return std::nullopt;
    }

    std::optional<std::string> contestantsDifference(const ContestDocument& s,
                                                     const ContestDocument& b) const {
        // As with the teams, equal counts keep the station's iterator in range while the loop
        // tests only the base's.
        if (auto d = countDifference("contestants", s.contestants.size(), b.contestants.size()))
            return d;
        for (auto si = s.contestants.begin(), bi = b.contestants.begin(); bi != b.contestants.end();
             ++si, ++bi) {
            if (si->first != bi->first)
                return "contestant " + std::to_string(si->first) + " is not in " + baseName + " (" +
                       baseName + " has " + std::to_string(bi->first) + " there)";
            const std::string what = "contestant " + std::to_string(bi->first);
            if (auto d = differs(what + " name", si->second.name, bi->second.name, quoted))
                return d;
            if (auto d = differs(what + " group", si->second.group, bi->second.group,
                                 [](char c) { return std::string(1, c); }))
                return d;
            // The place is looked up in each document's own reasons order, so that a difference
            // can be reported by contestant number and not just as a differing table.
            if (auto d = differs(what + " reasons place", reasonsPlaceOf(s.reasonsOrder, si->first),
                                 reasonsPlaceOf(b.reasonsOrder, bi->first), placeWords))
                return d;
        }
        // Catches a table that differs although every contestant's place agrees. It comes last
        // because its message cannot tell where the difference lies.
        if (s.reasonsOrder.table != b.reasonsOrder.table)
            return std::string("the reasons order table differs from ") + baseName + "'s";
        return std::nullopt;
    }
};

}  // namespace

// The base comes first here, but the Comparer methods take the station first; swapping the two in
// a call would credit each side with the other's value.
std::optional<std::string> firstSetupDifference(const ContestDocument& base,
                                                const ContestDocument& station,
                                                SetupWording wording) {
    const Comparer compare{wording == SetupWording::Words ? "this contest" : "base"};
    if (auto d = compare.settingsDifference(station.settings, base.settings, wording))
        return d;
    // Checked before the loop, which indexes the station's categories by the base's count; the
    // classes below need the same order.
    if (auto d = compare.countDifference("categories", station.categories.size(),
                                         base.categories.size()))
        return d;
    for (size_t i = 0; i < base.categories.size(); ++i)
        if (auto d = compare.differs("category " + std::to_string(i + 1), station.categories[i],
                                     base.categories[i], quoted))
            return d;
    if (auto d = compare.countDifference("classes", station.classes.size(), base.classes.size()))
        return d;
    for (size_t i = 0; i < base.classes.size(); ++i)
        if (auto d = compare.classDifference(i, station.classes[i], base.classes[i]))
            return d;
    if (auto d = compare.teamsDifference(station, base))
        return d;
    // The last stage: an empty result from it means that the whole setup agrees.
    return compare.contestantsDifference(station, base);
}

}  // namespace scoralis
