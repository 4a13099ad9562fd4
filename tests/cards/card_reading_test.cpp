// Scans made from the printed cards, read back: every clear mark read right, every doubtful row
// on the review list, nothing guessed.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include "cards/card_batch.h"
#include "cards/card_layout.h"
#include "cards/card_scans.h"
#include "cards/printed_cards.h"
#include "support/fake_services.h"

namespace scoralis::testing {
namespace {

// Draws known marks on rendered pages of printed cards, distorts them as a scanner's feed would,
// writes them to image files and checks what readCardScans makes of them. A row may come back as a
// score, as an entry on the review list or not at all, and Expect says which is right for it. The
// fixture prints one contest once and the tests share it, so a test that needs a different contest
// changes a copy. Other tests read filled PDFs directly, the same card twice, cards of a changed
// contest, blank cards with a marked number, and A4 cards in colour.
enum class Expect { Read, Review, Nothing, ReadOrReview };

using Draw =
    std::function<void(cv::Mat&, const CardClassRow&, char letter, double dpi, std::mt19937&)>;

// One way of filling in a row. The draw function marks the rendered page in place and is given a
// letter, which some cases ignore.
struct RowCase {
    const char* what;
    Expect expect;
    std::string reason;  // the review's reason, byte for byte; empty: not checked
    Draw draw;
};

void pen(cv::Mat& page, const CardClassRow& row, size_t place, size_t item, double dpi,
         std::mt19937& random, double size = 1, double darkness = 1) {
    // The grid is indexed by place first and item second, both from 0.
    drawPenMark(page, row.grid[place][item], dpi, size, darkness, random);
}

// itemOrder numbers the items from 1 and the grid from 0. For 'K', the order 2413, the 1st place
// gives 2 - 1 = 1.
size_t itemAt(char letter, size_t place) {
    return static_cast<size_t>(itemOrder(letter)[place] - 1);
}

// Built once and kept for the whole run, because the main test stores pointers to its entries.
// Rows take the cases in this order, so adding one shifts which case falls on which row.
const std::vector<RowCase>& rowCases() {
    static const std::vector<RowCase> cases = {
        {"black pen", Expect::Read, "",
         [](cv::Mat& page, const CardClassRow& row, char letter, double dpi, std::mt19937& r) {
             markPlacing(page, row, letter, dpi, 1.0, 1.0, r);
         }},
        {"small marks of a blue-black pen", Expect::Read, "",
         [](cv::Mat& page, const CardClassRow& row, char letter, double dpi, std::mt19937& r) {
             markPlacing(page, row, letter, dpi, 0.7, 0.8, r);
         }},
        {"pencil marks over the bubbles' edges", Expect::Read, "",
         [](cv::Mat& page, const CardClassRow& row, char letter, double dpi, std::mt19937& r) {
             markPlacing(page, row, letter, dpi, 1.3, 0.7, r);
         }},
        {"no placing", Expect::Read, "",
         [](cv::Mat& page, const CardClassRow& row, char, double dpi, std::mt19937& r) {
             // 'Z' stands for "no placing", and the letter offered is ignored; the main test
             // expects 'Z' for this case by its name.
             markPlacing(page, row, 'Z', dpi, 1.0, 0.9, r);
         }},
        {"not handed in", Expect::Nothing, "",
         [](cv::Mat&, const CardClassRow&, char, double, std::mt19937&) {}},
        {"one place marked faintly", Expect::Review, "a mark is faint or half erased",
         [](cv::Mat& page, const CardClassRow& row, char letter, double dpi, std::mt19937& r) {
             // Index 2 is the 3rd place, drawn at 0.3 of the usual darkness; the other three marks
             // are full, so the faint one alone makes the row doubtful.
             for (size_t p = 0; p < 4; ++p)
                 pen(page, row, p, itemAt(letter, p), dpi, r, 1.0, p == 2 ? 0.3 : 1.0);
         }},
        {"two marks in the 1st place", Expect::Review, "1st place has two marks",
         [](cv::Mat& page, const CardClassRow& row, char letter, double dpi, std::mt19937& r) {
             markPlacing(page, row, letter, dpi, 1.0, 1.0, r);
             // The next item, wrapping from the last to the first, already has a mark for its own
             // place. The row therefore breaks two rules, and the reason must name the place, not
             // the item.
             pen(page, row, 0, (itemAt(letter, 0) + 1) % 4, dpi, r);
         }},
        {"an item marked for two places", Expect::Review, "item 1 is marked twice",
         [](cv::Mat& page, const CardClassRow& row, char, double dpi, std::mt19937& r) {
             // Items 1, 1, 2, 3 for the four places: each place has exactly one mark, so the
             // repeated item is what must be noticed.
             for (const auto& [place, item] : {std::pair{0, 0}, {1, 0}, {2, 1}, {3, 2}})
                 pen(page, row, static_cast<size_t>(place), static_cast<size_t>(item), dpi, r);
         }},
        {"the 4th place left out", Expect::Review,
         "some places are marked and 4th place has no mark",
         [](cv::Mat& page, const CardClassRow& row, char letter, double dpi, std::mt19937& r) {
             for (size_t p = 0; p < 3; ++p)
                 pen(page, row, p, itemAt(letter, p), dpi, r);
         }},
        {"a mark erased and another made", Expect::Review, "a mark is faint or half erased",
         [](cv::Mat& page, const CardClassRow& row, char letter, double dpi, std::mt19937& r) {
             markPlacing(page, row, letter, dpi, 1.0, 1.0, r);
             // Two items further on is always a different bubble of the 2nd place. The reason
             // expected is the faint mark, not two marks in one place.
             pen(page, row, 1, (itemAt(letter, 1) + 2) % 4, dpi, r, 1.1, 0.3);
         }},
        {"no placing marked with a placing", Expect::Review,
         "\"no placing\" is marked with a placing",
         [](cv::Mat& page, const CardClassRow& row, char letter, double dpi, std::mt19937& r) {
             markPlacing(page, row, letter, dpi, 1.0, 1.0, r);
             markPlacing(page, row, 'Z', dpi, 1.0, 1.0, r);
         }},
        {"a stray pencil line across the row", Expect::ReadOrReview, "",
         [](cv::Mat& page, const CardClassRow& row, char letter, double dpi, std::mt19937& r) {
             markPlacing(page, row, letter, dpi, 1.0, 1.0, r);
             // The line runs from beside the 1st item of the 2nd place to the 4th item of the 3rd,
             // so it may darken bubbles on its way. Reading the row or sending it to review are
             // both accepted, but a wrong letter is not.
             drawPencilLine(page, {row.area.x + 10, row.grid[1][0].y + 2},
                            {row.area.x + row.area.width - 10, row.grid[2][3].y - 1}, dpi, 0.5);
         }},
        {"marks a little off the bubbles' middles", Expect::Read, "",
         [](cv::Mat& page, const CardClassRow& row, char letter, double dpi, std::mt19937& r) {
             for (size_t p = 0; p < 4; ++p) {
                 CardPoint at = row.grid[p][itemAt(letter, p)];
                 // The four marks move in four different directions, starting with left and down
                 // for the 1st place, so no single shift of the row would line them all up.
                 at.x += p % 2 ? 1.2 : -1.2;
                 at.y += p < 2 ? 1.0 : -1.0;
                 drawPenMark(page, at, dpi, 0.9, 0.95, r);
             }
         }},
    };
    return cases;
}

// How one printed page is turned into a scan: the resolution it is rendered at, the distortion
// feedSheet applies, and the file it ends up in.
struct PageScan {
    double dpi;
    SheetFeed feed;
    const char* file;  // the scan file the page goes into
};

// Page p of the printed PDF uses entry p, so there must be at least as many entries as pages. The
// two d.tif entries share one file, with pages of 600 and 200 dpi in it.
const std::vector<PageScan>& pageScans() {
    static const std::vector<PageScan> scans = {
        {200, {2.5, false, 1.0, 12, -8, 0.8, 4, 85}, "a.png"},
        {150, {-1.5, true, 0.98, 0, 0, 0, 0, 75}, "b.png"},
        {300, {-3, false, 1.02, -20, 15, 1.5, 8, 0}, "c.jpg"},
        {200, {0.5, false, 1.0, 0, 0, 0, 6, 60}, "g.jpg"},
        {600, {1, false, 1.0, 30, 30, 2.0, 0, 90}, "d.tif"},
        {200, {4, false, 0.97, 0, 0, 0, 0, 0}, "d.tif"},
        {150, {0, false, 1.0, 0, 0, 1.0, 10, 70}, "e.jpg"},
        {200, {2, true, 1.0, -10, 5, 0, 3, 80}, "f.png"},
    };
    return scans;
}

// Printed once for the suite. The contest in memory and the one on disk must stay equal, because a
// card is refused when the contest it is read against differs from the one it was printed from.
class CardReadingTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        dir_ = new TempDir;
        doc_ = new ContestDocument(sampleContest());
        // Twenty classes: each card takes two pages.
        for (int k = 11; k <= 20; ++k)
            doc_->classes.push_back(
                {"Extra Class " + std::to_string(k), false, false, 'A', {1, 1, 1}, 0});
        contest_ = dir_->file("contest.scl");
        // Saved after the classes are added and before printing, since the cards are printed from
        // the file and not from the document in memory.
        ASSERT_TRUE(writeContest(*doc_, contest_));
        pdf_ = dir_->file("adams.pdf");
        ASSERT_EQ(printJudgingCards(contest_, pdf_, "--team 'Adams County 4-H'"), 0);
    }
    static void TearDownTestSuite() {
        delete doc_;
        delete dir_;
    }
    // Lays the same cards out again in memory, to know where each bubble lies in the PDF. The team
    // must be the one the PDF was printed for, or pages and rows would not correspond.
    static JudgingCards printedPages() {
        JudgingCardRequest request;
        request.team = "Adams County 4-H";
        return judgingCards(*doc_, request);
    }

