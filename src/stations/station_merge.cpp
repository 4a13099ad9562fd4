/*
 * Plans, value by value, which scores the base takes from the station files, and stores them in a
 * separate step. planStationMerge collects setup refusals and calls planMerge only when there are
 * none; applyStationMerge then writes the planned changes into the base. Files are identified by
 * their index in one vector, with the base at 0, so a plan must be read against the vector it was
 * made from.
 */
#include "stations/station_merge.h"

#include <cstdio>

#include "stations/setup_difference.h"

namespace scoralis {

namespace {

// The score maps of one contestant in every file, looked up once per contestant.
std::vector<const ScoreMap*> scoreMapsOf(const std::vector<MergeFile>& files, int32_t number) {
    std::vector<const ScoreMap*> maps;
    maps.reserve(files.size());
    for (const MergeFile& file : files) {
        // A file without scores for this contestant adds a null pointer, so the result keeps the
        // indexes of files.
        const auto found = file.document->scores.find(number);
        maps.push_back(found == file.document->scores.end() ? nullptr : &found->second);
    }
    return maps;
}

// A null map or a class without an entry yields one shared default entry, static because planMerge
// keeps its address after the call.
const ScoreEntry& entryIn(const ScoreMap* map, int32_t classIndex) {
    static const ScoreEntry kNone;
    if (!map)
        return kNone;
    const auto found = map->find(classIndex);
    return found == map->end() ? kNone : found->second;
}

}  // namespace

MergePlan planMerge(const std::vector<MergeFile>& files, std::optional<size_t> preferred) {
    MergePlan plan;
    if (files.empty())
        return plan;
    const ContestDocument& base = *files[0].document;
    const auto classCount = static_cast<int32_t>(base.classes.size());
    std::vector<MergeConflict::Held> held;
    std::vector<const ScoreEntry*> entries(files.size());
    for (const auto& [number, person] : base.contestants) {
        const auto maps = scoreMapsOf(files, number);
        for (int32_t c = 0; c < classCount; ++c) {
            for (size_t f = 0; f < files.size(); ++f)
                entries[f] = &entryIn(maps[f], c);
            for (int k = 0; k < 3; ++k) {
                const auto kind = static_cast<ScoreValue>(k);
                held.clear();
                // Filled in file order, so held[0] is the base whenever the base entered the
                // value.
                for (size_t f = 0; f < files.size(); ++f) {
                    const int32_t value = storedValue(*entries[f], kind);
                    if (isEntered(kind, value))
                        held.push_back({f, value});
                }
                if (held.empty())
                    continue;
                const int32_t baseValue = storedValue(*entries[0], kind);
                bool agree = true;
                for (const auto& h : held)
                    agree = agree && h.value == held[0].value;
                std::optional<int32_t> taken;
                if (agree) {
                    taken = held[0].value;
                } else {
                    // Listed even when settled. If the base and station 1 hold 2 and station 2
                    // holds 3, preferring file 2 takes 3 and plans a change; preferring file 0
                    // takes 2, which equals the base, so nothing changes. A preferred file that
                    // entered nothing leaves the conflict unresolved.
                    MergeConflict conflict{number, c, kind, held, false};
                    for (const auto& h : held)
                        if (preferred && h.file == *preferred) {
                            taken = h.value;
                            conflict.resolved = true;
                        }
                    plan.unresolved += conflict.resolved ? 0 : 1;
                    plan.conflicts.push_back(std::move(conflict));
                }
                if (!taken)
                    continue;
                // A taken value has passed isEntered, so equality means the base entered it too. A
                // value held by the base alone is not counted as equal.
                if (*taken == baseValue) {
                    if (held.size() > 1 || held[0].file != 0)
                        ++plan.counts.equal;
                    continue;
                }
                ++(isEntered(kind, baseValue) ? plan.counts.changed : plan.counts.added);
                plan.changes.push_back({number, c, kind, *taken});
            }
        }
    }
    return plan;
}

ConflictParts conflictParts(const std::vector<MergeFile>& files, const MergeConflict& conflict) {
    const ContestDocument& base = *files[0].document;
    ConflictParts parts;
    parts.where = std::to_string(conflict.number) + " " + contestantName(base, conflict.number) +
                  ", class " + std::to_string(conflict.classIndex + 1) + " " +
                  scoreValueName(conflict.value);
    for (size_t i = 0; i < conflict.held.size(); ++i) {
        const auto& h = conflict.held[i];
        parts.values +=
            (i ? ", " : "") + files[h.file].name + " " + valueText(conflict.value, h.value);
    }
    return parts;
}

std::string conflictText(const std::vector<MergeFile>& files, const MergeConflict& conflict) {
    const ConflictParts parts = conflictParts(files, conflict);
    return parts.where + ": " + parts.values;
}

std::vector<SetupRefusal> setupRefusals(const std::vector<MergeFile>& files,
                                        SetupWording wording) {
    std::vector<SetupRefusal> refused;
    // Starts at 1 because file 0 is what the others are compared with. The loop goes on after a
    // refusal, so all refused stations are reported at once.
    for (size_t f = 1; f < files.size(); ++f)
        if (auto difference =
                firstSetupDifference(*files[0].document, *files[f].document, wording))
            refused.push_back({f, std::move(*difference)});
    return refused;
}

StationMerge planStationMerge(const std::vector<MergeFile>& files,
                              std::optional<size_t> preferred, SetupWording wording) {
    StationMerge merge;
    merge.refused = setupRefusals(files, wording);
    // After a refusal the plan stays empty and its own accepted() is true, so callers must ask
    // StationMerge::accepted(), which looks at refused as well.
    if (merge.refused.empty())
        merge.plan = planMerge(files, preferred);
    return merge;
}

bool applyStationMerge(ContestDocument& base, const StationMerge& merge) {
    // An unresolved plan still lists the changes the files agree on; this check keeps them from
    // being stored as half a merge.
    if (!merge.accepted())
        return false;
    applyScoreChanges(base, merge.plan.changes);
    return true;
}

std::string mergeSummary(size_t stations, const MergePlan& plan) {
    // Six counts of up to 20 digits plus about 100 characters of wording fit in 240; snprintf
    // would cut off anything longer.
    char text[240];
    std::snprintf(text, sizeof text,
                  "%zu stations merged, %zu scores added, %zu changed, %zu already equal, "
                  "%zu conflicts (%zu settled by the preferred file)",
                  stations, plan.counts.added, plan.counts.changed, plan.counts.equal,
                  plan.conflicts.size(), plan.conflicts.size() - plan.unresolved);
    return text;
}

}  // namespace scoralis
