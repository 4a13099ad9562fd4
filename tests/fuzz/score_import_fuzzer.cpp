// Feeds arbitrary bytes as a CSV of scores to a small contest. A file with any refused row must
// store nothing; an accepted one must store exactly its values, so importing it again finds every
// value already there.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "dialogs/score_entry_helpers.h"
#include "file/contest_writer.h"
#include "stations/score_import.h"

namespace {

using namespace scoralis;

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "score_import_fuzzer: %s\n", what);
    std::abort();
}

// The classes cover all four combinations of their two flags, and the last name holds a comma,
// quotes and a byte that is not valid UTF-8, which a CSV row must quote and match. Contestant 102
// starts with a placing and a reasons score, so rows can also meet values already entered.
ContestDocument smallContest() {
    ContestDocument doc;
    resetToDefaults(doc, "March 05, 2009");
    doc.categories = {"Beef"};
    doc.classes = {
        {"Steers", false, false, 'C', {3, 2, 4}, 0},
        {"Heifers", true, false, 'B', {2, 3, 1}, 0},
        {"Bulls", false, true, 'G', {4, 2, 3}, 0},
        {"Caf\xE9, \"Pairs\"", true, true, 'X', {1, 1, 1}, 0},
    };
    for (int32_t number : {101, 102, 103, 104})
        doc.contestants[number] = {number, number == 103 ? "" : "Name " + std::to_string(number),
                                   groupLetterOf(doc.settings, number)};
    storePlacing(doc, 102, 0, 'A');
    storeScore(doc, 102, 1).reasonsScore = 40;
    return doc;
}

// Works on its own copy, so the caller's contest still matches the text in before when the next
// check starts.
void checkOnce(const ContestDocument& original, const std::string& before, std::string_view csv,
               bool replace) {
    ContestDocument doc = original;
    const ScoreImportPlan plan = planScoreImport(doc, csv, replace);
    const bool stored = applyScoreImport(doc, plan);
    if (stored != plan.accepted())
        fail("stored though a row was refused, or refused to store an accepted file");
    if (!stored) {
        // Comparing the formatted text catches a partial store in whatever the file format
        // records.
        if (formatContest(doc) != before)
            fail("a refused file changed the contest");
        if (!plan.changes.empty() && plan.refused.empty())
            fail("changes planned without refusals but not stored");
        return;
    }
    if (plan.counts.added + plan.counts.changed != plan.changes.size())
        fail("the counts do not match the changes");
    // Without replace, a row giving 41 where 102 already has reasons score 40 must not count as a
    // change.
    if (!replace && plan.counts.changed != 0)
        fail("an entered value changed without --replace");
    // Planned against the updated copy, and without replace even if the first import used it: each
    // value should now equal the stored one, leaving nothing to add, change or refuse.
    const ScoreImportPlan again = planScoreImport(doc, csv, false);
    if (!again.accepted() || again.counts.added != 0 || again.counts.changed != 0)
        fail("importing the same file again does not find every value stored");
}

}  // namespace

// Both statics are built once, on the first input, and contest must come first because before is
// formatted from a copy of it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const ContestDocument contest = smallContest();
    static const std::string before = [] {
        ContestDocument copy = contest;
        return formatContest(copy);
    }();
    const std::string_view csv(reinterpret_cast<const char*>(data), size);
    checkOnce(contest, before, csv, false);
    checkOnce(contest, before, csv, true);
    return 0;
}
