#pragma once
// Scans made from printed judging cards, as a scanner and a contestant's pen would make them:
// the PDF rendered by poppler, pen marks drawn in the bubbles, then the sheet turned, shifted,
// scaled, blurred, noised and compressed. Shared by the tests and the benchmark.

#include <cstdint>
#include <opencv2/core.hpp>
#include <random>
#include <string>
#include <vector>

#include "cards/card_layout.h"

namespace scoralis::testing {

// A page of a PDF rendered in grey at `dpi`.
cv::Mat renderPdfPage(const std::string& pdf, int page, double dpi);
int pdfPageCount(const std::string& pdf);

// Card points to pixels of a page rendered at `dpi`.
cv::Point2d pixelOf(CardPoint point, double dpi);

// A pen or pencil mark filling a bubble: an irregular blob `size` times the bubble's radius,
// `darkness` 1 for black ink, 0 for nothing, drawn over what is there.
void drawPenMark(cv::Mat& page, CardPoint centre, double dpi, double size, double darkness,
                 std::mt19937& random);

// A thin line from a to b, as a pencil dragged across the card.
void drawPencilLine(cv::Mat& page, CardPoint a, CardPoint b, double dpi, double darkness);

// The marks of a placing letter ('A'..'X', or 'Z' for the no-placing box) in one row.
void markPlacing(cv::Mat& page, const CardClassRow& row, char letter, double dpi, double size,
                 double darkness, std::mt19937& random);

struct SheetFeed {
    double degrees = 0;  // turned, about the middle
    bool upsideDown = false;
    double scale = 1;
    double shiftX = 0, shiftY = 0;  // pixels
    double blur = 0;                // the sigma of a Gaussian blur, in pixels
    double noise = 0;               // the sigma of grey noise
    int jpegQuality = 0;            // 0: no JPEG round trip
};

// The page as the scanner gives it back: the same size, white where the sheet was not.
cv::Mat feedSheet(const cv::Mat& page, const SheetFeed& feed, std::mt19937& random);

}  // namespace scoralis::testing
