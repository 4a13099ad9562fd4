// The Score Cards dialog: what each way of answering it leaves in the report, and what it refuses.
#include "scorecards/score_cards_dialog.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/memory_dialog_host.h"
#include "scorecards/score_cards_report.h"
#include "support/fake_services.h"

namespace scoralis {
namespace {

using namespace score_cards;

// Two teams of two and one contestant, 105, who is on neither. Placings fall from 50 to 46 while
// reasons rise from 1 to 5, so the contestants differ in each of them but all have 51 overall.
void fillContest(ContestDocument& doc) {
    resetToDefaults(doc, "March 05, 2009");
    doc.settings.numPerTeam = 2;
    doc.settings.numToScore = 2;
    doc.settings.totalNumPerTeam = 2;
    doc.classes = {ContestClass{"One", true, false, 'A', {1, 1, 1}, 0}};
    doc.categories = {"Beef"};
    for (int32_t n = 101; n <= 105; ++n) {
        doc.contestants[n] = {n, "C" + std::to_string(n), groupLetterOf(doc.settings, n)};
        storeScore(doc, n, 0) = ScoreEntry{'A', 50 - (n - 101), n - 100, 0};
    }
    // In plain character order Beta comes before alpha, so these two names reveal which sort the
    // dialog's list uses.
    doc.teams["Beta"] = Team{"Beta", "", {103, 104}};
    doc.teams["alpha"] = Team{"alpha", "", {101, 102}};
}

// The expected text comes from the same choosing and writing functions the report code offers. The
// dialog test therefore checks which cards are asked for, not how they are laid out.
std::string contestantCards(const ContestDocument& doc, ContestantCardChoice choice) {
    std::vector<int32_t> numbers;
    EXPECT_EQ(chooseCardContestants(doc, choice, numbers), std::nullopt);
    ReportText report;
    writeContestantScoreCards(doc, numbers, report);
    return report.text();
}

// Without a team this writes the cards of all teams.
std::string teamCards(const ContestDocument& doc, std::optional<std::string> team) {
    ReportText report;
    writeTeamScoreCards(doc, team, report);
    return report.text();
}

// expected and message together give the outcome. With expected set, the dialog closes and the
// report is replaced. With only a message, it stays open for another try. With neither, as for
// escape, it closes and leaves the report alone.
struct Case {
    const char* what;
    ScoreCardsFor kind;
    std::function<void(MemoryDialogHost&)> play;
    std::function<std::string(const ContestDocument&)> expected;  // nullptr: stays open, unchanged
    const char* message;                                          // shown, or nullptr
};

TEST(ScoreCardsDialog, EachAnswerShowsItsCardsAndAWrongNumberIsRefused) {
    // The team list sorts without regard to case, after the line for every team: alpha, Beta.
    const Case cases[] = {
        {"every contestant", ScoreCardsFor::Contestants, [](MemoryDialogHost& h) { h.enter(); },
         [](const ContestDocument& d) { return contestantCards(d, {}); }, nullptr},
        {"one team's members", ScoreCardsFor::Contestants,
         [](MemoryDialogHost& h) {
             // Row 0 is the line for every team, so row 2 is Beta.
             h.select(kTeamList, 2);
             h.click(kIdOk);
         },
         [](const ContestDocument& d) {
             return contestantCards(d, {"Beta", std::nullopt});
         },
         nullptr},
        {"back to every team", ScoreCardsFor::Contestants,
         [](MemoryDialogHost& h) {
             // Picks a team and then goes back, to show that the earlier choice leaves no trace in
             // the result.
             h.select(kTeamList, 2);
             h.select(kTeamList, 0);
             h.enter();
         },
         [](const ContestDocument& d) { return contestantCards(d, {}); }, nullptr},
        {"one contestant", ScoreCardsFor::Contestants,
         [](MemoryDialogHost& h) {
             // 105 is on no team and can be reached only while the line for every team is
             // selected.
             h.type(kNumber, "105");
             h.enter();
         },
         [](const ContestDocument& d) {
             return contestantCards(d, {std::nullopt, 105});
         },
         nullptr},
        {"a contestant of the team chosen", ScoreCardsFor::Contestants,
         [](MemoryDialogHost& h) {
             h.select(kTeamList, 1);
             h.type(kNumber, "102");
             h.enter();
         },
         [](const ContestDocument& d) {
             return contestantCards(d, {"alpha", 102});
         },
         nullptr},
        {"a contestant of another team", ScoreCardsFor::Contestants,
         [](MemoryDialogHost& h) {
             // 104 exists but belongs to Beta, so it is the team that causes the refusal, not the
             // number.
             h.select(kTeamList, 1);
             h.type(kNumber, "104");
             h.enter();
         },
         nullptr, "That contestant is not on the team chosen."},
        {"a number nobody has", ScoreCardsFor::Contestants,
         [](MemoryDialogHost& h) {
             h.type(kNumber, "999");
             h.enter();
         },
         nullptr, "There is no contestant with that number."},
        {"every team", ScoreCardsFor::Teams, [](MemoryDialogHost& h) { h.click(kIdOk); },
         [](const ContestDocument& d) { return teamCards(d, std::nullopt); }, nullptr},
        {"one team", ScoreCardsFor::Teams,
         [](MemoryDialogHost& h) {
             h.select(kTeamList, 1);
             h.enter();
         },
         [](const ContestDocument& d) { return teamCards(d, "alpha"); }, nullptr},
        {"escape", ScoreCardsFor::Teams, [](MemoryDialogHost& h) { h.escape(); }, nullptr, nullptr},
    };
    // Each case gets its own session, because a finished dialog leaves its report and messages
    // behind.
    for (const Case& c : cases) {
        testing::FakeSession fake;
        fillContest(fake.document);
        // Text from an earlier report makes an untouched report distinguishable from one that was
        // cleared.
        fake.report.replace("previous report\n");
        MemoryDialogHost host(scoreCardsDialogTemplate(c.kind), fake.messages);
        ScoreCardsDialog dialog(fake.session, c.kind);
        ASSERT_EQ(host.open(dialog), "") << c.what;
        // These checks run before any input, so every case starts from the same list with the line
        // for every team selected.
        EXPECT_EQ(host.listSelected(kTeamList), 0) << c.what;
        ASSERT_EQ(host.listCount(kTeamList), 3) << c.what;
        EXPECT_EQ(host.listText(kTeamList, 0), kEveryTeamLine) << c.what;
        EXPECT_EQ(host.listText(kTeamList, 1), "alpha") << c.what;
        EXPECT_EQ(host.listText(kTeamList, 2), "Beta") << c.what;
        c.play(host);
        if (c.expected) {
            EXPECT_TRUE(host.closed()) << c.what;
            EXPECT_EQ(fake.report.text(), c.expected(fake.document)) << c.what;
        } else {
            EXPECT_EQ(fake.report.text(), "previous report\n") << c.what;
            // A refusal keeps the dialog open and escape closes it; the report is the same as
            // before in both.
            EXPECT_EQ(host.closed(), c.message == nullptr) << c.what;
        }
        // Stops here on a wrong number of messages, since the first one is read below.
        ASSERT_EQ(fake.messages.shown.size(), c.message ? 1u : 0u) << c.what;
        if (c.message) {
            EXPECT_EQ(fake.messages.shown[0].text, c.message) << c.what;
            EXPECT_EQ(fake.messages.shown[0].caption, "Error") << c.what;
            // After a refusal the focus is in the number field, ready for a correction.
            EXPECT_EQ(host.focused(), kNumber) << c.what;
        }
    }
}

}  // namespace
}  // namespace scoralis
