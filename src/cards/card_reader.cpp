/*
 * Turns one grey scan into bubble readings in a fixed chain, where each step needs the one before.
 * The four corner marks give the page's frame and its black; the frame's proportions suggest the
 * paper, and card points are mapped to pixels at each possible turn until a QR code decodes. The
 * layout rebuilt from that code tells where the bubbles lie, and their darkness is handed to the
 * row and number rules. The first step that fails ends the reading with a problem text.
 */
#include "cards/card_reader.h"

// Has to stand before the ZXing include: it makes the result's text() a UTF-8 std::string, the
// type readCode returns.
#define ZX_USE_UTF8 1
#include <ZXing/ReadBarcode.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include "cards/card_layout.h"
#include "model/contest_document.h"

namespace scoralis {

namespace {

// The marks are looked for on a copy of about this many pixels on its long side: enough for an
// 18-point square to be some 13 pixels wide, and fast.
constexpr double kFindingSide = 640;
// Pixels per point of the straightened code and of the review pictures.
constexpr double kCodeScale = 3;
constexpr double kPictureScale = 2;
constexpr double kMarkSide = 18;  // as printed

// The order follows the image, not the card: on a page scanned upside down, centres[0] is the
// card's bottom right mark. cardToImage puts the turn back in.
struct Marks {
    std::array<cv::Point2d, 4> centres;  // image top left, top right, bottom right, bottom left
    double dark = 0;                     // the page's black: the inside of the marks
};

double distance(cv::Point2d a, cv::Point2d b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// The centre of the dark blob inside `box` of the full image, by its own threshold.
std::optional<cv::Point2d> refineCentre(const cv::Mat& grey, cv::Rect box) {
    // Clipping keeps a mark near the edge usable; a remnant under 3 pixels either way is too
    // little to threshold.
    box &= cv::Rect(0, 0, grey.cols, grey.rows);
    if (box.width < 3 || box.height < 3)
        return std::nullopt;
    cv::Mat dark;
    cv::threshold(grey(box), dark, 0, 255, cv::THRESH_BINARY_INV | cv::THRESH_OTSU);
    // With the binary flag each dark pixel weighs 1, so m10/m00 and m01/m00 are the mean position,
    // finer than a whole pixel. The box's own offset is added back to get full image coordinates.
    const cv::Moments m = cv::moments(dark, true);
    if (m.m00 <= 0)
        return std::nullopt;
    return cv::Point2d(box.x + m.m10 / m.m00, box.y + m.m01 / m.m00);
}

// Works from coarse to fine: candidates and corners are settled on the small copy, then each
// centre is measured again at full size, because an error here shifts every bubble.
std::optional<Marks> findMarks(const cv::Mat& grey) {
    const double shrink = std::min(1.0, kFindingSide / std::max(grey.cols, grey.rows));
    cv::Mat small;
    if (shrink < 1)
        cv::resize(grey, small, cv::Size(), shrink, shrink, cv::INTER_AREA);
    else
        small = grey;
    cv::Mat dark;
    cv::threshold(small, dark, 0, 255, cv::THRESH_BINARY_INV | cv::THRESH_OTSU);
    std::vector<std::vector<cv::Point>> contours;
    cv::findContours(dark, contours, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_SIMPLE);

    // The page's short side is the card's width, some 34 marks wide.
    const double expected = std::min(small.cols, small.rows) * kMarkSide / 600.0;
    std::vector<cv::Point2d> found;
    std::vector<double> sides;
    for (const auto& contour : contours) {
        const cv::Rect box = cv::boundingRect(contour);
        const double side = (box.width + box.height) / 2.0;
        // A Letter page of 2550 by 3300 pixels shrinks to about 495 by 640, so a side of about 15
        // is expected and 7.4 to 29.7 is let through. The 1.4 limit drops long shapes such as
        // rules.
        if (side < expected * 0.5 || side > expected * 2 || box.width > box.height * 1.4 ||
            box.height > box.width * 1.4)
            continue;
        // A solid square, not a code's finder pattern or a letter.
        const double filled = cv::countNonZero(dark(box)) / static_cast<double>(box.area());
        // Both tests are needed. A QR finder pattern has a full outline, but only 33 of its 49
        // modules are dark, 0.67 of the box. The contour's area in turn ignores dark pixels of
        // other shapes that happen to lie in the box.
        if (filled < 0.75 || cv::contourArea(contour) < 0.7 * box.area())
            continue;
        found.push_back({box.x + box.width / 2.0, box.y + box.height / 2.0});
        sides.push_back(side);
    }
    if (found.size() < 4)
        return std::nullopt;

    const std::array<cv::Point2d, 4> corners = {cv::Point2d(0, 0), cv::Point2d(small.cols, 0),
                                                cv::Point2d(small.cols, small.rows),
                                                cv::Point2d(0, small.rows)};
    // About 243 pixels on a 495 by 640 copy. Starting `best` at this value means that a square
    // farther from the corner is not considered.
    const double reach = 0.3 * std::hypot(small.cols, small.rows);
    Marks marks;
    std::array<size_t, 4> chosen{};
    for (size_t c = 0; c < 4; ++c) {
        double best = reach;
        bool any = false;
        for (size_t f = 0; f < found.size(); ++f)
            if (const double d = distance(found[f], corners[c]); d < best) {
                best = d;
                chosen[c] = f;
                any = true;
            }
        if (!any)
            return std::nullopt;
        // One square can be nearest to two corners when a mark is missing; using it twice would
        // give a frame that has collapsed.
        for (size_t e = 0; e < c; ++e)
            if (chosen[e] == chosen[c])
                return std::nullopt;
    }
    double darkSum = 0;
    for (size_t c = 0; c < 4; ++c) {
        const cv::Point2d centre = found[chosen[c]] / shrink;
        const double side = sides[chosen[c]] / shrink;
        // Twice the mark's side, so about half a side of paper surrounds the mark and the local
        // threshold sees both tones.
        const cv::Rect box(static_cast<int>(centre.x - side), static_cast<int>(centre.y - side),
                           static_cast<int>(2 * side), static_cast<int>(2 * side));
        const auto refined = refineCentre(grey, box);
        if (!refined)
            return std::nullopt;
        marks.centres[c] = *refined;
        // A quarter side each way samples the middle of the mark only, keeping its blurred edges
        // out of the black level.
        const int half = std::max(1, static_cast<int>(side / 4));
        const cv::Rect inner = cv::Rect(static_cast<int>(refined->x) - half,
                                        static_cast<int>(refined->y) - half, 2 * half, 2 * half) &
                               cv::Rect(0, 0, grey.cols, grey.rows);
        if (inner.area() == 0)
            return std::nullopt;
        darkSum += cv::mean(grey(inner))[0];
    }
    marks.dark = darkSum / 4;
    // Opposite sides of the frame agree, as on any sheet that went through a scanner flat.
    const auto& p = marks.centres;
    const double top = distance(p[0], p[1]), bottom = distance(p[3], p[2]);
    const double left = distance(p[0], p[3]), right = distance(p[1], p[2]);
    // A top of 2300 pixels and a bottom of 2200 differ by 100, under the 138 allowed. A larger
    // difference suggests that something other than a mark was picked.
    if (std::abs(top - bottom) > 0.06 * std::max(top, bottom) ||
        std::abs(left - right) > 0.06 * std::max(left, right))
        return std::nullopt;
    return marks;
}

// The median grey level. It stands for the paper as long as more than half the page is unprinted,
// and ink or a few dark patches hardly move it, as they would a mean.
double paperLevel(const cv::Mat& grey) {
    cv::Mat small;
    const double shrink = std::min(1.0, 400.0 / std::max(grey.cols, grey.rows));
    cv::resize(grey, small, cv::Size(), shrink, shrink, cv::INTER_AREA);
    std::array<int, 256> histogram{};
    for (int y = 0; y < small.rows; ++y)
        for (int x = 0; x < small.cols; ++x)
            ++histogram[small.at<uint8_t>(y, x)];
    const int half = small.rows * small.cols / 2;
    int seen = 0;
    for (int level = 0; level < 256; ++level)
        if ((seen += histogram[static_cast<size_t>(level)]) > half)
            return level;
    return 255;
}

// Card points to image pixels, card corner k sitting at image corner (k - turn) mod 4.
cv::Matx33d cardToImage(const Marks& marks, CardPaper paper, int turn) {
    const auto card = cardMarkCentres(paper);
    std::array<cv::Point2f, 4> from, to;
    for (size_t j = 0; j < 4; ++j) {
        // With turn 1 the image's top left takes card corner 1, the card's top right; with turn 2
        // it takes corner 2, the bottom right.
        const CardPoint k = card[(j + static_cast<size_t>(turn)) % 4];
        from[j] = cv::Point2f(static_cast<float>(k.x), static_cast<float>(k.y));
        to[j] = cv::Point2f(static_cast<float>(marks.centres[j].x),
                            static_cast<float>(marks.centres[j].y));
    }
    return cv::getPerspectiveTransform(from.data(), to.data());
}

// The division by the third coordinate is what makes the map a perspective one; without it only
// shifts, scaling, turning and shear would come out right.
cv::Point2d apply(const cv::Matx33d& h, double x, double y) {
    const cv::Vec3d v = h * cv::Vec3d(x, y, 1);
    return {v[0] / v[2], v[1] / v[2]};
}

// The card's rectangle `area`, straightened, at `scale` pixels a point.
cv::Mat straighten(const cv::Mat& grey, const cv::Matx33d& toImage, const CardRect& area,
                   double scale) {
    // Takes an output pixel back to card points: at scale 3 with the area at (100, 50), pixel (30,
    // 60) is card point (110, 70).
    const cv::Matx33d outToCard(1 / scale, 0, area.x, 0, 1 / scale, area.y, 0, 0, 1);
    cv::Mat out;
    // The matrix already leads from output to scan, and WARP_INVERSE_MAP stops OpenCV from
    // inverting it. Replicated borders keep parts beyond the scan from turning black.
    cv::warpPerspective(
        grey, out, cv::Mat(toImage * outToCard),
        cv::Size(static_cast<int>(area.width * scale), static_cast<int>(area.height * scale)),
        cv::INTER_LINEAR | cv::WARP_INVERSE_MAP, cv::BORDER_REPLICATE);
    return out;
}

std::optional<std::string> readCode(const cv::Mat& grey, const cv::Matx33d& toImage,
                                    CardPaper paper) {
    // The symbol and its quiet zone.
    const CardRect symbol = cardCodeArea(paper);
    const CardRect qr = {symbol.x - 10, symbol.y - 10, symbol.width + 20, symbol.height + 20};
    const cv::Mat code = straighten(grey, toImage, qr, kCodeScale);
    // The quick attempt comes first; the slower search, which also tries rotations, runs only when
    // it fails.
    for (const bool harder : {false, true}) {
        // The view borrows the pixels of `code`, which must stay alive while it is used, and takes
        // the row stride because rows may be padded.
        const ZXing::ImageView view(code.data, code.cols, code.rows, ZXing::ImageFormat::Lum,
                                    static_cast<int>(code.step));
        const auto result = ZXing::ReadBarcode(view, ZXing::DecodeHints()
                                                         .setFormats(ZXing::BarcodeFormat::QRCode)
                                                         .setTryHarder(harder)
                                                         .setTryRotate(harder)
                                                         .setTryDownscale(false));
        if (result.isValid())
            return result.text();
    }
    return std::nullopt;
}

std::string pngOf(const cv::Mat& image) {
    std::vector<uchar> bytes;
    cv::imencode(".png", image, bytes);
    return std::string(bytes.begin(), bytes.end());
}

std::string smallPicture(const cv::Mat& grey) {
    const double shrink = std::min(1.0, 900.0 / std::max(grey.cols, grey.rows));
    cv::Mat small;
    cv::resize(grey, small, cv::Size(), shrink, shrink, cv::INTER_AREA);
    return pngOf(small);
}

struct Measure {
    // A reference, so a Measure must not outlive the image.
    const cv::Mat& grey;
    cv::Matx33d toImage;
    double half = 1;  // half the side of the square measured, in pixels
    double dark = 0, light = 255;

    BubbleMark at(CardPoint centre) const {
        const cv::Point2d p = apply(toImage, centre.x, centre.y);
        // At least one pixel each way, so the square is never smaller than 3 by 3 before it is
        // clipped to the image.
        const int h = std::max(1, static_cast<int>(std::lround(half)));
        const cv::Rect box =
            cv::Rect(static_cast<int>(std::lround(p.x)) - h, static_cast<int>(std::lround(p.y)) - h,
                     2 * h + 1, 2 * h + 1) &
            cv::Rect(0, 0, grey.cols, grey.rows);
        if (box.area() == 0)
            return BubbleMark::Faint;  // off the scan: not known
        const double level = cv::mean(grey(box))[0];
        // With paper at 240 and black at 40, a level of 140 gives 0.5 and counts as marked, while
        // 210 gives 0.15 and counts as empty. The floor of 1 prevents a division by zero.
        return bubbleMarkOf((light - level) / std::max(1.0, light - dark));
    }
};

}  // namespace

CardPageReading readCardPage(const ContestDocument& doc, const cv::Mat& grey,
                             CardPictures pictures) {
    CardPageReading page;
    // Returns a copy of the page as filled so far, so a code or number already read stays in a
    // refusal. Fields have to be set before the call.
    auto refuse = [&](std::string problem) {
        page.problem = std::move(problem);
        if (pictures != CardPictures::None)
            page.picturePng = smallPicture(grey);
        return page;
    };
    if (grey.empty() || grey.type() != CV_8UC1)
        return refuse("the page cannot be decoded");
    const auto marks = findMarks(grey);
    if (!marks)
        return refuse("the corner marks cannot be found");

    const auto& c = marks->centres;
    const double across = distance(c[0], c[1]), down = distance(c[0], c[3]);
    const bool upright = down > across;
    // Short side over long side, so a sideways scan compares with the same paper ratios as an
    // upright one.
    const double ratio = std::min(across, down) / std::max(across, down);
    auto frameRatio = [](CardPaper paper) {
        const auto k = cardMarkCentres(paper);
        return (k[1].x - k[0].x) / (k[3].y - k[0].y);
    };
    const CardPaper measured = std::abs(ratio - frameRatio(CardPaper::A4)) <
                                       std::abs(ratio - frameRatio(CardPaper::Letter))
                                   ? CardPaper::A4
                                   : CardPaper::Letter;
    if (std::abs(ratio - frameRatio(measured)) > 0.04)
        return refuse("the corner marks cannot be found");

    std::optional<std::string> text;
    cv::Matx33d toImage;
    // The frame's shape leaves two turns: right way up or upside down when upright, the two
    // sideways ones otherwise. Only the code can tell them apart.
    for (const int turn : upright ? std::array<int, 2>{0, 2} : std::array<int, 2>{1, 3}) {
        toImage = cardToImage(*marks, measured, turn);
        if ((text = readCode(grey, toImage, measured))) {
            page.code = parseCardCode(*text);
            // The paper named in the code outranks the measured one, whose ratio may be slightly
            // off, so the map is rebuilt with the same turn.
            if (page.code && page.code->paper != measured)
                toImage = cardToImage(*marks, page.code->paper, turn);
            break;
        }
    }
    if (!text)
        return refuse("the code cannot be read");
    if (!page.code)
        return refuse("the code is not a judging card's");
    const CardCode& code = *page.code;
    // Checked before the layout is built, since another contest's classes would put meaning on the
    // wrong rows.
    if (code.fingerprint != contestFingerprint(doc)) {
        page.otherContest = true;
        return refuse("the card belongs to another contest");
    }
    const CardPageLayout layout = cardPageLayout(doc, code);
    // A contest without classes passes, as its pages have no rows to hold.
    if (static_cast<int>(layout.rows.size()) == 0 && !doc.classes.empty())
        return refuse("the card's page " + std::to_string(code.page) + " holds no class");

    const double pixelsPerPoint =
        distance(apply(toImage, 0, 0), apply(toImage, layout.width, 0)) / layout.width;
    // The half side is 2.5 points, so the square's corners lie about 3.5 points from the centre,
    // inside the 5-point bubble.
    const Measure measure{grey, toImage, 0.5 * kBubbleRadius * pixelsPerPoint, marks->dark,
                          paperLevel(grey)};
    // With so few grey levels between paper and black, noise alone could look like a mark.
    if (measure.light - measure.dark < 40)
        return refuse("the page has too little contrast");

    if (code.blank) {
        std::vector<std::array<BubbleMark, 10>> digits;
        // Relies on the layout of a blank card having its number block set.
        for (const auto& row : layout.number->digits) {
            std::array<BubbleMark, 10> marksRead{};
            for (size_t k = 0; k < 10; ++k)
                marksRead[k] = measure.at(row[k]);
            digits.push_back(marksRead);
        }
        const auto number = readNumberMarks(digits);
        // One unclear digit refuses the whole page, because its placings would otherwise go to
        // another contestant.
        if (!number)
            return refuse("the contestant number is not marked clearly");
        page.number = static_cast<int32_t>(*number);
    } else {
        page.number = code.number;
    }
    const auto contestant = doc.contestants.find(*page.number);
    // An entry without a name counts as absent.
    if (contestant == doc.contestants.end() || contestant->second.name.empty())
        return refuse("contestant " + std::to_string(*page.number) + " is not in the contest");

    for (const CardClassRow& row : layout.rows) {
        RowMarks marksRead;
        for (size_t p = 0; p < 4; ++p)
            for (size_t i = 0; i < 4; ++i)
                marksRead.grid[p][i] = measure.at(row.grid[p][i]);
        marksRead.noPlacing = measure.at(row.noPlacing);
        CardRowReading reading{row.classIndex, readRowMarks(marksRead), {}};
        if (pictures == CardPictures::Every ||
            (pictures == CardPictures::Doubtful && reading.reading.outcome == RowOutcome::Doubtful))
            reading.picturePng = pngOf(straighten(grey, toImage, row.area, kPictureScale));
        page.rows.push_back(std::move(reading));
    }
    return page;
}

}  // namespace scoralis