    static TempDir* dir_;
    static ContestDocument* doc_;
    static std::string contest_, pdf_;
};

TempDir* CardReadingTest::dir_ = nullptr;
ContestDocument* CardReadingTest::doc_ = nullptr;
std::string CardReadingTest::contest_, CardReadingTest::pdf_;

// Packs a contestant and a class into one map key, the number in the upper 32 bits: contestant 101
// with class index 2 gives 101 * 2^32 + 2. The casts through uint32_t keep a negative class index
// from spilling into the number.
uint64_t keyOf(int32_t number, int32_t classIndex) {
    return (uint64_t{static_cast<uint32_t>(number)} << 32) | static_cast<uint32_t>(classIndex);
}

// Remembers what was drawn in each row, then checks both ways: that each score returned was
// wanted, and that each row drawn ended where it should.
TEST_F(CardReadingTest, EveryClearMarkReadRightAndEveryDoubtfulRowReviewed) {
    const JudgingCards cards = printedPages();
    // Four contestants with two pages each; the scans are picked by page number, so the count is
    // settled first.
    ASSERT_EQ(cards.pages.size(), 8u);
    ASSERT_EQ(pdfPageCount(pdf_), 8);
    // A fixed seed makes a failure repeat with the same letters and marks.
    std::mt19937 random(27);
    // 0 to 23 gives 'A' to 'X', one letter for each order of four items.
    std::uniform_int_distribution<int> anyLetter(0, 23);

    struct Expected {
        const RowCase* rowCase;
        char letter;
    };
    std::map<uint64_t, Expected> expected;
    std::map<std::string, std::vector<cv::Mat>> files;
    // The map sorts its files by name, so the order in which they were first used is kept apart.
    std::vector<std::string> order;
    // Runs on across the pages. Eighty rows over 13 cases use each case six times and the first
    // two a seventh.
    size_t caseIndex = 0;
    for (size_t p = 0; p < cards.pages.size(); ++p) {
        const PageScan& scan = pageScans()[p];
        // Rendering and drawing use the same resolution, so the marks keep their size relative to
        // the bubbles.
        cv::Mat page = renderPdfPage(pdf_, static_cast<int>(p), scan.dpi);
        ASSERT_FALSE(page.empty());
        for (const CardClassRow& row : cards.pages[p].rows) {
            const RowCase& rowCase = rowCases()[caseIndex++ % rowCases().size()];
            const char letter = static_cast<char>('A' + anyLetter(random));
            rowCase.draw(page, row, letter, scan.dpi, random);
            // Stored for rows that must not be read as well; their letter is never compared unless
            // they wrongly turn up among the scores.
            expected[keyOf(cards.pages[p].code.number, row.classIndex)] = {
                &rowCase, rowCase.what == std::string("no placing") ? 'Z' : letter};
        }
        // Asked before the next statement, whose files[] creates the entry and would make every
        // name look known.
        if (!files.count(scan.file))
            order.push_back(scan.file);
        // The page is distorted after its last row is marked, so print and marks move together.
        files[scan.file].push_back(feedSheet(page, scan.feed, random));
    }
    std::vector<std::string> paths;
    for (const std::string& name : order) {
        const std::string path = dir_->file(name);
        if (files[name].size() > 1) {
            ASSERT_TRUE(cv::imwritemulti(path, files[name]));
        } else {
            ASSERT_TRUE(cv::imwrite(path, files[name][0]));
        }
        paths.push_back(path);
    }

    CardBatchOptions options;
    options.pictures = true;
    const CardBatch batch = readCardScans(*doc_, paths, options);
    EXPECT_EQ(batch.pages, 8u);
    EXPECT_EQ(batch.pagesRead, 8u);
    // The five cases that must be read cover 32 of the rows and the six that must be reviewed
    // cover 36, so both floors of 30 hold without the stray line's rows.
    EXPECT_GE(batch.scores.size(), 30u);
    EXPECT_GE(batch.review.size(), 30u);

    std::map<uint64_t, const CardReview*> reviewed;
    for (const CardReview& review : batch.review) {
        // A page that could not be identified would give a review without contestant or class, and
        // the key below needs both.
        ASSERT_TRUE(review.number && review.classIndex) << cardReviewLine(review);
        reviewed[keyOf(*review.number, *review.classIndex)] = &review;
    }
    std::map<uint64_t, char> read;
    for (const CardScore& score : batch.scores) {
        const auto it = expected.find(keyOf(score.number, score.classIndex));
        ASSERT_NE(it, expected.end());
        const RowCase& rowCase = *it->second.rowCase;
        // A score for a doubtful or empty row means the reader guessed.
        EXPECT_TRUE(rowCase.expect == Expect::Read || rowCase.expect == Expect::ReadOrReview)
            << rowCase.what << ": contestant " << score.number << " class " << score.classIndex + 1
            << " read as " << score.placing;
        // Compared for the stray line's rows too: they may be read, but only correctly.
        EXPECT_EQ(score.placing, it->second.letter)
            << "a wrong placing: " << rowCase.what << ", contestant " << score.number << " class "
            << score.classIndex + 1;
        read[it->first] = score.placing;
    }
    // The loop above sees just what came back; this one also finds rows that vanished from both
    // lists.
    for (const auto& [key, want] : expected) {
        const RowCase& rowCase = *want.rowCase;
        const bool inScores = read.count(key) > 0;
        const auto review = reviewed.find(key);
        const bool inReview = review != reviewed.end();
        // Takes the key apart again and counts classes from 1 for the message.
        const std::string where = std::string(rowCase.what) + ", contestant " +
                                  std::to_string(key >> 32) + " class " +
                                  std::to_string((key & 0xFFFFFFFF) + 1);
        switch (rowCase.expect) {
            case Expect::Read:
                EXPECT_TRUE(inScores && !inReview) << where;
                break;
            case Expect::Review:
                EXPECT_TRUE(inReview && !inScores) << where;
                if (inReview && !rowCase.reason.empty()) {
                    EXPECT_EQ(review->second->reason, rowCase.reason) << where;
                }
                break;
            case Expect::Nothing:
                EXPECT_FALSE(inScores || inReview) << where;
                break;
            case Expect::ReadOrReview:
                // Exactly one of the two must be true: a row in both lists fails just as a row in
                // neither.
                EXPECT_NE(inScores, inReview) << where;
                break;
        }
        if (inReview) {
            const std::string& png = review->second->picturePng;
            // Data that is not a picture decodes to an empty image with no columns, so the size
            // checks below catch that too.
            const cv::Mat picture =
                cv::imdecode(std::vector<uchar>(png.begin(), png.end()), cv::IMREAD_GRAYSCALE);
            EXPECT_GT(picture.cols, 400) << where;
            EXPECT_GT(picture.rows, 100) << where;
        }
    }
}

