#pragma once

// PictureWallpaperService: the wallpapers of a picture: no pictures of its own until the picture
// sets them, each drawn from its name as a sky-to-ground gradient in a colour of the name's own,
// made at once at any size; using, shuffling and undoing succeed and change nothing.

#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tools/wallpaper/wallpaper_service.h"

namespace korvane::app {

class PictureWallpaperService final : public WallpaperService {
public:
    std::optional<WallpaperItem> addPictures(const std::vector<std::string>&) override {
        return std::nullopt;
    }
    std::optional<WallpaperCollection> addFolders(const std::vector<std::string>&) override {
        return std::nullopt;
    }
    void load(std::function<void()> done) override {
        if (done)
            done();
    }
    void thumbnail(const std::string& url, const std::optional<std::string>&, int size,
                   std::function<void(WallpaperThumbnail)> done) override {
        done(cachedThumbnail(url, size));
    }
    WallpaperThumbnail cachedThumbnail(const std::string& url, int size) override {
        const auto hue = static_cast<int>(std::hash<std::string>{}(url) % 360);
        QImage image(size, size * 9 / 16, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        QLinearGradient sky(0, 0, 0, image.height());
        sky.setColorAt(0, QColor::fromHsv(hue, 120, 240));
        sky.setColorAt(0.6, QColor::fromHsv((hue + 40) % 360, 170, 170));
        sky.setColorAt(1, QColor::fromHsv((hue + 80) % 360, 200, 90));
        painter.fillRect(image.rect(), sky);
        painter.setBrush(QColor::fromHsv((hue + 180) % 360, 90, 250));
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(QPointF(image.width() * 0.7, image.height() * 0.35),
                            image.height() * 0.12, image.height() * 0.12);
        painter.end();
        return std::make_shared<const platform::PremultipliedPixels>(platform::PremultipliedPixels{
            {image.width(), image.height()},
            static_cast<int>(image.bytesPerLine()),
            std::string(reinterpret_cast<const char*>(image.constBits()),
                        static_cast<std::size_t>(image.sizeInBytes()))});
    }
    Subscription watch() override { return {}; }
    bool use(const WallpaperItem&, WallpaperTarget, bool) override { return true; }
    void undo() override {}
    void setPlacement(WallpaperPlacement, WallpaperTarget) override {}
    bool shuffle(const WallpaperCollection&, WallpaperTarget) override { return true; }
    void setSuspended(bool) override {}
    std::optional<WallTime> lastShuffle() const override { return std::nullopt; }
};

}  // namespace korvane::app
