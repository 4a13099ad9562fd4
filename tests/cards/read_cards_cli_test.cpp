// `scoralis-cli read-cards` as a script runs it: printed cards read back, imported, and the
// contest then as it was keyed by hand; the review folder; the exit codes.

#include <gtest/gtest.h>

#include <filesystem>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include "cards/card_layout.h"
#include "cards/card_scans.h"
#include "cards/printed_cards.h"
#include "file/contest_reader.h"
#include "support/fake_services.h"
#include "support/run_cli.h"

namespace scoralis::testing {
namespace {

// Keeps a path with blanks together as one argument; the path itself must hold no single quote.
std::string q(const std::string& path) {
    return "'" + path + "'";
}

ContestDocument readContest(const std::string& path) {
    ContestDocument doc;
    parseContest(readFileBytes(path), doc);
    return doc;
}

TEST(ReadCardsCommand, FilledCardsImportBackToTheContestAsKeyed) {
    TempDir dir;
    const std::string keyed = std::string(SCORALIS_SOURCE_DIR) + "/examples/sample-contest.scl";
    const std::string pdf = dir.file("cards.pdf");
    // With --filled the placings stored in the contest are printed as marks already, so this test
    // needs no pen marks or scanner effects.
    ASSERT_EQ(printJudgingCards(keyed, pdf, "--filled"), 0);

    // The same contest before any placing was keyed.
    ContestDocument blank = sampleContest();
    // Only the placing letter and its score are wiped; the entries and their other fields stay as
    // keyed. The cards carry nothing but placings, so these two fields are all that the import has
    // to bring back.
    for (auto& [number, entries] : blank.scores)
        for (auto& [classIndex, entry] : entries) {
            entry.placingLetter = ' ';
            entry.placingScore = 0;
        }
    const std::string contest = dir.file("contest.scl");
    ASSERT_TRUE(writeContest(blank, contest));

    const std::string csv = dir.file("scores.csv");
    const CliRun read = runCli("read-cards " + q(contest) + " " + q(pdf) + " --out " + q(csv));
    EXPECT_EQ(read.code, 0) << read.err;
    EXPECT_EQ(read.err, "");
    const std::string bytes = readFileBytes(csv);
    // Classes count from 1 in the CSV, and its lines end in CR LF.
    EXPECT_TRUE(bytes.starts_with("number,class,placing\r\n101,1,C\r\n")) << bytes.substr(0, 80);

    const CliRun import = runCli("import-scores " + q(contest) + " " + q(csv));
    EXPECT_EQ(import.code, 0) << import.out << import.err;
    const ContestDocument imported = readContest(contest);
    const ContestDocument byHand = sampleContest();
    // The CSV holds only letters, so equal scores also show that the import worked out each
    // placing score again.
    EXPECT_TRUE(imported.scores == byHand.scores);
    EXPECT_TRUE(imported.contestants == byHand.contestants);
}

TEST(ReadCardsCommand, DoubtfulRowsGoToTheReviewFolderAndStandardError) {
    TempDir dir;
    const ContestDocument doc = sampleContest();
    const std::string contest = dir.file("contest.scl");
    ASSERT_TRUE(writeContest(doc, contest));
    const std::string pdf = dir.file("card.pdf");
    ASSERT_EQ(printJudgingCards(contest, pdf, "--contestant 106"), 0);
    JudgingCardRequest request;
    request.contestant = 106;
    // The layout is computed from the same contest and contestant as the printed card, so its
    // bubble positions are those on the PDF page.
    const CardPageLayout layout = judgingCards(doc, request).pages.at(0);

    // A fixed seed gives the same blobs and the same noise on each run.
    std::mt19937 random(3);
    cv::Mat page = renderPdfPage(pdf, 0, 200);
    markPlacing(page, layout.rows[0], 'B', 200, 1, 1, random);
    // Class 2 gets a placing and the no-placing mark together, a contradiction the reader must not
    // settle by itself.
    markPlacing(page, layout.rows[1], 'B', 200, 1, 1, random);
    markPlacing(page, layout.rows[1], 'Z', 200, 1, 1, random);
    // Row 4 is class 5, where the no-placing box alone is a valid answer and is written as Z. The
    // rows left empty appear neither in the CSV nor in the review.
    markPlacing(page, layout.rows[4], 'Z', 200, 1, 1, random);
    const std::string scan = dir.file("scan.jpg");
    // Turned by 181.5 degrees, unscaled and unshifted, with blur 0.8, noise 3 and JPEG quality 85.
    // The expected rows below hold only if the reader finds out that the sheet is upside down.
    ASSERT_TRUE(cv::imwrite(scan, feedSheet(page, {1.5, true, 1, 0, 0, 0.8, 3, 85}, random)));
    const std::string junk = dir.file("notes.txt");
    writeFileBytes(junk, "not a scan\n");

    const std::string csv = dir.file("scores.csv");
    const std::string review = dir.file("review");
    const CliRun run = runCli("read-cards " + q(contest) + " " + q(scan) + " " + q(junk) +
                              " --out " + q(csv) + " --review " + q(review));
    // Code 3 tells a script that placings were written but something is left for review.
    EXPECT_EQ(run.code, 3);
    // A message about a page carries the page number, from 1, after the file name; a file that is
    // no scan has no page to name.
    EXPECT_EQ(run.err, scan +
                           ":1: contestant 106 class 2: \"no placing\" is marked with a placing\n" +
                           junk + ": is not a PNG, JPEG, TIFF or PDF file\n");
    // The text file does not count as a page, yet it is one of the two items for review.
    EXPECT_EQ(run.out, "1 pages, 1 read: 2 placings written to " + csv + ", 2 for review\n");
    EXPECT_EQ(readFileBytes(csv), "number,class,placing\r\n106,1,B\r\n106,5,Z\r\n");
    // A CSV field with quotes in it is put in quotes and each inner quote is doubled, so a reason
    // that begins with a quoted phrase starts with three quotes. The line for the text file leaves
    // page, number and class empty.
    EXPECT_EQ(readFileBytes(review + "/review.csv"),
              "scan,page,number,class,reason\r\n" + scan +
                  ",1,106,2,\"\"\"no placing\"\" is marked with a placing\"\r\n" + junk +
                  ",,,,\"is not a PNG, JPEG, TIFF or PDF file\"\r\n");
    // Only the doubtful row has a picture; the text file has nothing to show, so there is no
    // second one.
    const cv::Mat picture = cv::imread(review + "/review-1.png", cv::IMREAD_GRAYSCALE);
    EXPECT_GT(picture.cols, 400);
    EXPECT_FALSE(std::filesystem::exists(review + "/review-2.png"));

    // The CSV imports as it stands.
    EXPECT_EQ(runCli("import-scores " + q(contest) + " " + q(csv) + " --dry-run --replace").code,
              0);
}

TEST(ReadCardsCommand, ExitCodes) {
    TempDir dir;
    const std::string contest = dir.file("contest.scl");
    ASSERT_TRUE(writeContest(sampleContest(), contest));
    const std::string pdf = dir.file("card.pdf");
    ASSERT_EQ(printJudgingCards(contest, pdf, "--contestant 101"), 0);
    const std::string white = dir.file("white.png");
    // A picture that decodes well but shows no card, so it fails at the corner marks and not at
    // the decoding.
    ASSERT_TRUE(cv::imwrite(white, cv::Mat(2200, 1700, CV_8UC1, cv::Scalar(255))));
    const std::string noise = dir.file("noise.png");
    cv::Mat grain(1100, 850, CV_8UC1);
    // The upper bound of randu is exclusive, so 256 gives the full range of grey, 0 to 255.
    cv::randu(grain, 0, 256);
    ASSERT_TRUE(cv::imwrite(noise, grain));
    const std::string empty = dir.file("empty.png");
    writeFileBytes(empty, "");
    const std::string fakePng = dir.file("fake.png");
    // The first eight bytes are the PNG signature, so the file is taken for a PNG and fails only
    // when decoded. The empty file has no signature and gets the other message.
    writeFileBytes(fakePng, "\x89PNG\r\n\x1a\n garbage follows");
    const std::string cut = dir.file("cut.pdf");
    // The first 300 bytes keep the PDF header but lose the end of the file, so it is recognised as
    // a PDF and still cannot be opened.
    writeFileBytes(cut, readFileBytes(pdf).substr(0, 300));
    const std::string csv = dir.file("out.csv");

    struct Case {
        std::string arguments;
        int code;
        std::string err;  // compared when not "*"
    };
    // 0 is a clean read, 2 a wrong command line and 1 a run that read nothing. The long case gives
    // six bad scans at once: each must get its own line, in the order of the arguments, so one bad
    // file does not stop the rest.
    const Case cases[] = {
        {"read-cards " + q(contest) + " " + q(pdf) + " --out " + q(csv), 0, ""},
        {"read-cards " + q(contest) + " " + q(pdf), 2,
         "usage: scoralis-cli read-cards CONTEST.scl SCAN... --out SCORES.csv [--review FOLDER]\n"},
        {"read-cards " + q(contest) + " --out " + q(csv), 2, "*"},
        {"read-cards " + q(contest) + " " + q(pdf) + " --out " + q(csv) + " --bogus", 2, "*"},
        {"read-cards " + q(contest) + " " + q(white) + " " + q(noise) + " " + q(empty) + " " +
             q(fakePng) + " " + q(cut) + " " + q(dir.file("missing.png")) + " --out " + q(csv),
         1,
         white + ":1: the corner marks cannot be found\n" + noise +
             ":1: the corner marks cannot be found\n" + empty +
             ": is not a PNG, JPEG, TIFF or PDF file\n" + fakePng +
             ":1: the page cannot be decoded\n" + cut + ": is a PDF file that cannot be read\n" +
             dir.file("missing.png") + ": cannot be opened\n"},
        {"read-cards " + q(dir.file("missing.scl")) + " " + q(pdf) + " --out " + q(csv), 1, "*"},
    };
    for (const Case& c : cases) {
        // An output left by an earlier case would spoil the check on whether this one wrote a
        // file.
        std::filesystem::remove(csv);
        CliRun run = runCli(c.arguments);
        // The image libraries' own complaints about a broken file come first; ours follow.
        while (run.err.starts_with("libpng "))
            run.err.erase(0, run.err.find('\n') + 1);
        EXPECT_EQ(run.code, c.code) << c.arguments << "\n" << run.err;
        if (c.err != "*") {
            EXPECT_EQ(run.err, c.err) << c.arguments;
        }
        // Nothing is written unless something was read.
        EXPECT_EQ(std::filesystem::exists(csv), c.code == 0 || c.code == 3) << c.arguments;
    }
    // The command must also be listed in the general help.
    EXPECT_NE(runCli("--help").out.find("read-cards"), std::string::npos);
}

// Prints the same card with and without marks and compares the two pictures: each strong
// difference must lie on a bubble the layout calls filled. The layout must be requested for the
// same contestant and with `filled` set, as on the command line, or the allowed places would not
// match the print.
TEST(PrintJudgingCards, AFilledCardDiffersFromTheUnmarkedOneOnlyInItsMarks) {
    TempDir dir;
    const ContestDocument doc = sampleContest();
    const std::string contest = std::string(SCORALIS_SOURCE_DIR) + "/examples/sample-contest.scl";
    const std::string plain = dir.file("plain.pdf"), filled = dir.file("filled.pdf");
    ASSERT_EQ(printJudgingCards(contest, plain, "--contestant 104"), 0);
    ASSERT_EQ(printJudgingCards(contest, filled, "--contestant 104 --filled"), 0);
    JudgingCardRequest request;
    request.contestant = 104;
    request.filled = true;
    const CardPageLayout layout = judgingCards(doc, request).pages.at(0);
    const double dpi = 100;
    cv::Mat difference;
    cv::absdiff(renderPdfPage(plain, 0, dpi), renderPdfPage(filled, 0, dpi), difference);
    cv::Mat allowed(difference.size(), CV_8UC1, cv::Scalar(0));
    int filledBubbles = 0;
    for (const CardBubble& bubble : layout.bubbles)
        if (bubble.filled) {
            ++filledBubbles;
            // The circle is 1.5 points wider than the bubble, about 2 pixels at 100 dpi, to take
            // in the soft edge of the mark.
            cv::circle(allowed, pixelOf(bubble.centre, dpi),
                       static_cast<int>((kBubbleRadius + 1.5) * dpi / 72), cv::Scalar(255), -1);
        }
    // Counts the marks a second way, from the stored letters: four for a placing, one for Z, none
    // for a blank.
    int stored = 0;
    for (int32_t k = 0; k < static_cast<int32_t>(doc.classes.size()); ++k) {
        const char letter = scoreOf(doc, 104, k).placingLetter;
        stored += letter == 'Z' ? 1 : letter == ' ' ? 0 : 4;
    }
    EXPECT_EQ(filledBubbles, stored);
    // Grey differences of 48 or less do not count as a change.
    cv::Mat changed = difference > 48;
    // Without this, two identical pages would pass the check below, since nothing would lie
    // outside the allowed places.
    EXPECT_GT(cv::countNonZero(changed), 1000);
    cv::Mat outside;
    cv::bitwise_and(changed, ~allowed, outside);
    EXPECT_EQ(cv::countNonZero(outside), 0);

    const CliRun refused = runCli("report classes " + contest);  // the tool is there
    EXPECT_EQ(refused.code, 0);
    // A well-formed request that cannot be met, here for an unknown team, gives 1. The three after
    // it are wrong arguments and give 2: no blank cards at all, blank cards that are also filled,
    // and an unknown paper.
    EXPECT_EQ(printJudgingCards(contest, dir.file("x.pdf"), "--team 'No Such Team'"), 1);
    EXPECT_EQ(printJudgingCards(contest, dir.file("x.pdf"), "--blank 0"), 2);
    EXPECT_EQ(printJudgingCards(contest, dir.file("x.pdf"), "--blank 2 --filled"), 2);
    EXPECT_EQ(printJudgingCards(contest, dir.file("x.pdf"), "--paper legal"), 2);
}

}  // namespace
}  // namespace scoralis::testing
