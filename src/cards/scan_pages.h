#pragma once
// The pages of a scan file as grey images: PNG, JPEG, TIFF (each page of a multi-page file) and
// PDF (each page rendered). The kind is told by the file's first bytes, not by its name.

#include <memory>
#include <opencv2/core.hpp>
#include <string>

namespace scoralis {

// The resolution a PDF page is rendered at for reading.
inline constexpr double kScanRenderDpi = 200;

class ScanFile {
  public:
    ~ScanFile();
    ScanFile(const ScanFile&) = delete;
    ScanFile& operator=(const ScanFile&) = delete;

    // Opens the file; on failure `error` says why ("is not a PNG, JPEG, TIFF or PDF file").
    static std::unique_ptr<ScanFile> open(const std::string& path, std::string& error);

    int pageCount() const { return pages_; }
    // Page `index` (from 0) in 8-bit grey; empty when it cannot be decoded.
    cv::Mat page(int index) const;

  private:
    enum class Kind { Image, Tiff, Pdf };
    struct Pdf;
    ScanFile(std::string path, Kind kind);

    std::string path_;
    Kind kind_;
    int pages_ = 0;
    std::unique_ptr<Pdf> pdf_;
};

}  // namespace scoralis