// The PDF goes to the reader as it is, without a scan between, and must give back the placings
// stored in the contest.
TEST_F(CardReadingTest, ThePrintedFilledPdfReadsAsStored) {
    const std::string filled = dir_->file("filled.pdf");
    ASSERT_EQ(printJudgingCards(contest_, filled, "--team 'Adams County 4-H' --filled"), 0);
    const CardBatch batch = readCardScans(*doc_, {filled});
    EXPECT_TRUE(batch.review.empty()) << cardReviewCsv(batch);
    std::vector<CardScore> stored;
    // Built by contestant and then by class, the order the scores are compared in below. A blank
    // letter means nothing was keyed, and no score is expected for it.
    for (const int32_t number : {101, 102, 103, 104})
        for (int32_t k = 0; k < static_cast<int32_t>(doc_->classes.size()); ++k)
            if (const char letter = scoreOf(*doc_, number, k).placingLetter; letter != ' ')
                stored.push_back({number, k, letter});
    ASSERT_EQ(batch.scores.size(), stored.size());
    for (size_t i = 0; i < stored.size(); ++i) {
        EXPECT_EQ(batch.scores[i].number, stored[i].number);
        EXPECT_EQ(batch.scores[i].classIndex, stored[i].classIndex);
        EXPECT_EQ(batch.scores[i].placing, stored[i].placing);
    }
}

