#include "ui/pictures/blurred_picture_item.h"

#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

#include "ui/pictures/box_blur.h"
#include "ui/pictures/picture_crop.h"

namespace korvane {
namespace {

// The blur's standard deviation, in pixels of the picture it is worked on, past which a smaller
// picture serves as well.
constexpr double kWorkingSigma = 4;

}  // namespace

QImage blurredPicture(const QImage& picture, QSizeF size, double radius) {
    if (picture.isNull() || size.isEmpty())
        return {};
    const double sigma = std::max(0.0, radius / 2);
    const double scale = sigma > kWorkingSigma ? kWorkingSigma / sigma : 1;
    const int columns = std::max(1, static_cast<int>(std::lround(size.width() * scale)));
    const int rows = std::max(1, static_cast<int>(std::lround(size.height() * scale)));
    QImage work(columns, rows, QImage::Format_ARGB32_Premultiplied);
    work.fill(Qt::transparent);
    {
        // Cut out first: a scaled draw from a part of the picture reads pixels beside it.
        const QImage part = picture.copy(croppedToFit(picture.size(), size).toRect());
        QPainter painter(&work);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRectF(0, 0, columns, rows), part);
    }
    if (sigma <= 0)
        return work;
    // Each of the premultiplied channels blurred on its own.
    const auto count = static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows);
    std::array<std::vector<float>, 4> channels;
    for (auto& channel : channels)
        channel.resize(count);
    for (int y = 0; y < rows; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(work.constScanLine(y));
        const std::size_t row = static_cast<std::size_t>(y) * static_cast<std::size_t>(columns);
        for (int x = 0; x < columns; ++x) {
            const QRgb pixel = line[x];
            channels[0][row + x] = static_cast<float>(qRed(pixel));
            channels[1][row + x] = static_cast<float>(qGreen(pixel));
            channels[2][row + x] = static_cast<float>(qBlue(pixel));
            channels[3][row + x] = static_cast<float>(qAlpha(pixel));
        }
    }
    for (auto& channel : channels)
        boxBlur(channel, columns, rows, sigma * scale, BlurEdges::repeated);
    const auto level = [](float value) {
        return static_cast<int>(std::lround(std::clamp(value, 0.0f, 255.0f)));
    };
    for (int y = 0; y < rows; ++y) {
        auto* line = reinterpret_cast<QRgb*>(work.scanLine(y));
        const std::size_t row = static_cast<std::size_t>(y) * static_cast<std::size_t>(columns);
        for (int x = 0; x < columns; ++x) {
            const int alpha = level(channels[3][row + x]);
            line[x] = qRgba(std::min(alpha, level(channels[0][row + x])),
                            std::min(alpha, level(channels[1][row + x])),
                            std::min(alpha, level(channels[2][row + x])), alpha);
        }
    }
    return work;
}

BlurredPictureItem::BlurredPictureItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
    Picture::registerConversion();
}

void BlurredPictureItem::setImage(const Picture& image) {
    if (image == image_)
        return;
    image_ = image;
    Q_EMIT imageChanged();
    update();
}

void BlurredPictureItem::setRadius(double radius) {
    if (radius == radius_)
        return;
    radius_ = radius;
    Q_EMIT radiusChanged();
    update();
}

void BlurredPictureItem::paint(QPainter* painter) {
    const QImage& picture = image_.image();
    if (picture.isNull() || width() <= 0 || height() <= 0)
        return;
    const QSizeF size(std::round(width()), std::round(height()));
    if (picture.cacheKey() != blurredKey_ || size != blurredSize_ || radius_ != blurredRadius_) {
        blurred_ = blurredPicture(picture, size, radius_);
        blurredKey_ = picture.cacheKey();
        blurredSize_ = size;
        blurredRadius_ = radius_;
    }
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(QRectF(0, 0, width(), height()), blurred_);
}

}  // namespace korvane
