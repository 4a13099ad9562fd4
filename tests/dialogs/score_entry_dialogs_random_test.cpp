// The score-entry dialogs on random but well-formed contests (negative numbers, vacant slots,
// entries past the last class, uneven reasons groups): every walk ends, and what is stored is
// what was keyed.
#include <gtest/gtest.h>

#include "dialogs/edit_contestants_dialog.h"
#include "dialogs/lookup_scores_dialog.h"
#include "dialogs/placings_by_group_dialog.h"
#include "dialogs/questions_by_group_dialog.h"
#include "dialogs/reasons_by_group_dialog.h"
#include "dialogs/score_entry_contest.h"
#include "dialogs/score_entry_helpers.h"
#include "support/random_contest.h"

namespace scoralis {
namespace {

using namespace score_controls;
using testing::FakeSession;

// The seeds run from 1 to this number, so a failure can be repeated from the seed it prints.
constexpr uint32_t kSeeds = 25;

// Whether the entry holds what keying `typed` into the class should have left.
using StoredCheck = bool (*)(const ScoreEntry& entry, const ContestClass& cls);

// Adds the number of scores keyed to `total`.
template <typename DialogType>
void keyEveryGroup(uint32_t seed, DialogTemplate (*makeTemplate)(), int box, const char* typed,
                   StoredCheck stored, size_t& total) {
    // ASSERT needs a function that returns nothing, which is why the count goes out through a
    // reference. A failed one ends this seed only, and the caller carries on with the next.
    FakeSession fake;
    fake.document = testing::randomContest(seed);
    MemoryDialogHost host(makeTemplate(), fake.messages);
    DialogType dialog(fake.session);
    ASSERT_EQ(host.open(dialog), "");
    const int classes = host.listCount(kClassList);
    const int groups = host.listCount(score_by_group::kGroupList);
    for (int c = 0; c < classes; ++c) {
        for (int g = 0; g < groups; ++g) {
            // Both choices are made again for each group, because finishing a group clears them.
            ASSERT_EQ(host.select(kClassList, c), "");
            ASSERT_EQ(host.select(score_by_group::kGroupList, g), "");
            const size_t contestants = fake.document.contestants.size();
            size_t keyed = 0;
            // A blank number means the walk has ended, or that the group had nobody to propose in
            // the first place.
            while (!host.text(score_by_group::kNumber).empty()) {
                // A walk proposes a contestant at most once, so it cannot be longer than the list
                // of contestants. The limit turns an endless walk into a failure.
                ASSERT_LE(++keyed, contestants) << "seed " << seed;
                ++total;
                // The number and the class are read before Enter, which moves on to the next
                // contestant and, after the last one, clears the class.
                const std::string number = host.text(score_by_group::kNumber);
                // This is the index in the document, which differs from the list line c where the
                // list leaves classes out. With no class chosen it becomes -1 and fails the next
                // line.
                const int32_t classIndex = dialog.currentClass().value_or(-1);
                ASSERT_GE(classIndex, 0);
                ASSERT_EQ(host.type(box, typed), "");
                ASSERT_EQ(host.enter(), "");
                EXPECT_EQ(host.text(kLastNumber), number);
                // The number is parsed with its sign, since random contests contain negative ones.
                const ScoreEntry& entry = scoreOf(fake.document, std::stoi(number), classIndex);
                EXPECT_TRUE(stored(entry, fake.document.classes[static_cast<size_t>(classIndex)]))
                    << "seed " << seed << " number " << number;
            }
        }
    }
    EXPECT_TRUE(host.isOpen());
}

TEST(ScoreEntryRandom, EveryGroupWalkEndsAndStoresWhatWasKeyed) {
    // The totals add up over the seeds, because a single contest may well have no group to key for
    // one of the dialogs. Without them the test could pass with nothing keyed.
    size_t placings = 0;
    size_t questions = 0;
    size_t reasons = 0;
    for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
        keyEveryGroup<PlacingsByGroupDialog>(
            seed, placingsByGroupDialogTemplate, kPlacingBox, "D",
            [](const ScoreEntry& e, const ContestClass& cls) {
                // The expected score uses the class's own official placing and cuts, which differ
                // from one random class to the next.
                return e.placingLetter == 'D' &&
                       e.placingScore == placingScore('D', cls.officialPlacing, cls.cuts);
            },
            placings);
        keyEveryGroup<QuestionsByGroupDialog>(
            seed, questionsByGroupDialogTemplate, kQuestionsBox, "17",
            [](const ScoreEntry& e, const ContestClass& cls) {
                // Also checks the class itself: a score keyed into a class without questions would
                // mean the list line was mapped to the wrong class.
                return cls.hasQuestions && e.questionsScore == 17;
            },
            questions);
        keyEveryGroup<ReasonsByGroupDialog>(
            seed, reasonsByGroupDialogTemplate, kReasonsBox, "42",
            [](const ScoreEntry& e, const ContestClass& cls) {
                return cls.hasReasons && e.reasonsScore == 42;
            },
            reasons);
    }
    // The random contests do reach every kind of walk.
    EXPECT_GT(placings, 0u);
    EXPECT_GT(questions, 0u);
    EXPECT_GT(reasons, 0u);
}

// Looks up each contestant with a number from 0 up, vacant slots included, and overwrites the
// scores class by class.
TEST(ScoreEntryRandom, LookupReachesEveryContestantInEveryClass) {
    for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
        FakeSession fake;
        fake.document = testing::randomContest(seed);
        MemoryDialogHost host(lookupScoresDialogTemplate(), fake.messages);
        LookupScoresDialog dialog(fake.session);
        ASSERT_EQ(host.open(dialog), "");
        // A reference to the live document, so reads after Enter see the new scores.
        const ContestDocument& doc = fake.document;
        // This dialog lists the classes without gaps, so the line and the index are the same
        // number.
        for (int c = 0; c < static_cast<int>(doc.classes.size()); ++c) {
            ASSERT_EQ(host.select(kClassList, c), "");
            const ContestClass& cls = doc.classes[static_cast<size_t>(c)];
            for (const auto& [number, contestant] : doc.contestants) {
                if (number < 0)
                    continue;  // the number box takes digits only
                // A copy, not a reference: Enter changes the stored entry, and the old values are
                // needed for the comparisons below.
                const ScoreEntry before = scoreOf(doc, number, c);
                host.setText(lookup_scores::kNumberBox, std::to_string(number));
                ASSERT_EQ(host.click(lookup_scores::kLookup), "");
                EXPECT_EQ(host.text(kLastScore), std::to_string(before.placingScore));
                ASSERT_EQ(host.type(kPlacingBox, "X"), "");
                // The reasons box is filled only for classes with reasons. For the others the old
                // reasons score has to survive the entry.
                if (cls.hasReasons) {
                    ASSERT_EQ(host.type(kReasonsBox, "33"), "");
                }
                ASSERT_EQ(host.enter(), "");
                const ScoreEntry& after = scoreOf(doc, number, c);
                EXPECT_EQ(after.placingLetter, 'X');
                EXPECT_EQ(after.placingScore, placingScore('X', cls.officialPlacing, cls.cuts));
                EXPECT_EQ(after.reasonsScore, cls.hasReasons ? 33 : before.reasonsScore);
                // The questions box is not touched, so its score must come through unchanged.
                EXPECT_EQ(after.questionsScore, before.questionsScore);
            }
        }
        EXPECT_TRUE(fake.messages.shown.empty()) << "seed " << seed;
    }
}

