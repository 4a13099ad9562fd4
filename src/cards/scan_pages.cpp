#include "cards/scan_pages.h"

#include <poppler/cpp/poppler-document.h>
#include <poppler/cpp/poppler-global.h>
#include <poppler/cpp/poppler-image.h>
#include <poppler/cpp/poppler-page-renderer.h>
#include <poppler/cpp/poppler-page.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <vector>

namespace scoralis {

namespace {

// A page larger than this (a poster-sized PDF page, a corrupt size) is not read: it would take
// gigabytes and is no scanned card.
constexpr double kMostPixels = 80e6;
constexpr int kMostPages = 10000;

cv::Mat toGrey(const cv::Mat& image) {
    if (image.empty())
        return image;
    cv::Mat eight = image;
    if (image.depth() != CV_8U)
        image.convertTo(eight, CV_8U, image.depth() == CV_16U ? 1.0 / 257 : 1.0);
    cv::Mat grey;
    switch (eight.channels()) {
        case 1:
            return eight;
        case 3:
            cv::cvtColor(eight, grey, cv::COLOR_BGR2GRAY);
            return grey;
        case 4:
            cv::cvtColor(eight, grey, cv::COLOR_BGRA2GRAY);
            return grey;
        default:
            return {};
    }
}

bool tooLarge(const cv::Mat& image) {
    return static_cast<double>(image.cols) * image.rows > kMostPixels;
}

// Poppler makes the colour profile that every page's drawing state shares at the first page it
// draws, without a lock: two reading threads drawing their first pages at once both made it and
// both freed one (a heap corruption that aborted read-cards now and then). One tiny page drawn
// here, before any reading thread starts, makes it once.
void primePdfRendering() {
    static const char kTinyPdf[] =
        "%PDF-1.4\n"
        "1 0 obj<</Type/Catalog/Pages 2 0 R>>endobj\n"
        "2 0 obj<</Type/Pages/Kids[3 0 R]/Count 1>>endobj\n"
        "3 0 obj<</Type/Page/Parent 2 0 R/MediaBox[0 0 8 8]>>endobj\n"
        "trailer<</Root 1 0 R>>\n"
        "%%EOF\n";
    std::unique_ptr<poppler::document> document(
        poppler::document::load_from_raw_data(kTinyPdf, static_cast<int>(sizeof kTinyPdf - 1)));
    if (!document)
        return;
    std::unique_ptr<poppler::page> page(document->create_page(0));
    if (!page)
        return;
    poppler::page_renderer renderer;
    renderer.set_image_format(poppler::image::format_gray8);
    (void)renderer.render_page(page.get(), 72, 72);
}

}  // namespace

struct ScanFile::Pdf {
    std::unique_ptr<poppler::document> document;
};

ScanFile::ScanFile(std::string path, Kind kind) : path_(std::move(path)), kind_(kind) {}

ScanFile::~ScanFile() = default;

std::unique_ptr<ScanFile> ScanFile::open(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot be opened";
        return nullptr;
    }
    char head[8] = {};
    in.read(head, sizeof head);
    const std::string magic(head, sizeof head);
    static std::once_flag libraries;
    std::call_once(libraries, [] {
        // A broken PDF is told as one line of ours, not poppler's running commentary.
        poppler::set_debug_error_function([](const std::string&, void*) {}, nullptr);
        // An image that claims more pixels than any scanned card has is refused before its
        // decoder allocates them. Read by OpenCV at its first decoding.
        setenv("CV_IO_MAX_IMAGE_PIXELS", std::to_string(static_cast<long>(kMostPixels)).c_str(), 0);
        primePdfRendering();
    });
    std::unique_ptr<ScanFile> file;
    if (magic.starts_with("%PDF")) {
        file.reset(new ScanFile(path, Kind::Pdf));
        file->pdf_ = std::make_unique<Pdf>();
        file->pdf_->document.reset(poppler::document::load_from_file(path));
        if (!file->pdf_->document || file->pdf_->document->is_locked()) {
            error = "is a PDF file that cannot be read";
            return nullptr;
        }
        file->pages_ = std::min(kMostPages, file->pdf_->document->pages());
    } else if (magic.starts_with("II*") || magic.starts_with(std::string("MM\0*", 4))) {
        file.reset(new ScanFile(path, Kind::Tiff));
        file->pages_ =
            static_cast<int>(std::min<size_t>(kMostPages, cv::imcount(path, cv::IMREAD_UNCHANGED)));
    } else if (magic.starts_with("\x89PNG") || magic.starts_with("\xFF\xD8\xFF")) {
        file.reset(new ScanFile(path, Kind::Image));
        file->pages_ = 1;
    } else {
        error = "is not a PNG, JPEG, TIFF or PDF file";
        return nullptr;
    }
    if (file->pages_ < 1) {
        error = "holds no page";
        return nullptr;
    }
    return file;
}

cv::Mat ScanFile::page(int index) const {
    if (index < 0 || index >= pages_)
        return {};
    try {
        if (kind_ == Kind::Image) {
            cv::Mat image = cv::imread(path_, cv::IMREAD_GRAYSCALE);
            return tooLarge(image) ? cv::Mat() : image;
        }
        if (kind_ == Kind::Tiff) {
            std::vector<cv::Mat> pages;
            if (!cv::imreadmulti(path_, pages, index, 1, cv::IMREAD_UNCHANGED) || pages.empty() ||
                tooLarge(pages[0]))
                return {};
            return toGrey(pages[0]);
        }
        std::unique_ptr<poppler::page> page(pdf_->document->create_page(index));
        if (!page)
            return {};
        const poppler::rectf box = page->page_rect();
        const double inches = std::max(0.0, box.width() / 72) * std::max(0.0, box.height() / 72);
        if (!(inches > 0))
            return {};
        const double dpi = std::min(kScanRenderDpi, std::sqrt(kMostPixels / inches));
        poppler::page_renderer renderer;
        renderer.set_image_format(poppler::image::format_gray8);
        renderer.set_render_hint(poppler::page_renderer::antialiasing, true);
        poppler::image image = renderer.render_page(page.get(), dpi, dpi);
        if (!image.is_valid() || image.format() != poppler::image::format_gray8)
            return {};
        return cv::Mat(image.height(), image.width(), CV_8UC1, image.data(),
                       static_cast<size_t>(image.bytes_per_row()))
            .clone();
    } catch (const cv::Exception&) {
        return {};
    }
}

}  // namespace scoralis
