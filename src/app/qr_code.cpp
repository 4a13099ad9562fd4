/*
 * Encodes text with libqrencode into a square matrix of dark and light modules, and paints that
 * matrix centred in a widget. The matrix is computed when the text is set and kept, so painting
 * only scales it to the current size. An empty matrix stands for no code and draws nothing.
 */
#include "app/qr_code.h"

#include <qrencode.h>

#include <QPainter>
#include <algorithm>
#include <memory>

namespace scoralis {

std::vector<std::vector<bool>> qrModules(const std::string& text) {
    if (text.empty())
        return {};
    // Version 0 lets the library take the smallest symbol that fits; null means it failed.
    std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeString8bit(text.c_str(), 0, QR_ECLEVEL_M), &QRcode_free);
    if (!code)
        return {};
    const int width = code->width;
    std::vector<std::vector<bool>> modules(static_cast<size_t>(width),
                                           std::vector<bool>(static_cast<size_t>(width)));
    // Only the low bit of each byte tells dark from light.
    for (int y = 0; y < width; ++y)
        for (int x = 0; x < width; ++x)
            modules[static_cast<size_t>(y)][static_cast<size_t>(x)] =
                (code->data[y * width + x] & 1) != 0;
    return modules;
}

QrCodeWidget::QrCodeWidget(QWidget* parent) : QWidget(parent) {
    setMinimumSize(150, 150);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void QrCodeWidget::setText(const std::string& text) {
    text_ = text;
    modules_ = qrModules(text);
    update();
}

void QrCodeWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (modules_.empty())
        return;
    constexpr int kQuietZone = 4;
    const int count = static_cast<int>(modules_.size()) + 2 * kQuietZone;
    // Whole pixels per module, or a reader sees uneven bars.
    const int module = std::max(1, std::min(width(), height()) / count);
    // For 21 modules in 150 by 150 pixels: count 29, module 5, side 145, origin 2.
    const int side = module * count;
    const QPoint origin((width() - side) / 2, (height() - side) / 2);
    // White covers the quiet zone too, so only dark modules need drawing.
    painter.fillRect(QRect(origin, QSize(side, side)), Qt::white);
    for (size_t y = 0; y < modules_.size(); ++y)
        for (size_t x = 0; x < modules_[y].size(); ++x)
            if (modules_[y][x])
                painter.fillRect(origin.x() + (static_cast<int>(x) + kQuietZone) * module,
                                 origin.y() + (static_cast<int>(y) + kQuietZone) * module, module,
                                 module, Qt::black);
}

}  // namespace scoralis
