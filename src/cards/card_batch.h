#pragma once
// Reading a pile of scans: every page of every file, spread over the machine's cores; the rows
// read go to the scores, everything doubtful to the official's review list.

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace scoralis {

struct ContestDocument;

struct CardScore {
    int32_t number = 0;
    int32_t classIndex = 0;
    char placing = ' ';  // 'A'..'X' or 'Z'
};

struct CardReview {
    std::string scan;
    int page = 0;  // from 1; 0 when the file itself could not be read
    std::optional<int32_t> number;
    std::optional<int32_t> classIndex;
    std::string reason;
    std::string picturePng;  // empty when there is nothing to show
};

struct CardBatch {
    std::vector<CardScore> scores;   // by number, then class
    std::vector<CardReview> review;  // in the order of the scans and their pages
    size_t pages = 0;                // pages found in the scans
    size_t pagesRead = 0;            // pages whose rows could be read
};

struct CardBatchOptions {
    unsigned threads = 0;   // 0: one per core
    bool pictures = false;  // make the review pictures
    // Called as pages are done (from the reading threads, one call at a time).
    std::function<void(size_t done, size_t total)> progress;
    const std::atomic<bool>* cancel = nullptr;  // set to stop early; what was read is kept
};

CardBatch readCardScans(const ContestDocument& doc, const std::vector<std::string>& scans,
                        const CardBatchOptions& options = {});

// `number,class,placing`, CR LF after each row, as Import Scores reads it; class from 1.
std::string cardScoresCsv(const CardBatch& batch);

// `scan,page,number,class,reason`.
std::string cardReviewCsv(const CardBatch& batch);

// "SCAN:PAGE: contestant N class K: reason" (the parts not known left out).
std::string cardReviewLine(const CardReview& review);

// FOLDER/review.csv and FOLDER/review-K.png, K the review row's number from 1; the pictures a
// previous run left there are removed first. Empty on success, else what failed.
std::string writeCardReviewFolder(const std::string& folder, const CardBatch& batch);

// 0 every row read, 3 some need review, 1 nothing could be read.
int cardBatchExitCode(const CardBatch& batch);

}  // namespace scoralis