TEST_F(CardReadingTest, TwoCardsGivingOneContestantsClassAreBothReviewed) {
    const std::string pdf = dir_->file("twice.pdf");
    ASSERT_EQ(printJudgingCards(contest_, pdf, "--contestant 101 --filled"), 0);
    const std::string copy = dir_->file("twice-again.pdf");
    // The same card under a second name, so both copies agree on each placing.
    writeFileBytes(copy, readFileBytes(pdf));
    const CardBatch batch = readCardScans(*doc_, {pdf, copy}, {0, true, {}, nullptr});
    // Neither copy wins, even though they say the same.
    EXPECT_TRUE(batch.scores.empty());
    size_t keyed = 0;
    for (int32_t k = 0; k < static_cast<int32_t>(doc_->classes.size()); ++k)
        keyed += scoreOf(*doc_, 101, k).placingLetter != ' ';
    // One entry for each copy of each class with a placing; classes left blank on the card are not
    // reported.
    ASSERT_EQ(batch.review.size(), 2 * keyed);
    // The entry names the other file and its page, so that the two cards can be compared.
    EXPECT_EQ(cardReviewLine(batch.review[0]),
              pdf + ":1: contestant 101 class 1: also read from " + copy + " page 1");
    EXPECT_FALSE(batch.review[0].picturePng.empty());
    EXPECT_EQ(cardBatchExitCode(batch), 3);
}

