// Properties of reading and writing that must hold for every file, not only the well-formed ones.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "file/contest_reader.h"
#include "file/contest_writer.h"
#include "platform/session_file.h"
#include "property/property_inputs.h"
#include "support/fake_services.h"
#include "support/random_contest.h"

namespace scoralis {
namespace {

using testing::NamedBytes;

const std::string kToday = "March 05, 2009";

// Generated contests, the seed corpus, and damaged copies of both.
std::vector<NamedBytes> everyKindOfFile() {
    std::vector<NamedBytes> files = testing::corpusContestFiles();
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        ContestDocument doc = testing::randomContest(seed);
        files.push_back({"generated " + std::to_string(seed), formatContest(doc)});
    }
    std::mt19937 rng(41);
    const size_t whole = files.size();
    for (size_t i = 0; i < whole; ++i)
        for (int k = 0; k < 6; ++k)
            files.push_back({files[i].name + " damaged " + std::to_string(k),
                             testing::damagedCopy(files[i].bytes, rng)});
    return files;
}

TEST(ContestFileProperties, WhatIsAcceptedWritesAndReadsBackToTheSameBytes) {
    ContestDocument fresh;
    resetToDefaults(fresh, kToday);
    const std::string freshBytes = formatContest(fresh);
    int accepted = 0;
    int refused = 0;
    for (const NamedBytes& file : everyKindOfFile()) {
        SCOPED_TRACE(file.name);
        ContestDocument doc;
        if (parseContest(file.bytes, doc, kToday)) {
            // A refusal leaves nothing of the file behind.
            EXPECT_EQ(formatContest(doc), freshBytes);
            ++refused;
            continue;
        }
        ++accepted;
        const std::string written = formatContest(doc);
        ContestDocument again;
        const auto failure = parseContest(written, again, kToday);
        ASSERT_FALSE(failure) << failure->text;
        // Text the format cannot carry (a CR inside a line) was made a blank by the first write,
        // so the documents may differ there; the bytes may not.
        EXPECT_EQ(formatContest(again), written);
    }
    // The inputs reach both outcomes; otherwise the property says nothing.
    EXPECT_GT(accepted, 0);
    EXPECT_GT(refused, 0);
}

TEST(ContestFileProperties, ReadingNeverChangesTheFile) {
    testing::TempDir dir;
    for (const NamedBytes& file : everyKindOfFile()) {
        SCOPED_TRACE(file.name);
        const std::string path = dir.file("contest.scl");
        testing::writeFileBytes(path, file.bytes);
        struct stat before {};
        ASSERT_EQ(::stat(path.c_str(), &before), 0);

        testing::FakeSession fake;
        readContest(fake.session, path);

        EXPECT_EQ(testing::readFileBytes(path), file.bytes);
        struct stat after {};
        ASSERT_EQ(::stat(path.c_str(), &after), 0);
        EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
        EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
        EXPECT_EQ(after.st_mode, before.st_mode);
        // Nothing is created beside it either.
        size_t entries = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.path()))
            ++entries;
        EXPECT_EQ(entries, 1u);
        // At most one message, and only for a refusal.
        EXPECT_LE(fake.messages.shown.size(), 1u);
        EXPECT_EQ(fake.currentPath.empty(), !fake.messages.shown.empty());
    }
}

}  // namespace
}  // namespace scoralis
