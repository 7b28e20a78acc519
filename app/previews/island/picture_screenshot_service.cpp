#include "app/previews/island/picture_screenshot_service.h"

#include <QBuffer>
#include <QPainter>

namespace korvane::app {
namespace {

// A 1920 x 1080 desktop: a dark blue ground with a lighter window and a title bar on it.
QImage screenshotDesktop() {
    QImage image(1920, 1080, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient ground(0, 0, 0, 1080);
    ground.setColorAt(0, QColor(0x2a, 0x3f, 0x78));
    ground.setColorAt(1, QColor(0x6a, 0x4a, 0x9a));
    painter.fillRect(image.rect(), ground);
    painter.fillRect(QRect(360, 200, 1200, 700), QColor(0xec, 0xec, 0xee));
    painter.fillRect(QRect(360, 200, 1200, 56), QColor(0xd0, 0xd0, 0xd6));
    painter.fillRect(QRect(420, 320, 640, 24), QColor(0x9a, 0x9a, 0xa4));
    painter.fillRect(QRect(420, 370, 900, 24), QColor(0xb8, 0xb8, 0xc0));
    return image;
}

platform::EncodedPicture encodedScreenshot(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return {{image.width(), image.height()}, bytes.toStdString()};
}

}  // namespace

PictureScreenshotService::PictureScreenshotService()
    : desktop_(screenshotDesktop()),
      thumbnail_(encodedScreenshot(
          desktop_.scaled(640, 360, Qt::KeepAspectRatio, Qt::SmoothTransformation))) {}

std::optional<platform::EncodedPicture> PictureScreenshotService::cachedCard(
    const ScreenshotCardKey& key) const {
    const auto found = cards_.find(key);
    if (found == cards_.end())
        return std::nullopt;
    return found->second;
}

void PictureScreenshotService::card(
    const ScreenshotCardKey& key,
    std::function<void(std::optional<platform::EncodedPicture>)> done) {
    const QImage scaled = desktop_.scaled(static_cast<int>(key.width), static_cast<int>(key.height),
                                          Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    done(cards_.emplace(key, encodedScreenshot(scaled)).first->second);
}

}  // namespace korvane::app
