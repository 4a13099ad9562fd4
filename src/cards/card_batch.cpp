/*
 * Turns scan files into scores and a review list, and writes those out as CSV, text lines or a
 * folder of pictures. One pass opens each file to count its pages, a pool of threads then reads
 * the pages, and a last pass on the calling thread merges the results by job number, so their
 * order does not hang on thread timing. A row becomes a score only when it was read without doubt
 * and no other page gives the same contestant and class.
 */
#include "cards/card_batch.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <opencv2/core/utility.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <thread>

#include "cards/card_reader.h"
#include "cards/scan_pages.h"
#include "export/csv_format.h"
#include "file/atomic_file.h"
#include "model/contest_document.h"

namespace scoralis {

namespace {

struct Job {
    size_t file = 0;
    int page = 0;  // from 0
};

struct PageOutcome {
    CardPageReading reading;
    // Stays false for pages a cancelled run did not reach, which then count neither as read nor as
    // a problem.
    bool done = false;
};

// Each reading thread keeps the file it last opened: a PDF is parsed once, not once a page.
class FileCache {
  public:
    explicit FileCache(const std::vector<std::string>& scans) : scans_(scans) {}
    cv::Mat page(const Job& job) {
        // Jobs are handed out in file order, so a thread reopens only when its next page is in
        // another file; after a failed open `file_` is null and the next page tries again.
        if (!file_ || index_ != job.file) {
            std::string error;
            file_ = ScanFile::open(scans_[job.file], error);
            index_ = job.file;
        }
        return file_ ? file_->page(job.page) : cv::Mat();
    }

  private:
    const std::vector<std::string>& scans_;
    std::unique_ptr<ScanFile> file_;
    size_t index_ = 0;
};

// OpenCV's own threads would only fight ours.
class OneOpenCvThread {
  public:
    // The thread count is a setting of the whole process, so the old value is put back when the
    // scope ends, after the reading threads are joined.
    OneOpenCvThread() : before_(cv::getNumThreads()) { cv::setNumThreads(1); }
    ~OneOpenCvThread() { cv::setNumThreads(before_); }
    OneOpenCvThread(const OneOpenCvThread&) = delete;
    OneOpenCvThread& operator=(const OneOpenCvThread&) = delete;

