// The journal beside a served contest: what it keeps, and the start after a killed server.
#include <gtest/gtest.h>

#include "file/contest_reader.h"
#include "file/contest_writer.h"
#include "file/previous_versions.h"
#include "server/served_contest.h"
#include "stations/small_station_contest.h"
#include "support/fake_services.h"
#include "file/companion_path.h"

namespace scoralis {
namespace {

using testing::readFileBytes;
using testing::TempDir;
using testing::writeFileBytes;

TEST(ChangeJournal, KeepsChangesAcrossReopeningUntilForgotten) {
    TempDir dir;
    const std::string path = dir.file(".c.scl.journal");
    const std::vector<JournalChange> changes = {
        {ScoreValue::Placing, 0, 101, 'B', "Table 1"},
        {ScoreValue::Reasons, 1, 102, 44, "Tablé 2"},
        {ScoreValue::Questions, 2, 103, 7, ""},
    };
    {
        ChangeJournal journal;
        ASSERT_FALSE(journal.open(path));
        ASSERT_TRUE(journal.append(changes));
        ASSERT_TRUE(journal.append({}));
    }
    ChangeJournal journal;
    ASSERT_FALSE(journal.open(path));
    EXPECT_EQ(journal.changes(), changes);
    const int64_t last = journal.lastSequence();
    ASSERT_TRUE(journal.append({{ScoreValue::Placing, 0, 104, 'C', "x"}}));
    ASSERT_TRUE(journal.forgetUpTo(last));
    ASSERT_EQ(journal.changes().size(), 1u);
    EXPECT_EQ(journal.changes()[0].number, 104);
    EXPECT_EQ(journalFileOf(dir.file("c.scl")), path);
}

TEST(ChangeJournal, AnUnopenableJournalSaysWhy) {
    ChangeJournal journal;
    const auto refused = journal.open("/nonexistent-folder/.c.scl.journal");
    ASSERT_TRUE(refused);
    EXPECT_NE(refused->find("cannot open the journal /nonexistent-folder/.c.scl.journal"),
              std::string::npos);
    EXPECT_FALSE(journal.append({{ScoreValue::Placing, 0, 101, 'B', ""}}));
}

TEST(JournalRecovery, AppliesWhatTheFileLacksSavesAndSaysSo) {
    TempDir dir;
    const std::string contest = dir.file("c.scl");
    ContestDocument doc = testing::smallStationContest();
    writeFileBytes(contest, formatContest(doc));
    const int32_t number = doc.contestants.begin()->first;

    ChangeJournal journal;
    ASSERT_FALSE(journal.open(journalFileOf(contest)));
    // One the file already holds, two it lacks, one for a class it no longer has.
    const ScoreEntry held = scoreOf(doc, number, 0);
    ASSERT_TRUE(journal.append({
        {ScoreValue::Placing, 0, number, static_cast<unsigned char>(held.placingLetter), "a"},
        {ScoreValue::Placing, 0, number, 'X', "a"},
        {ScoreValue::Reasons, 0, number, 33, "b"},
        {ScoreValue::Placing, 999, number, 'B', "c"},
    }));
    ContestDocument opened;
    ASSERT_FALSE(parseContest(readFileBytes(contest), opened, kAnyResetDate));
    const JournalRecovery recovery = recoverFromJournal(opened, contest, journal);
    EXPECT_EQ(recovery.applied, 2u);
    EXPECT_TRUE(recovery.saved);
    EXPECT_EQ(recovery.message, contest + ": 2 changes from the journal applied and saved");
    EXPECT_TRUE(journal.changes().empty());
    ContestDocument saved;
    ASSERT_FALSE(parseContest(readFileBytes(contest), saved, kAnyResetDate));
    EXPECT_EQ(scoreOf(saved, number, 0).placingLetter, 'X');
    EXPECT_EQ(scoreOf(saved, number, 0).reasonsScore, 33);
    // The placing score is the one the letter earns, as the dialog would store it.
    ContestDocument keyed;
    ASSERT_FALSE(parseContest(readFileBytes(contest), keyed, kAnyResetDate));
    storePlacing(keyed, number, 0, 'X');
    EXPECT_EQ(scoreOf(saved, number, 0).placingScore, scoreOf(keyed, number, 0).placingScore);

    // Nothing left: nothing said, nothing saved.
    const JournalRecovery again = recoverFromJournal(saved, contest, journal);
    EXPECT_EQ(again.applied, 0u);
    EXPECT_TRUE(again.message.empty());
}

TEST(ServedContest, SavesEveryFewSecondsWithoutFillingTheRingOfVersions) {
    TempDir dir;
    const std::string contest = dir.file("c.scl");
    ContestDocument doc = testing::smallStationContest();
    writeFileBytes(contest, formatContest(doc));
    ASSERT_TRUE(saveServedContest(doc, contest, true));
    for (int i = 0; i < 5; ++i) {
        storePlacing(doc, doc.contestants.begin()->first, 0, static_cast<char>('A' + i));
        ASSERT_TRUE(saveServedContest(doc, contest, false));
    }
    EXPECT_EQ(listPreviousVersions(contest).size(), 1u);
    EXPECT_EQ(readFileBytes(contest), formatContest(doc));
}

}  // namespace
}  // namespace scoralis
