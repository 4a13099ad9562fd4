/*
 * Makes test scans in two stages: a page of a PDF is rendered to an 8-bit grey image, and marks
 * given in card points are drawn onto that image in place. feedSheet then makes a new, distorted
 * image from the marked page and leaves its input as it was, so marks have to be drawn before it.
 * The dpi given to the drawing functions must be the one the page was rendered at, or the marks
 * land beside the bubbles. The pen marks and the noise draw on the caller's random generator, so
 * its seed and the order of calls decide the picture.
 */
#include "cards/card_scans.h"

#include <poppler/cpp/poppler-document.h>
#include <poppler/cpp/poppler-image.h>
#include <poppler/cpp/poppler-page-renderer.h>
#include <poppler/cpp/poppler-page.h>
#include <cmath>
#include <memory>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include "model/placing.h"

namespace scoralis::testing {

// Pages count from 0. A file that does not load or a page that does not exist gives an empty
// matrix, not an exception.
cv::Mat renderPdfPage(const std::string& pdf, int page, double dpi) {
    std::unique_ptr<poppler::document> document(poppler::document::load_from_file(pdf));
    if (!document)
        return {};
    std::unique_ptr<poppler::page> sheet(document->create_page(page));
    if (!sheet)
        return {};
    poppler::page_renderer renderer;
    renderer.set_image_format(poppler::image::format_gray8);
    renderer.set_render_hint(poppler::page_renderer::antialiasing, true);
    renderer.set_render_hint(poppler::page_renderer::text_antialiasing, true);
    poppler::image image = renderer.render_page(sheet.get(), dpi, dpi);
    // The matrix built here only borrows the pixels of `image`, which is destroyed on return, so
    // clone() must copy them. The row length comes from poppler because its rows may be padded
    // beyond the width.
    return cv::Mat(image.height(), image.width(), CV_8UC1, image.data(),
                   static_cast<size_t>(image.bytes_per_row()))
        .clone();
}

int pdfPageCount(const std::string& pdf) {
    std::unique_ptr<poppler::document> document(poppler::document::load_from_file(pdf));
    return document ? document->pages() : 0;
}

cv::Point2d pixelOf(CardPoint point, double dpi) {
    // Card points are 72 to the inch: 36 points at 200 dpi come to pixel 100.
    return {point.x * dpi / 72, point.y * dpi / 72};
}

void drawPenMark(cv::Mat& page, CardPoint centre, double dpi, double size, double darkness,
                 std::mt19937& random) {
    std::uniform_real_distribution<double> jitter(-0.12, 0.12);
    const double radius = kBubbleRadius * size * dpi / 72;
    const cv::Point2d at = pixelOf(centre, dpi);
    // The jitter stretches the blob to at most 1.12 times the radius; the rest of the reach leaves
    // room for the stroke's thickness and the blur. The box is then cut to the page, so a mark at
    // the edge loses only its outer part.
    const int reach = static_cast<int>(radius * 1.6) + 2;
    const cv::Rect box = cv::Rect(static_cast<int>(at.x) - reach, static_cast<int>(at.y) - reach,
                                  2 * reach, 2 * reach) &
                         cv::Rect(0, 0, page.cols, page.rows);
    cv::Mat mark(box.size(), CV_8UC1, cv::Scalar(0));
    // Taken from the clipped box, not from `reach`, so the centre stays right when the page edge
    // has moved the box's corner.
    const cv::Point2d c(at.x - box.x, at.y - box.y);
    // A slightly lopsided, tilted blob, and a stroke across it as a hurried hand leaves.
    std::vector<cv::Point> outline;
    for (int k = 0; k < 24; ++k) {
        const double angle = k * M_PI / 12;
        const double r = radius * (1 + jitter(random));
        outline.push_back(cv::Point(static_cast<int>(c.x + r * std::cos(angle)),
                                    static_cast<int>(c.y + 0.9 * r * std::sin(angle))));
    }
    cv::fillPoly(mark, std::vector<std::vector<cv::Point>>{outline}, cv::Scalar(255), cv::LINE_AA);
    cv::line(mark, cv::Point2d(c.x - radius, c.y + radius * jitter(random)),
             cv::Point2d(c.x + radius, c.y - radius * 0.3), cv::Scalar(255),
             std::max(1, static_cast<int>(radius / 4)), cv::LINE_AA);
    // With a size of 0 by 0, OpenCV works out the kernel from the sigma, which must then be above
    // zero.
    cv::GaussianBlur(mark, mark, cv::Size(0, 0), std::max(0.5, radius / 12));
    // `area` shares its pixels with the page, so writing to its rows changes the page.
    cv::Mat area = page(box);
    for (int y = 0; y < area.rows; ++y) {
        uint8_t* row = area.ptr<uint8_t>(y);
        const uint8_t* ink = mark.ptr<uint8_t>(y);
        for (int x = 0; x < area.cols; ++x)
            if (ink[x]) {
                const double covered = darkness * ink[x] / 255.0;
                // Ink scales down the grey beneath it: darkness 0.5 under full ink turns 200 into
                // 100, and darkness 1 turns it into 0. Print under a pale mark therefore still
                // shows.
                row[x] = static_cast<uint8_t>(row[x] * (1 - covered));
            }
    }
}

void drawPencilLine(cv::Mat& page, CardPoint a, CardPoint b, double dpi, double darkness) {
    cv::Mat line(page.size(), CV_8UC1, cv::Scalar(0));
    cv::line(line, pixelOf(a, dpi), pixelOf(b, dpi), cv::Scalar(255),
             std::max(1, static_cast<int>(dpi / 72)), cv::LINE_AA);
    cv::Mat darker;
    page.convertTo(darker, CV_32F);
    cv::Mat cover;
    line.convertTo(cover, CV_32F, darkness / 255.0);
    // The work is done in floats because the cover is a fraction from 0 to `darkness`; in 8 bits
    // it would round to 0 or 1.
    cv::multiply(darker, 1 - cover, darker);
    darker.convertTo(page, CV_8U);
}

void markPlacing(cv::Mat& page, const CardClassRow& row, char letter, double dpi, double size,
                 double darkness, std::mt19937& random) {
    if (letter == 'Z') {
        drawPenMark(page, row.noPlacing, dpi, size, darkness, random);
        return;
    }
    const auto order = itemOrder(letter);
    // A letter takes four marks, one in each line of the grid. The order holds item numbers from
    // 1, the grid's columns count from 0.
    for (size_t p = 0; p < 4; ++p)
        drawPenMark(page, row.grid[p][static_cast<size_t>(order[p] - 1)], dpi, size, darkness,
                    random);
}

cv::Mat feedSheet(const cv::Mat& page, const SheetFeed& feed, std::mt19937& random) {
    const cv::Point2f middle(static_cast<float>(page.cols) / 2, static_cast<float>(page.rows) / 2);
    // Both turns go into one matrix, so the page is resampled only once: 1.5 degrees upside down
    // is a turn of 181.5.
    cv::Mat turn =
        cv::getRotationMatrix2D(middle, feed.degrees + (feed.upsideDown ? 180 : 0), feed.scale);
    // The last column of the matrix is the translation applied after the turn, so the shift is in
    // pixels of the finished scan, whatever the angle.
    turn.at<double>(0, 2) += feed.shiftX;
    turn.at<double>(1, 2) += feed.shiftY;
    cv::Mat out;
    cv::warpAffine(page, out, turn, page.size(), cv::INTER_LINEAR, cv::BORDER_CONSTANT,
                   cv::Scalar(255));
    if (feed.blur > 0)
        cv::GaussianBlur(out, out, cv::Size(0, 0), feed.blur);
    if (feed.noise > 0) {
        // cv::randn uses OpenCV's own generator, so it is seeded from `random` to make the noise
        // repeat with the caller's seed.
        cv::theRNG().state = random();
        // Signed 16-bit values hold negative noise and sums beyond a byte; the conversion back
        // clamps them, so 250 + 9 becomes 255.
        cv::Mat noise(out.size(), CV_16SC1);
        cv::randn(noise, 0, feed.noise);
        cv::Mat wide;
        out.convertTo(wide, CV_16SC1);
        wide += noise;
        wide.convertTo(out, CV_8UC1);
    }
    // Compression comes last, so it also works on the blur and the noise, as in a saved scan.
    if (feed.jpegQuality > 0) {
        std::vector<uchar> bytes;
        cv::imencode(".jpg", out, bytes, {cv::IMWRITE_JPEG_QUALITY, feed.jpegQuality});
        out = cv::imdecode(bytes, cv::IMREAD_GRAYSCALE);
    }
    return out;
}

}  // namespace scoralis::testing