  private:
    int before_;
};

// OpenCV fills its table of image formats and some lookup tables on first use, without a lock:
// that first use happens here, on one thread, before the reading threads start.
void primeLibraries() {
    static std::once_flag primed;
    std::call_once(primed, [] {
        const cv::Mat tiny(16, 16, CV_8UC1, cv::Scalar(255));
        for (const char* format : {".png", ".jpg", ".tif"}) {
            std::vector<uchar> bytes;
            if (cv::imencode(format, tiny, bytes))
                (void)cv::imdecode(bytes, cv::IMREAD_GRAYSCALE);
        }
        cv::Mat out;
        cv::resize(tiny, out, cv::Size(8, 8), 0, 0, cv::INTER_AREA);
        cv::warpPerspective(tiny, out, cv::Mat::eye(3, 3, CV_64F), tiny.size(),
                            cv::INTER_LINEAR | cv::WARP_INVERSE_MAP, cv::BORDER_REPLICATE);
        cv::threshold(tiny, out, 0, 255, cv::THRESH_BINARY_INV | cv::THRESH_OTSU);
    });
}

// Number in the high half, class in the low: number 7 and class index 2 give 0x0000000700000002.
// Going through uint32_t keeps a negative class from spreading its sign bits over the number.
uint64_t keyOf(int32_t number, int32_t classIndex) {
    return (uint64_t{static_cast<uint32_t>(number)} << 32) | static_cast<uint32_t>(classIndex);
}

}  // namespace

CardBatch readCardScans(const ContestDocument& doc, const std::vector<std::string>& scans,
                        const CardBatchOptions& options) {
    CardBatch batch;
    std::vector<Job> jobs;
    // File problems go to the review list in the files' place among the pages.
    std::vector<std::pair<size_t, std::string>> fileProblems;
    for (size_t f = 0; f < scans.size(); ++f) {
        std::string error;
        const auto file = ScanFile::open(scans[f], error);
        if (!file) {
            fileProblems.push_back({f, error});
            continue;
        }
        for (int p = 0; p < file->pageCount(); ++p)
            jobs.push_back({f, p});
    }
    batch.pages = jobs.size();

    // Sized before the threads start and not resized after, so each thread can write its own job's
    // element without a lock.
    std::vector<PageOutcome> outcomes(jobs.size());
    const CardPictures pictures = options.pictures ? CardPictures::Doubtful : CardPictures::None;
    primeLibraries();
    {
        const OneOpenCvThread oneOpenCvThread;
        std::atomic<size_t> next{0};
        size_t done = 0;
        std::mutex progressLock;
        auto work = [&] {
            FileCache cache(scans);
            // The atomic increment hands each job to exactly one thread; a thread leaves once it
            // draws an index past the end.
            for (size_t j; (j = next++) < jobs.size();) {
                if (options.cancel && options.cancel->load())
                    break;
                outcomes[j].reading = readCardPage(doc, cache.page(jobs[j]), pictures);
                outcomes[j].done = true;
                if (options.progress) {
                    // Counting and calling under one lock makes the counts arrive in rising order;
                    // a slow callback holds up the other threads as they finish a page.
                    const std::lock_guard<std::mutex> hold(progressLock);
                    options.progress(++done, jobs.size());
                }
            }
        };
        // hardware_concurrency may return 0, which the clamp raises to 1; 3 pages on 8 cores get 3
        // threads.
        unsigned threads = options.threads ? options.threads : std::thread::hardware_concurrency();
        threads = std::clamp<unsigned>(threads, 1,
                                       static_cast<unsigned>(std::max<size_t>(1, jobs.size())));
        std::vector<std::thread> pool;
        // Counts from 1 because the calling thread works too, so the progress callback may also
        // run on it.
        for (unsigned t = 1; t < threads; ++t)
            pool.emplace_back(work);
        work();
        for (auto& thread : pool)
            thread.join();
    }

    // Where each contestant's class was found, to tell two cards giving the same one.
    std::map<uint64_t, std::vector<std::pair<size_t, size_t>>> found;  // job, row
    for (size_t j = 0; j < jobs.size(); ++j) {
        const CardPageReading& page = outcomes[j].reading;
        if (!outcomes[j].done || !page.problem.empty())
            continue;
        ++batch.pagesRead;
        // Rows not handed in are left out, so they give neither a score nor a clash with another
        // card. An empty `problem` is taken to mean that the page has a number.
        for (size_t r = 0; r < page.rows.size(); ++r)
            if (page.rows[r].reading.outcome != RowOutcome::NotHandedIn)
                found[keyOf(*page.number, page.rows[r].classIndex)].push_back({j, r});
    }
    auto placeOf = [&](size_t j) {
        return scans[jobs[j].file] + " page " + std::to_string(jobs[j].page + 1);
    };

    // Each page's doubtful rows, in page order; the read rows into the scores.
    std::vector<std::vector<CardReview>> pageReviews(jobs.size());
    // With contestant 7, class 3 on pages 2 and 5, both rows go to review, each naming the other
    // page, and neither reaches the scores.
    for (const auto& [key, places] : found) {
        for (const auto& [j, r] : places) {
            const CardPageReading& page = outcomes[j].reading;
            const CardRowReading& row = page.rows[r];
            std::string reason =
                row.reading.outcome == RowOutcome::Doubtful ? row.reading.reason : "";
            // Only the first other page is named: of jobs 1, 4 and 6, job 1 names 4, while 4 and 6
            // name 1.
            for (const auto& [other, otherRow] : places)
                if (other != j) {
                    reason +=
                        (reason.empty() ? "also read from " : "; also read from ") + placeOf(other);
                    break;
                }
            if (reason.empty()) {
                batch.scores.push_back({*page.number, row.classIndex, row.reading.placing});
                continue;
            }
            CardReview review{scans[jobs[j].file], jobs[j].page + 1, page.number,
                              row.classIndex,      reason,           row.picturePng};
            if (options.pictures && review.picturePng.empty()) {
                // A row read well but given by two cards: its picture, made now.
                FileCache cache(scans);
                // The first pass asked for pictures of doubtful rows only, so the page is read
                // once more with every picture and the row is found again by its class.
                const CardPageReading again =
                    readCardPage(doc, cache.page(jobs[j]), CardPictures::Every);
                for (const CardRowReading& other : again.rows)
                    if (other.classIndex == row.classIndex)
                        review.picturePng = other.picturePng;
            }
            pageReviews[j].push_back(std::move(review));
        }
    }
    size_t problem = 0;
    // Runs one step past the last job so that unreadable files after the last page are still
    // listed; testing for that step first keeps jobs[j] in range. If the second of three files is
    // unreadable, its entry comes before the third file's first page.
    for (size_t j = 0; j <= jobs.size(); ++j) {
        while (problem < fileProblems.size() &&
               (j == jobs.size() || fileProblems[problem].first <= jobs[j].file)) {
            batch.review.push_back({scans[fileProblems[problem].first],
                                    0,
                                    std::nullopt,
                                    std::nullopt,
                                    fileProblems[problem].second,
                                    {}});
            ++problem;
        }
        if (j == jobs.size())
            break;
        const CardPageReading& page = outcomes[j].reading;
        if (!outcomes[j].done)
            continue;
        if (!page.problem.empty()) {
            batch.review.push_back({scans[jobs[j].file], jobs[j].page + 1, page.number,
                                    std::nullopt, page.problem, page.picturePng});
            continue;
        }
        auto& reviews = pageReviews[j];
        std::sort(reviews.begin(), reviews.end(), [](const CardReview& a, const CardReview& b) {
            return a.classIndex < b.classIndex;
        });
        for (auto& review : reviews)
            batch.review.push_back(std::move(review));
    }
    std::sort(batch.scores.begin(), batch.scores.end(), [](const CardScore& a, const CardScore& b) {
        return std::pair(a.number, a.classIndex) < std::pair(b.number, b.classIndex);
    });
    return batch;
}

std::string cardScoresCsv(const CardBatch& batch) {
    std::string csv = "number,class,placing\r\n";
    for (const CardScore& score : batch.scores)
        csv += std::to_string(score.number) + "," + std::to_string(score.classIndex + 1) + "," +
               score.placing + "\r\n";
    return csv;
}

// Unknown parts leave their column empty, so each row keeps five columns; scan and reason are free
// text and go through appendCsvField.
std::string cardReviewCsv(const CardBatch& batch) {
    std::string csv = "scan,page,number,class,reason\r\n";
    for (const CardReview& review : batch.review) {
        appendCsvField(csv, review.scan);
        csv += ",";
        if (review.page > 0)
            csv += std::to_string(review.page);
        csv += ",";
        if (review.number)
            csv += std::to_string(*review.number);
        csv += ",";
        if (review.classIndex)
            csv += std::to_string(*review.classIndex + 1);
        csv += ",";
        appendCsvField(csv, review.reason);
        csv += "\r\n";
    }
    return csv;
}

// A class is shown only along with its number, as in "a.pdf:2: contestant 7 class 3: " followed by
// the reason.
std::string cardReviewLine(const CardReview& review) {
    std::string line = review.scan + ":";
    if (review.page > 0)
        line += std::to_string(review.page) + ":";
    if (review.number) {
        line += " contestant " + std::to_string(*review.number);
        if (review.classIndex)
            line += " class " + std::to_string(*review.classIndex + 1);
        line += ":";
    }
    return line + " " + review.reason;
}

std::string writeCardReviewFolder(const std::string& folder, const CardBatch& batch) {
    namespace fs = std::filesystem;
    std::error_code error;
    fs::create_directories(folder, error);
    if (!fs::is_directory(folder, error))
        return folder + ": the folder cannot be made";
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        // Goes by name alone: a file here that matches review-*.png is deleted whoever made it,
        // and a failure to delete is passed over.
        if (name.starts_with("review-") && name.ends_with(".png"))
            fs::remove(entry.path(), error);
    }
    // Numbers follow the review row, not a count of pictures: if only row 2 of three has none, the
    // folder gets review-1.png and review-3.png. The first failed write ends the call, before
    // review.csv is written.
    for (size_t k = 0; k < batch.review.size(); ++k) {
        const std::string& png = batch.review[k].picturePng;
        if (png.empty())
            continue;
        const std::string path = folder + "/review-" + std::to_string(k + 1) + ".png";
        if (!writeFileAtomically(path, png))
            return path + ": cannot be written";
    }
    const std::string csv = folder + "/review.csv";
    if (!writeFileAtomically(csv, cardReviewCsv(batch)))
        return csv + ": cannot be written";
    return {};
}

int cardBatchExitCode(const CardBatch& batch) {
    // Tested first, so with no page read the result is 1 even when the review list has entries.
    if (batch.pagesRead == 0)
        return 1;
    return batch.review.empty() ? 0 : 3;
}

}  // namespace scoralis