TEST_F(CardReadingTest, ACardOfAnotherContestIsRefused) {
    const std::string pdf = dir_->file("one.pdf");
    ASSERT_EQ(printJudgingCards(contest_, pdf, "--contestant 102 --filled"), 0);
    // Three changes that each make it a different contest: a class renamed, a class fewer, and
    // another contest name.
    for (const auto& change : std::vector<std::function<void(ContestDocument&)>>{
             [](ContestDocument& d) { d.classes[3].name = "Renamed"; },
             [](ContestDocument& d) { d.classes.pop_back(); },
             [](ContestDocument& d) { d.settings.contestName = "Another Contest"; }}) {
        // A fresh copy each round keeps the changes from adding up and leaves the shared contest
        // alone.
        ContestDocument other = *doc_;
        change(other);
        const CardBatch batch = readCardScans(other, {pdf});
        EXPECT_TRUE(batch.scores.empty());
        // One entry for each page, not for each row, because a refused page is not read any
        // further.
        ASSERT_EQ(batch.review.size(), 2u);
        EXPECT_EQ(cardReviewLine(batch.review[1]), pdf + ":2: the card belongs to another contest");
        // 1 when the cards are refused, against 3 for the doubled card above.
        EXPECT_EQ(cardBatchExitCode(batch), 1);
    }
    // Official placings and cuts are keyed after the cards are printed: the card stays good.
    ContestDocument keyed = *doc_;
    keyed.classes[0].officialPlacing = 'X';
    keyed.classes[0].cuts = {5, 5, 5};
    EXPECT_TRUE(readCardScans(keyed, {pdf}).review.empty());
}