// Renames the named contestants one by one, then deletes from the list until it is empty, and
// finally checks that the reasons order kept up.
TEST(ScoreEntryRandom, EditContestantsRenamesAndDeletesEveryone) {
    for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
        FakeSession fake;
        fake.document = testing::randomContest(seed);
        MemoryDialogHost host(editContestantsDialogTemplate(), fake.messages);
        EditContestantsDialog dialog(fake.session);
        ASSERT_EQ(host.open(dialog), "");
        size_t named = 0;
        for (const auto& [number, contestant] : fake.document.contestants)
            named += contestant.name.empty() ? 0 : 1;
        // Vacant slots have no name and get no line in the list.
        ASSERT_EQ(static_cast<size_t>(host.listCount(edit_contestants::kList)), named);
        for (const auto& [number, contestant] : fake.document.contestants) {
            if (contestant.name.empty())
                continue;
            const std::string newName = "Renamed " + std::to_string(number);
            // The line is found by its current text, before the rename changes it, so the test
            // does not depend on how the list is sorted.
            const int line = host.listFind(edit_contestants::kList, contestantListLine(contestant));
            ASSERT_GE(line, 0) << "seed " << seed;
            ASSERT_EQ(host.select(edit_contestants::kList, line), "");
            ASSERT_EQ(host.type(edit_contestants::kName, newName), "");
            ASSERT_EQ(host.click(edit_contestants::kUpdate), "");
            // The loop variable refers to the contestant in the document, so it shows the new name
            // without another lookup.
            EXPECT_EQ(contestant.name, newName);
        }
        while (host.listCount(edit_contestants::kList) > 0) {
            ASSERT_EQ(host.select(edit_contestants::kList, 0), "");
            ASSERT_EQ(host.click(edit_contestants::kDelete), "");
        }
        EXPECT_TRUE(fake.messages.shown.empty());
        // A deleted contestant has no name any more, so nobody with a name may still hold a place.
        for (const auto& [number, place] : fake.document.reasonsOrder.places)
            EXPECT_FALSE(place.placed() && !contestantName(fake.document, number).empty());
        // The table is the other half of the same record: a cell is either empty, as -1, or holds
        // a number without a name, such as a vacant slot.
        for (const auto& row : fake.document.reasonsOrder.table)
            for (int32_t cell : row)
                EXPECT_TRUE(cell == -1 || contestantName(fake.document, cell).empty());
    }
}

}  // namespace
}  // namespace scoralis
