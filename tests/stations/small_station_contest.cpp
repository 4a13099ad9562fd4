/*
 * Builds the contest anew on each call and returns it by value, so a test can change its document
 * without affecting another. The defaults are set first, and the entered scores are stored last.
 */
#include "stations/small_station_contest.h"

#include "dialogs/score_entry_helpers.h"

namespace scoralis::testing {

ContestDocument smallStationContest() {
    ContestDocument doc;
    resetToDefaults(doc, "April 18, 2026");
    doc.categories = {"Beef"};
    doc.classes = {
        {"Steers", false, false, 'C', {3, 2, 4}, 0},
        {"Heifers", true, false, 'B', {2, 3, 1}, 0},
        {"Bulls", false, true, 'G', {4, 2, 3}, 0},
        {"Caf\xE9, \"Pairs\"", true, true, 'X', {1, 1, 1}, 0},  // Café, "Pairs"
    };
    // The group letter is worked out from the settings, which resetToDefaults must have filled
    // before.
    for (const auto& [number, name] :
         {std::pair{101, "Ann Ames"}, {102, "Bob Burr"}, {103, ""}, {104, "Dee Dorn"}})
        doc.contestants[number] = {number, name, groupLetterOf(doc.settings, number)};
    doc.nextContestantNumber = 105;
    storePlacing(doc, 102, 0, 'A');
    storeScore(doc, 102, 1).reasonsScore = 40;
    return doc;
}

}  // namespace scoralis::testing
