#pragma once
// One scanned page of a judging card read: the corner marks found, the page straightened, the
// code read, every class row's bubbles measured against the page's own black and paper.

#include <cstdint>
#include <opencv2/core.hpp>
#include <optional>
#include <string>
#include <vector>

#include "cards/card_code.h"
#include "cards/card_row.h"

namespace scoralis {

struct ContestDocument;

struct CardRowReading {
    int32_t classIndex = 0;
    RowReading reading;
    std::string picturePng;  // the row as scanned, straightened, when asked for
};

struct CardPageReading {
    // Why the page's rows cannot be read at all (the code cannot be read, another contest's
    // card); empty when they were read.
    std::string problem;
    bool otherContest = false;
    std::optional<CardCode> code;
    std::optional<int32_t> number;  // the contestant, once known
    std::vector<CardRowReading> rows;
    std::string picturePng;  // the whole page, small; only when `problem` is set
};

// Which pictures a reading makes: none, the doubtful rows' (and a refused page's), or every row's.
enum class CardPictures { None, Doubtful, Every };

// Reads one page (8-bit grey).
CardPageReading readCardPage(const ContestDocument& doc, const cv::Mat& grey,
                             CardPictures pictures);

}  // namespace scoralis
