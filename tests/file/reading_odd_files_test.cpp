// Files that are not quite what the program writes: things that are not files at all, a mark an
// editor put in front, text the format cannot carry, and sizes the program must not build.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>

#include "file/contest_reader.h"
#include "file/contest_writer.h"
#include "platform/session_file.h"
#include "support/fake_services.h"

namespace scoralis {
namespace {

using testing::FakeSession;
using testing::TempDir;

constexpr const char* kToday = "March 05, 2009";

std::string settingsLines(const std::string& startNum = "101", const std::string& groups = "1") {
    return "contestName:\tFair\r\ndivisionName:\tJunior\r\ncontestDate:\tMay 1, 2026\r\n"
           "startNum:\t" +
           startNum +
           "\r\nnumPerTeam:\t2\r\nnumToScore:\t1\r\nreportPercent:\t0\r\nnumToReport:\t20\r\n"
           "numGroups:\t5\r\ntotalNumPerTeam:\t2\r\nnumReasonsGroups:\t" +
           groups + "\r\ncategories:\tBeef\r\n";
}

// A contest with one class and the given contestant and team lines.
std::string contestFile(const std::string& settings, const std::vector<std::string>& contestants,
                        const std::vector<std::string>& teams) {
    std::string bytes = settings + "~~~~~Classes~~~~~\r\n1\r\nHeifers\tNo\tNo\tA\t3,2,1\t0\r\n";
    bytes += "~~~~~Contestants~~~~~\r\n" + std::to_string(contestants.size()) + "\r\n";
    for (const auto& line : contestants)
        bytes += line + "\r\n";
    bytes += "~~~~~Teams~~~~~\r\n" + std::to_string(teams.size()) + "\r\n";
    for (const auto& line : teams)
        bytes += line + "\r\n";
    bytes += "~~~~~Scores~~~~~\r\n" + std::to_string(contestants.size()) + "\r\n";
    for (const auto& line : contestants)
        bytes += line.substr(0, line.find('\t')) + "\t0\t \t0\t0\t0\r\n";
    return bytes;
}

TEST(ReadingOddFiles, WhatIsNotARegularFileIsRefusedAtOnce) {
    TempDir dir;
    const std::string fifo = dir.file("pipe.scl");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    ::mkdir(dir.file("folder.scl").c_str(), 0700);
    for (const std::string& path : {fifo, dir.file("folder.scl"), std::string("/dev/null")}) {
        SCOPED_TRACE(path);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::alarm(5);  // a read that blocks dies here and fails the case
            FakeSession fake;
            const bool read = readContest(fake.session, path);
            const bool told = fake.messages.shown.size() == 1 &&
                              fake.messages.shown[0].text ==
                                  "Invalid file name (" + path + ") , or file does not exist." &&
                              fake.currentPath.empty();
            ::_exit(!read && told ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status)) << "the read blocked or crashed";
        EXPECT_EQ(WEXITSTATUS(status), 0);
    }
}

TEST(ReadingOddFiles, AByteOrderMarkBeforeTheFirstLineIsSkipped) {
    const std::string plain = contestFile(settingsLines(), {"101\tAnn\t-1\t-1"}, {});
    ContestDocument doc;
    ASSERT_EQ(parseContest("\xEF\xBB\xBF" + plain, doc, kToday), std::nullopt);
    EXPECT_EQ(doc.settings.contestName, "Fair");
    EXPECT_EQ(formatContest(doc), plain);
    // Only at the very start: the same bytes elsewhere are text.
    ASSERT_EQ(parseContest(plain, doc, kToday), std::nullopt);
}

// A carriage return on its own cannot end a line of the file and cannot stay in a name: it is a
// blank from the moment the file is read, so the name read is the name written.
TEST(ReadingOddFiles, TextTheFileCannotCarryIsABlankOnReading) {
    const struct {
        const char* what;
        std::string file;
        std::vector<std::string> teams;  // names after reading
    } cases[] = {
        {"two teams whose names differ by a CR for a blank",
         contestFile(settingsLines(),
                     {"101\tAnn\t-1\t-1", "102\tBo\t-1\t-1", "103\tCy\t-1\t-1", "104\tDi\t-1\t-1"},
                     {"Adams\rCounty 4-H\tCoach\t101\t102", "Adams County 4-H\tCoach\t103\t104"}),
         {"Adams County 4-H"}},
        {"a team name that is a lone CR reads as the empty name, as a blank does",
         contestFile(settingsLines(), {"101\tAnn\t-1\t-1", "102\tBo\t-1\t-1"},
                     {"\r\t\r\t101\t102"}),
         {""}},
        {"CRs in every other text",
         contestFile("contestName:\tFair\rDay\r\n" +
                         settingsLines().substr(settingsLines().find("divisionName")),
                     {"101\tAnn\rLee\t-1\t-1"}, {"Team\tCo\rach\t101\t101"}),
         {"Team"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ContestDocument doc;
        ASSERT_EQ(parseContest(c.file, doc, kToday), std::nullopt);
        std::vector<std::string> names;
        for (const auto& [name, team] : doc.teams) {
            names.push_back(name);
            EXPECT_EQ(team.coach.find('\r'), std::string::npos);
        }
        EXPECT_EQ(names, c.teams);
        EXPECT_EQ(doc.settings.contestName.find('\r'), std::string::npos);
        for (const auto& [number, contestant] : doc.contestants)
            EXPECT_EQ(contestant.name.find('\r'), std::string::npos) << number;
        // What is written reads back as itself, and writes the same bytes a second time.
        const std::string written = formatContest(doc);
        ContestDocument again;
        ASSERT_EQ(parseContest(written, again, kToday), std::nullopt);
        EXPECT_EQ(formatContest(again), written);
        EXPECT_EQ(again.teams.size(), doc.teams.size());
    }
}

TEST(ReadingOddFiles, SizesBeyondTheContestLimitsAreRefused) {
    std::string manyCategories = settingsLines();
    manyCategories.replace(
        manyCategories.find("categories:\tBeef"), 16, "categories:" + [] {
            std::string names;
            for (int i = 0; i <= 1000; ++i)
                names += "\tc";
            return names;
        }());
    std::string thousandCategories = manyCategories;
    thousandCategories.erase(thousandCategories.find("\tc"), 2);
    const std::string minimum = std::to_string(INT_MIN);
    const struct {
        const char* what;
        std::string file;
        bool accepted;
    } cases[] = {
        {"1000 categories", contestFile(thousandCategories, {}, {}), true},
        {"1001 categories", contestFile(manyCategories, {}, {}), false},
        {"100 reasons groups", contestFile(settingsLines("101", "100"), {}, {}), true},
        {"101 reasons groups", contestFile(settingsLines("101", "101"), {}, {}), false},
        // What Setup Teams builds from a low start: the first member takes startNum, the next 1.
        {"start -200000, members -200000 and 1",
         contestFile(settingsLines("-200000"), {"-200000\tAnn\t-1\t-1", "1\tBo\t-1\t-1"},
                     {"Team\tCoach\t-200000\t1"}),
         true},
        {"start at the lowest number, members at it and 1",
         contestFile(settingsLines(minimum), {minimum + "\tAnn\t-1\t-1", "1\tBo\t-1\t-1"},
                     {"Team\tCoach\t" + minimum + "\t1"}),
         false},
        {"numbers 4000000 above the start", contestFile(settingsLines("1"), {"4000001\tAnn"}, {}),
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ContestDocument doc;
        const auto failure = parseContest(c.file, doc, kToday);
        if (c.accepted) {
            EXPECT_EQ(failure, std::nullopt);
        } else {
            ASSERT_NE(failure, std::nullopt);
            EXPECT_EQ(failure->text, "Illegal or corrupt data file.");
        }
    }
}

}  // namespace
}  // namespace scoralis
