/*
 * Checks the contest file's reader and writer against each other and against a small contest given
 * as bytes. kSmall is the base: most reader tests change one piece of it with replaced and look at
 * what parseContest makes of it, while the round-trip tests start from a document, write it with
 * formatContest, read it back and write it again. parseContest returns a failure or nothing, so
 * ASSERT_FALSE on it means that the file was read. Its last argument is the date that a refused
 * file's default contest gets.
 */
#include <gtest/gtest.h>

#include "file/contest_reader.h"
#include "file/contest_writer.h"
#include "support/random_contest.h"

namespace scoralis {
namespace {

// A small contest in the file's own bytes, as the writer produces it.
const char* const kSmall =
    "contestName:\tState FFA\r\n"
    "divisionName:\tSenior\r\n"
    "contestDate:\tApril 02, 2026\r\n"
    "startNum:\t101\r\n"
    "numPerTeam:\t2\r\n"
    "numToScore:\t2\r\n"
    "reportPercent:\t1\r\n"
    "numToReport:\t50\r\n"
    "numGroups:\t3\r\n"
    "totalNumPerTeam:\t3\r\n"
    "numReasonsGroups:\t2\r\n"
    "categories:\tBeef\tSheep\r\n"
    "~~~~~Classes~~~~~\r\n"
    "2\r\n"
    "Market Steers\tYes\tNo\tB\t3,2,1\t0\r\n"
    "Ewes\tNo\tYes\tX\t4,3,2\t1\r\n"
    "~~~~~Contestants~~~~~\r\n"
    "4\r\n"
    "101\tAnn Lee\t1\t0\r\n"
    "102\tBo Day\t-1\t-1\r\n"
    "103\t\r\n"
    "104\tCy Orr\t0\t0\r\n"
    "~~~~~Teams~~~~~\r\n"
    "1\r\n"
    "Adams\t \t101\t102\t103\r\n"
    "~~~~~Scores~~~~~\r\n"
    "8\r\n"
    "101\t0\tB\t50\t45\t0\r\n"
    "101\t1\tW\t44\t0\t30\r\n"
    "102\t0\t \t0\t0\t0\r\n"
    "102\t1\t \t0\t0\t0\r\n"
    "103\t0\t \t0\t0\t0\r\n"
    "103\t1\t \t0\t0\t0\r\n"
    "104\t0\tZ\t0\t38\t0\r\n"
    "104\t1\tA\t40\t0\t12\r\n";

// Reads kSmall and compares each section with its text. The file has 8 score lines because 4
// contestants each have one for both classes.
TEST(ContestFile, ReadsEveryPart) {
    ContestDocument doc;
    ASSERT_FALSE(parseContest(kSmall, doc, "today"));
    const ContestSettings& s = doc.settings;
    EXPECT_EQ(s.contestName, "State FFA");
    EXPECT_EQ(s.divisionName, "Senior");
    EXPECT_EQ(s.contestDate, "April 02, 2026");
    EXPECT_EQ(s.numPerTeam, 2);
    EXPECT_TRUE(s.reportPercent);
    EXPECT_EQ(s.numToReport, 50);
    EXPECT_EQ(s.numGroups, 3);
    EXPECT_EQ(s.totalNumPerTeam, 3);
    EXPECT_EQ(s.numReasonsGroups, 2);
    EXPECT_EQ(doc.categories, (std::vector<std::string>{"Beef", "Sheep"}));
    EXPECT_EQ(doc.groupLetters, (std::vector<char>{'A', 'B', 'C'}));
    ASSERT_EQ(doc.classes.size(), 2u);
    // The last field is an index into the categories, so 1 means Sheep; the two flags are the No
    // and the Yes.
    EXPECT_EQ(doc.classes[1], (ContestClass{"Ewes", false, true, 'X', {4, 3, 2}, 1}));
    ASSERT_EQ(doc.contestants.size(), 4u);
    // The line for 103 has a number and a tab only. It still counts as a contestant, with an empty
    // name and no reasons place.
    EXPECT_EQ(doc.contestants[103].name, "");
    EXPECT_EQ(doc.contestants[104].group, 'A');
    EXPECT_EQ(doc.contestants[102].group, 'B');
    // One above the highest number in the file, 104, and not startNum plus the number of
    // contestants.
    EXPECT_EQ(doc.nextContestantNumber, 105);
    // The coach is a single blank in the file, which reads as empty text.
    EXPECT_EQ(doc.teams.at("Adams").coach, "");
    EXPECT_EQ(doc.teams.at("Adams").members, (std::vector<int32_t>{101, 102, 103}));
    // One team of three slots: three rows of two groups.
    ASSERT_EQ(doc.reasonsOrder.table.size(), 3u);
    // The two numbers after a contestant's name are the column and the row: 104 has 0 and 0, 101
    // has 1 and 0, so row 0 is 104, 101. A pair of -1, as 102 has, means no place.
    EXPECT_EQ(doc.reasonsOrder.table[0], (std::vector<int32_t>{104, 101}));
    EXPECT_FALSE(reasonsPlaceOf(doc.reasonsOrder, 103).placed());
    EXPECT_EQ(scoreOf(doc, 101, 1), (ScoreEntry{'W', 44, 0, 30}));  // as stored, not recomputed
    EXPECT_EQ(scoreOf(doc, 104, 0), (ScoreEntry{'Z', 0, 38, 0}));
}

// Compares bytes, so tabs, line ends, the blank for an empty coach and the order of all lines are
// fixed by this test.
TEST(ContestFile, WritesTheSameBytesBack) {
    ContestDocument doc;
    ASSERT_FALSE(parseContest(kSmall, doc, "today"));
    EXPECT_EQ(formatContest(doc), kSmall);
}

// Compares the parts one by one so that a failure names the part and the seed, then compares the
// bytes of a second writing, which also covers what the single checks leave out.
TEST(ContestFile, RoundTripOnGeneratedContests) {
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        ContestDocument doc = testing::randomContest(seed);
        const std::string first = formatContest(doc);
        ContestDocument back;
        const auto failure = parseContest(first, back, "today");
        ASSERT_FALSE(failure) << "seed " << seed << ": " << failure->text;
        EXPECT_EQ(back.settings, doc.settings) << seed;
        EXPECT_EQ(back.categories, doc.categories) << seed;
        EXPECT_EQ(back.classes, doc.classes) << seed;
        EXPECT_EQ(back.contestants, doc.contestants) << seed;
        EXPECT_EQ(back.teams, doc.teams) << seed;
        EXPECT_EQ(back.reasonsOrder.table, doc.reasonsOrder.table) << seed;
        // A contestant without a name is written without the two place numbers, like 103 in
        // kSmall, so a place held in the original document is not expected back.
        for (const auto& [number, contestant] : doc.contestants) {
            const ReasonsPlace expected =
                contestant.name.empty() ? ReasonsPlace{} : reasonsPlaceOf(doc.reasonsOrder, number);
            EXPECT_EQ(reasonsPlaceOf(back.reasonsOrder, number), expected) << seed << " " << number;
            for (size_t c = 0; c < doc.classes.size(); ++c)
                EXPECT_EQ(scoreOf(back, number, int32_t(c)), scoreOf(doc, number, int32_t(c)));
        }
        EXPECT_EQ(formatContest(back), first) << seed;
    }
}

// Text far longer than the writer sizes its buffer for beforehand, in every place text goes, and
// scores of every width: the buffer grows and the file reads back the same.
TEST(ContestFile, LongTextAndWideNumbersRoundTrip) {
    ContestDocument doc;
    resetToDefaults(doc, "June 20, 2026");
    doc.settings.contestName = std::string(300000, 'N');
    doc.categories = {std::string(70000, 'C'), "B"};
    doc.classes.push_back({std::string(90000, 'K'), true, true, 'D', {1, 2, 3}, 1});
    doc.classes.push_back({"Ewes", false, false, 'A', {3, 2, 1}, 0});
    // Both teams sizes are set to the two members given below; a team line with fewer members than
    // totalNumPerTeam is refused by the reader.
    doc.settings.totalNumPerTeam = 2;
    doc.settings.numPerTeam = 2;
    for (int32_t number = 101; number <= 104; ++number)
        doc.contestants[number] = {number, std::string(50000 + number, 'a'), 'A'};
    doc.teams[std::string(120000, 'T')] = {
        std::string(120000, 'T'), std::string(80000, 'c'), {101, 102}};
    // Contestants and teams were put in directly, so numbering and groups are brought up to date
    // before the document is compared with one that the reader has built.
    recomputeNumbering(doc);
    regroupContestants(doc);
    // The lowest value is written as a subtraction because 2147483648 alone does not fit a 32-bit
    // int. The three index formulas below spread the values over the fields: contestant 101 in
    // class 0 gets indexes 5, 5 and 1, so the lowest value twice and then 7. Over all eight
    // entries each value is used, -1 only through the third formula, for 103 in class 1 (516 % 8
    // is 4).
    const int32_t values[] = {0, 7, 42, 100, -1, -2147483647 - 1, 2147483647, 123456789};
    for (int32_t number = 101; number <= 104; ++number)
        for (int32_t c = 0; c < 2; ++c)
            storeScore(doc, number, c) = {'B', values[(number + c) % 8],
                                          values[(number + 3 * c) % 8],
                                          values[(number * 5 + c) % 8]};
    const std::string first = formatContest(doc);
    ContestDocument back;
    ASSERT_FALSE(parseContest(first, back, "today"));
    EXPECT_EQ(back.settings.contestName, doc.settings.contestName);
    EXPECT_EQ(back.categories, doc.categories);
    EXPECT_EQ(back.classes, doc.classes);
    EXPECT_EQ(back.contestants, doc.contestants);
    EXPECT_EQ(back.teams, doc.teams);
    // The whole map can be compared here because every contestant has a stored score for every
    // class.
    EXPECT_EQ(back.scores, doc.scores);
    EXPECT_EQ(formatContest(back), first);
}

// A default contest holds the one category "none", and the writer puts it out like any other name;
// the class count of 0 is followed directly by the next section.
TEST(ContestFile, NoCategoriesWritesNone) {
    ContestDocument doc;
    resetToDefaults(doc, "x");
    const std::string bytes = formatContest(doc);
    EXPECT_NE(bytes.find("\r\ncategories:\tnone\r\n~~~~~Classes~~~~~\r\n0\r\n"), std::string::npos);
    EXPECT_EQ(doc.categories, (std::vector<std::string>{"none"}));
}

// Tabs and line ends separate fields and lines, so inside text each such byte becomes one blank:
// "A\tB\r\nC" turns into "A B  C", with two blanks for the two bytes of the line end. Empty text
// is written as one blank, because the reader takes a run of tabs as one separator and the fields
// after an empty one would move up.
TEST(ContestFile, TextTheFormatCannotCarryBecomesBlanks) {
    ContestDocument doc;
    resetToDefaults(doc, "x");
    doc.settings.contestName = "A\tB\r\nC";
    doc.categories = {"", "Swine"};
    doc.classes.push_back({"", true, false, 'A', {1, 1, 1}, 1});
    doc.contestants[101] = {101, "Jo\tAnn", 'A'};
    doc.teams[""] = {"", "Coach\nX", {101, 102, 103, 104}};
    const std::string bytes = formatContest(doc);
    EXPECT_NE(bytes.find("contestName:\tA B  C\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("categories:\t \tSwine\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("\r\n \tYes\tNo\tA\t1,1,1\t1\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("\r\n101\tJo Ann\t-1\t-1\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("\r\n \tCoach X\t101\t102\t103\t104\r\n"), std::string::npos);
    ContestDocument back;
    ASSERT_FALSE(parseContest(bytes, back, "x"));
    // The unnamed category must keep its place in the list. If it were lost, Swine would move to
    // index 0 and the class would point beyond the list.
    EXPECT_EQ(back.classes[0].category, 1);
    EXPECT_EQ(formatContest(back), bytes);
}

// Changes the first occurrence only. A piece that is not found fails the test, since the case
// would otherwise run on the unchanged file and prove nothing.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

// One document is used for all the reads, so each parse must also clear what the one before left
// in it.
TEST(ContestFile, ReaderVariants) {
    ContestDocument doc;
    // Five-field class line: no questions column.
    ASSERT_FALSE(parseContest(
        replaced(kSmall, "Market Steers\tYes\tNo\tB\t3,2,1\t0", "Market Steers\tYes\tB\t3,2,1\t0"),
        doc, "t"));
    EXPECT_EQ(doc.classes[0], (ContestClass{"Market Steers", true, false, 'B', {3, 2, 1}, 0}));
    // Category beyond the list reads as 0; missing category too.
    ASSERT_FALSE(parseContest(replaced(kSmall, "X\t4,3,2\t1", "X\t4,3,2\t2"), doc, "t"));
    // With two categories the valid indexes are 0 and 1, so 2 is the first one out of range.
    EXPECT_EQ(doc.classes[1].category, 0);
    ASSERT_FALSE(parseContest(replaced(kSmall, "X\t4,3,2\t1", "X\t4,3,2"), doc, "t"));
    EXPECT_EQ(doc.classes[1].category, 0);
    // A score line with only number and class index.
    ASSERT_FALSE(parseContest(replaced(kSmall, "104\t1\tA\t40\t0\t12", "104\t2"), doc, "t"));
    // Class 2 does not exist in this file, yet the line is kept and gets an empty entry. Class 1
    // has no entry now, although the earlier reads into the same document stored one.
    EXPECT_EQ(scoreOf(doc, 104, 2), ScoreEntry{});
    EXPECT_EQ(doc.scores.at(104).count(2), 1u);
    EXPECT_EQ(doc.scores.at(104).count(1), 0u);
    // Missing setting values take their defaults; a missing categories line gives "none".
    ASSERT_FALSE(parseContest(replaced(replaced(kSmall, "startNum:\t101", "startNum:"),
                                       "categories:\tBeef\tSheep", "categories:"),
                              doc, "t"));
    EXPECT_EQ(doc.settings.startNum, 101);
    EXPECT_EQ(doc.categories, (std::vector<std::string>{"none"}));
    ASSERT_FALSE(parseContest(replaced(kSmall, "categories:\tBeef\tSheep\r\n", ""), doc, "t"));
    EXPECT_EQ(doc.categories, (std::vector<std::string>{"none"}));
    ASSERT_FALSE(
        parseContest(replaced(kSmall, "contestDate:\tApril 02, 2026", "contestDate:"), doc, "t"));
    // An empty date in a file that reads takes today's date, not the date passed in; that one is
    // used when a file is refused.
    EXPECT_EQ(doc.settings.contestDate, todayContestDate());
    // totalNumPerTeam without a value takes numPerTeam; reportPercent other than 1 is false.
    ASSERT_FALSE(
        parseContest(replaced(replaced(replaced(kSmall, "totalNumPerTeam:\t3", "totalNumPerTeam:"),
                                       "\t101\t102\t103", "\t101\t102"),
                              "reportPercent:\t1", "reportPercent:\t2"),
                     doc, "t"));
    // Two is the value of numPerTeam in kSmall. The team line is shortened along with it to fit
    // two member slots.
    EXPECT_EQ(doc.settings.totalNumPerTeam, 2);
    EXPECT_FALSE(doc.settings.reportPercent);
    // Lines longer than 500 characters are read whole; LF-only line ends read too.
    const std::string longName(900, 'n');
    ASSERT_FALSE(parseContest(replaced(kSmall, "Ann Lee", longName), doc, "t"));
    EXPECT_EQ(doc.contestants[101].name, longName);
    std::string lfOnly = kSmall;
    std::erase(lfOnly, '\r');
    ASSERT_FALSE(parseContest(lfOnly, doc, "t"));
    EXPECT_EQ(doc.contestants[104].name, "Cy Orr");
    // A later contestant line with the same number replaces the earlier.
    ASSERT_FALSE(
        parseContest(replaced(kSmall, "102\tBo Day\t-1\t-1", "101\tBo Day\t-1\t-1"), doc, "t"));
    // The file still has four contestant lines, as its count says, but only three different
    // numbers.
    EXPECT_EQ(doc.contestants[101].name, "Bo Day");
    // No contestants: the next number is startNum.
    ASSERT_FALSE(
        parseContest("startNum:\t7\r\n~~~~~Classes~~~~~\r\n0\r\n~~~~~Contestants~~~~~\r\n0\r\n"
                     "~~~~~Teams~~~~~\r\n0\r\n~~~~~Scores~~~~~\r\n0\r\n",
                     doc, "t"));
    // Also shows that most setting lines may be missing: startNum is the only one here.
    EXPECT_EQ(doc.nextContestantNumber, 7);
}

// Score lines as other programs or hand edits may leave them read the same as plain ones would
// under the field rules: tab runs split once, numbers stop at their first non-digit and at the
// 32-bit limits, the letter is the first byte of its field.
TEST(ContestFile, ScoreLinesOfEveryShape) {
    // The line replaces the last score line of kSmall; number and classIndex say where its entry
    // has to be found.
    struct Case {
        const char* line;
        int32_t number;
        int32_t classIndex;
        ScoreEntry entry;
    };
    // 9999999999 is held at 2147483647 and -2147483649 at -2147483648. A field without digits,
    // such as "-" or "x", and a missing one read as 0. A letter field of one blank is kept as a
    // blank, "AB" gives A, and fields after the sixth are ignored. Tabs at the start of a line do
    // not make an empty first field.
    const Case cases[] = {
        {"104\t1\tA\t40\t0\t12", 104, 1, {'A', 40, 0, 12}},
        {"104\t1\tA\t-7\t-0\t-12", 104, 1, {'A', -7, 0, -12}},
        {"104\t\t1\t\tA\t\t40\t0\t\t12", 104, 1, {'A', 40, 0, 12}},
        {"\t104\t1\tA\t40\t0\t12\t", 104, 1, {'A', 40, 0, 12}},
        {"104\t1\tAB\t40\t0\t12\t99", 104, 1, {'A', 40, 0, 12}},
        {"104\t1\t \t+40\t 5\t12x", 104, 1, {' ', 40, 5, 12}},
        {"104\t1\tA\t1234567890\t9999999999\t-2147483649",
         104,
         1,
         {'A', 1234567890, 2147483647, -2147483648}},
        {"104\t1\tA\t123456789\t-123456789\t000000000000012",
         104,
         1,
         {'A', 123456789, -123456789, 12}},
        {"104\t1\tA\t-\tx\t", 104, 1, {'A', 0, 0, 0}},
        {"104\t1\tA\t40\t0\t1234567890", 104, 1, {'A', 40, 0, 1234567890}},
        {"104\t1\tA\t40\t0\t12\t7", 104, 1, {'A', 40, 0, 12}},
        {"104\t1\tA\t40", 104, 1, {'A', 40, 0, 0}},
        {"104\t1\tA", 104, 1, {'A', 0, 0, 0}},
        {"104 \t1x\tA\t40\t0\t12", 104, 1, {'A', 40, 0, 12}},
        {"+104\t01\tA\t40\t0\t12", 104, 1, {'A', 40, 0, 12}},
    };
    // The last line of the file ends at the end of the data, with or without its line end, or
    // comes long before the end (what follows the last score line is not read).
    const std::string trailing = "\r\n" + std::string(80, ' ') + "\r\n";
    for (const Case& c : cases) {
        const std::string asWritten = replaced(kSmall, "104\t1\tA\t40\t0\t12", c.line);
        // The file ends in "\r\n" right after the tested line. Cutting two bytes leaves no line
        // end, cutting one leaves a lone "\r", and the last form puts a line of 80 blanks behind
        // it, so the line is read both at the end of the data and well before it.
        const std::string placements[] = {asWritten, asWritten.substr(0, asWritten.size() - 2),
                                          asWritten.substr(0, asWritten.size() - 1),
                                          asWritten.substr(0, asWritten.size() - 2) + trailing};
        for (const std::string& file : placements) {
            ContestDocument doc;
            ASSERT_FALSE(parseContest(file, doc, "t")) << c.line;
            // The entry has to exist under the right number and class before it is compared,
            // because at throws for a missing key.
            ASSERT_EQ(doc.scores.count(c.number), 1u) << c.line;
            const ScoreMap& entries = doc.scores.at(c.number);
            ASSERT_EQ(entries.count(c.classIndex), 1u) << c.line;
            EXPECT_EQ(entries.at(c.classIndex), c.entry) << c.line;
        }
    }
}

// Each case breaks one thing in a file, and all but the wrong score count give the general
// message. Whatever the reader had taken in by then must be gone, and the document must be a
// default contest.
TEST(ContestFile, Refusals) {
    const std::string corrupt = kCorruptFileMessage;
    const std::string count = kWrongScoreCountMessage;
    std::string noHeader;
    for (int i = 0; i < 16; ++i)
        noHeader += "contestName:\tX\r\n";
    // In the cut file the last score line takes 17 bytes with its line end, so removing 20 takes
    // that line and three bytes of the one before: seven lines are left, the last of them short,
    // for a count of 8.
    struct Case {
        const char* why;
        std::string bytes;
        std::string message;
    } cases[] = {
        {"empty file", "", corrupt},
        {"no classes header in 16 lines", noHeader + "~~~~~Classes~~~~~\r\n0\r\n", corrupt},
        {"ends before contestants", replaced(kSmall, "~~~~~Contestants~~~~~", "").substr(0, 420),
         corrupt},
        {"header with more on the line",
         replaced(kSmall, "~~~~~Contestants~~~~~", "~~~~~Contestants~~~~~\tx"), corrupt},
        {"class count beyond the lines",
         replaced(kSmall, "~~~~~Classes~~~~~\r\n2", "~~~~~Classes~~~~~\r\n2000"), corrupt},
        {"short class line", replaced(kSmall, "Ewes\tNo\tYes\tX\t4,3,2\t1", "Ewes\tNo\tYes\tX"),
         corrupt},
        {"short team line", replaced(kSmall, "\t101\t102\t103", "\t101\t102"), corrupt},
        {"team count beyond the lines",
         replaced(kSmall, "~~~~~Teams~~~~~\r\n1", "~~~~~Teams~~~~~\r\n9"), corrupt},
        {"wrong score count", replaced(kSmall, "~~~~~Scores~~~~~\r\n8", "~~~~~Scores~~~~~\r\n27"),
         count},
        {"score line without class", replaced(kSmall, "104\t1\tA\t40\t0\t12", "104"), corrupt},
        {"file cut inside the scores",
         std::string(kSmall).substr(0, std::string(kSmall).size() - 20), corrupt},
        {"no groups", replaced(kSmall, "numGroups:\t3", "numGroups:\t0"), corrupt},
        {"27 groups", replaced(kSmall, "numGroups:\t3", "numGroups:\t27"), corrupt},
        {"no member slots", replaced(kSmall, "totalNumPerTeam:\t3", "totalNumPerTeam:\t0"),
         corrupt},
        {"no reasons groups", replaced(kSmall, "numReasonsGroups:\t2", "numReasonsGroups:\t-4"),
         corrupt},
        {"billions of reasons groups",
         replaced(kSmall, "numReasonsGroups:\t2", "numReasonsGroups:\t2000000000"), corrupt},
        {"numbers spread over billions", replaced(kSmall, "104\tCy Orr", "2000000000\tCy Orr"),
         corrupt},
        {"thousands of classes in a small file",
         [] {
             // The count agrees with the lines here, and at 14 bytes a line the classes come to
             // only 42,000 bytes. It is the number of classes that gets the file refused, even
             // with no contestants or teams.
             std::string f = "~~~~~Classes~~~~~\r\n3000\r\n";
             for (int i = 0; i < 3000; ++i)
                 f += "C\tNo\tA\t1,1,1\r\n";
             return f +
                    "~~~~~Contestants~~~~~\r\n0\r\n~~~~~Teams~~~~~\r\n0\r\n~~~~~Scores~~~~~"
                    "\r\n0\r\n";
         }(),
         corrupt},
        {"empty contestant line", replaced(kSmall, "102\tBo Day\t-1\t-1", ""), corrupt},
    };
    for (const auto& c : cases) {
        ContestDocument doc;
        // Puts a class in beforehand, so that the check for no classes fails if a refusal leaves
        // the caller's document untouched.
        doc.classes.push_back({});
        const auto failure = parseContest(c.bytes, doc, "today");
        ASSERT_TRUE(failure) << c.why;
        EXPECT_EQ(failure->text, c.message) << c.why;
        // The score count message has its own caption; the other refusals share "Error!".
        EXPECT_EQ(failure->caption, c.message == count ? "Information" : "Error!") << c.why;
        // A refused file leaves a default contest.
        EXPECT_TRUE(doc.classes.empty()) << c.why;
        EXPECT_TRUE(doc.contestants.empty()) << c.why;
        EXPECT_EQ(doc.settings.contestName, "Judging Contest") << c.why;
        // The date passed to parseContest, not the one in the file: kSmall has April 02, 2026.
        EXPECT_EQ(doc.settings.contestDate, "today") << c.why;
    }
}

// Odd settings are kept as they stand and not corrected, unlike the group and member counts in
// Refusals, which make a file unreadable.
TEST(ContestFile, ToleratedOddSettingsStayReadable) {
    ContestDocument doc;
    ASSERT_FALSE(
        parseContest(replaced(replaced(replaced(kSmall, "numToScore:\t2", "numToScore:\t9"),
                                       "numToReport:\t50", "numToReport:\t0"),
                              "startNum:\t101", "startNum:\t2000000000"),
                     doc, "t"));
    // More than the 2 or 3 members a team has in this file.
    EXPECT_EQ(doc.settings.numToScore, 9);
    EXPECT_EQ(doc.settings.numToReport, 0);
    // Contestants 101 to 104 lie far below this start number and the file still reads, while
    // contestant 2000000000 with start 101 is refused in Refusals.
    EXPECT_EQ(doc.settings.startNum, 2000000000);
    // Any start number reads while no contestant lies out of reach of it.
    ASSERT_FALSE(
        parseContest("startNum:\t-2000000000\r\n~~~~~Classes~~~~~\r\n0\r\n~~~~~Contestants~~~~~\r\n"
                     "0\r\n~~~~~Teams~~~~~\r\n0\r\n~~~~~Scores~~~~~\r\n0\r\n",
                     doc, "t"));
    EXPECT_EQ(doc.settings.startNum, -2000000000);
}

}  // namespace
}  // namespace scoralis
