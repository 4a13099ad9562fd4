// How fast scanned judging cards are read: the sample contest's cards printed by the desktop
// program with their placings marked, rendered at 200 dpi, turned a little, noised and saved as
// JPEG files as a sheet-fed scanner leaves them; then read on one core and on every core.
// Prints one table; run by bench/run.

#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <opencv2/imgcodecs.hpp>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "cards/card_batch.h"
#include "cards/card_reader.h"
#include "cards/card_scans.h"
#include "file/contest_reader.h"

namespace {

using namespace scoralis;
using Clock = std::chrono::steady_clock;

// The steady clock never steps back, so a change of the system time during a run cannot spoil a
// figure.
double seconds(Clock::time_point since) {
    return std::chrono::duration<double>(Clock::now() - since).count();
}

// Times five runs and returns the third smallest, so a single slow run does not move the figure:
// 9, 5, 6, 5 and 7 seconds sort to 5, 5, 6, 7, 9 and give 6. Whatever the run adds up or assigns
// happens five times.
template <typename Run>
double medianSeconds(Run run) {
    std::vector<double> times;
    for (int k = 0; k < 5; ++k) {
        const auto start = Clock::now();
        run();
        times.push_back(seconds(start));
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// The time is in seconds and must not be zero: 40 pages in 0.5 print as 500.0 ms and 80.0 pages/s.
void row(const char* item, size_t pages, double time) {
    std::printf("| %-62s | %5zu | %9.1f ms | %7.1f pages/s |\n", item, pages, time * 1e3,
                static_cast<double>(pages) / time);
}

}  // namespace

int main() {
    const std::string contest = std::string(SCORALIS_SOURCE_DIR) + "/examples/sample-contest.scl";
    ContestDocument doc;
    const auto bytes = readWholeFile(contest);
    // A true result from parseContest means failure. The bytes are tested first because view()
    // needs them.
    if (!bytes || parseContest(bytes->view(), doc)) {
        std::fprintf(stderr, "%s: cannot be read\n", contest.c_str());
        return 1;
    }
    // The process id keeps two benchmarks running at once out of each other's folder.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("scoralis-cards-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::string pdf = (folder / "cards.pdf").string();
    // The program's error output is thrown away, so its exit status is the only sign of failure
    // here.
    const std::string print = "QT_QPA_PLATFORM=offscreen '" + std::string(SCORALIS_APP) +
                              "' print judging-cards '" + contest + "' --pdf '" + pdf +
                              "' --filled 2>/dev/null";
    if (std::system(print.c_str()) != 0) {
        std::fprintf(stderr, "the cards could not be printed\n");
        return 1;
    }

    // The scans, made once.
    const int pageCount = testing::pdfPageCount(pdf);
    // A fixed seed makes the scans repeatable, so figures from different runs compare the same
    // work.
    std::mt19937 random(1);
    std::uniform_real_distribution<double> turn(-2.5, 2.5), shift(-15, 15);
    std::vector<cv::Mat> pages;
    std::vector<std::string> files;
    for (int p = 0; p < pageCount; ++p) {
        // A braced list is evaluated left to right, which fixes the order of the three draws. The
        // second field is true for p = 3, 10, 17 and so on.
        const testing::SheetFeed feed{turn(random),  p % 7 == 3, 1.0, shift(random),
                                      shift(random), 0.7,        4,   0};
        pages.push_back(testing::feedSheet(testing::renderPdfPage(pdf, p, 200), feed, random));
        files.push_back((folder / ("scan-" + std::to_string(p + 1) + ".jpg")).string());
        // JPEG is lossy, so the files differ slightly from the decoded pages kept in memory for
        // the first measurement.
        cv::imwrite(files.back(), pages.back(), {cv::IMWRITE_JPEG_QUALITY, 85});
    }

    std::printf(
        "Judging cards: %d pages (the sample contest, 10 classes a card), 200 dpi, "
        "%ux%u pixels, %u cores\n\n",
        pageCount, pages[0].cols, pages[0].rows, std::thread::hardware_concurrency());
    std::printf("| %-62s | %5s | %12s | %15s |\n|---|---:|---:|---:|\n", "item", "pages", "time",
                "throughput");
    // Anything above zero makes the exit status 1. The first measurement adds to it in each of its
    // five runs, so one page without rows counts five times.
    size_t wrong = 0;
    const double reading = medianSeconds([&] {
        for (const cv::Mat& page : pages)
            wrong += readCardPage(doc, page, CardPictures::None).rows.empty();
    });
    row("read a decoded page, one core", pages.size(), reading);
    // Each run overwrites the batch, so what is looked at after a measurement is the result of its
    // fifth run.
    CardBatch batch;
    CardBatchOptions one;
    one.threads = 1;
    row("read-cards, JPEG files, one core", files.size(),
        medianSeconds([&] { batch = readCardScans(doc, files, one); }));
    wrong += batch.review.size();
    // Left at its defaults, unlike the options above that ask for one thread.
    CardBatchOptions every;
    row("read-cards, JPEG files, every core", files.size(),
        medianSeconds([&] { batch = readCardScans(doc, files, every); }));
    wrong += batch.review.size();
    row("read-cards, the printed PDF rendered at 200 dpi, one core", static_cast<size_t>(pageCount),
        medianSeconds([&] { batch = readCardScans(doc, {pdf}, one); }));
    row("read-cards, the printed PDF rendered at 200 dpi, every core",
        static_cast<size_t>(pageCount),
        medianSeconds([&] { batch = readCardScans(doc, {pdf}, every); }));
    wrong += batch.review.size();
    std::printf("\n%zu placings read from each run; %zu pages or rows not read as printed\n",
                batch.scores.size(), wrong);
    std::filesystem::remove_all(folder);
    return wrong == 0 ? 0 : 1;
}