TEST_F(CardReadingTest, BlankCardsReadTheMarkedNumber) {
    const std::string pdf = dir_->file("blank.pdf");
    ASSERT_EQ(printJudgingCards(contest_, pdf, "--blank 2"), 0);
    JudgingCardRequest request;
    request.blank = 2;
    const JudgingCards cards = judgingCards(*doc_, request);
    ASSERT_EQ(cards.pages.size(), 4u);
    ASSERT_EQ(pdfPageCount(pdf), 4);
    // Taken from the first page and used for all four, so the block has to lie in the same
    // position on each of them.
    const CardNumberBlock& block = *cards.pages[0].number;
    ASSERT_EQ(block.digits.size(), 3u);

    std::mt19937 random(5);
    std::vector<cv::Mat> scans;
    // The first card is 131's, both pages; the second has two digits marked in one column.
    for (int p = 0; p < 4; ++p) {
        cv::Mat page = renderPdfPage(pdf, p, 200);
        // The number is marked on both pages of a card. On the second card 4 and 7 end up marked
        // in the middle column, which makes 146 unreadable.
        const std::string digits = p < 2 ? "131" : "146";
        for (size_t d = 0; d < 3; ++d)
            drawPenMark(page, block.digits[d][static_cast<size_t>(digits[d] - '0')], 200, 1, 1,
                        random);
        if (p >= 2)
            drawPenMark(page, block.digits[1][7], 200, 1, 1, random);
        const auto& rows = cards.pages[static_cast<size_t>(p)].rows;
        // The other rows stay empty and must produce neither scores nor reviews.
        markPlacing(page, rows[0], 'D', 200, 1, 1, random);
        markPlacing(page, rows[1], 'Z', 200, 1, 1, random);
        scans.push_back(feedSheet(page, {1, p == 1, 1, 0, 0, 0.7, 3, 80}, random));
    }
    const std::string tif = dir_->file("blank.tif");
    ASSERT_TRUE(cv::imwritemulti(tif, scans));
    const CardBatch batch = readCardScans(*doc_, {tif});
    ASSERT_EQ(batch.scores.size(), 4u);
    // The second page begins with whichever class no longer fitted on the first, so its classes
    // come from the layout.
    const int32_t classes[4] = {0, 1, cards.pages[1].rows[0].classIndex,
                                cards.pages[1].rows[1].classIndex};
    const char letters[4] = {'D', 'Z', 'D', 'Z'};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(batch.scores[i].number, 131);
        EXPECT_EQ(batch.scores[i].classIndex, classes[i]);
        EXPECT_EQ(batch.scores[i].placing, letters[i]);
    }
    // Both pages of the second card, one entry each: without a contestant, their marked rows
    // belong to nobody.
    ASSERT_EQ(batch.review.size(), 2u);
    EXPECT_EQ(cardReviewLine(batch.review[0]),
              tif + ":3: the contestant number is not marked clearly");
}

TEST_F(CardReadingTest, A4CardsRead) {
    const std::string pdf = dir_->file("a4.pdf");
    ASSERT_EQ(printJudgingCards(contest_, pdf, "--contestant 103 --filled --paper a4"), 0);
    ASSERT_EQ(pdfPageCount(pdf), 2);
    std::mt19937 random(9);
    std::vector<std::string> pngs;
    for (int p = 0; p < 2; ++p) {
        pngs.push_back(dir_->file("a4-" + std::to_string(p) + ".png"));
        // In colour, as a colour scanner gives it.
        cv::Mat colour;
        // The same grey values in three channels, so the reader has to cope with colour files as
        // well.
        cv::cvtColor(feedSheet(renderPdfPage(pdf, p, 200), {-2, p == 0, 1, 0, 0, 1, 4, 80}, random),
                     colour, cv::COLOR_GRAY2BGR);
        ASSERT_TRUE(cv::imwrite(pngs.back(), colour));
    }
    const CardBatch batch = readCardScans(*doc_, pngs);
    EXPECT_TRUE(batch.review.empty()) << cardReviewCsv(batch);
    size_t stored = 0;
    for (int32_t k = 0; k < static_cast<int32_t>(doc_->classes.size()); ++k)
        stored += scoreOf(*doc_, 103, k).placingLetter != ' ';
    // The count shows that nothing is missing or extra, and the loop below that each letter is the
    // stored one.
    ASSERT_EQ(batch.scores.size(), stored);
    for (const CardScore& score : batch.scores)
        EXPECT_EQ(score.placing, scoreOf(*doc_, 103, score.classIndex).placingLetter);
}

}  // namespace
}  // namespace scoralis::testing
