#pragma once

// PictureScreenshotService: the screenshot service of a picture. Its published values are set once
// by the preview, its pictures are drawn from one made-up desktop at the size asked, and it acts on
// nothing.

#include <QImage>
#include <optional>
#include <unordered_map>

#include "capture/screenshots/screenshot_service.h"

namespace korvane::app {

class PictureScreenshotService final : public ScreenshotService {
public:
    PictureScreenshotService();

    ScreenshotShelf storedShelf() override { return shelf.get(); }
    void take(ScreenshotMode, std::optional<ScreenshotDelay>) override {}
    void cancel() override {}
    void copy(Uuid) override {}
    void paste(Uuid, std::function<void(bool)> done) override { done(false); }
    void save(Uuid) override {}
    void saveAs(Uuid) override {}
    void copyText(Uuid) override {}
    void showInFinder(Uuid) override {}
    void deleteScreenshot(Uuid) override {}
    void clearShelf() override {}
    void loadPicture(const ScreenshotRecord&,
                     std::function<void(std::optional<ScreenshotPicture>)> done) override {
        done(std::nullopt);
    }
    std::optional<platform::EncodedPicture> cachedThumbnail(Uuid) const override {
        return thumbnail_;
    }
    void thumbnail(Uuid,
                   std::function<void(std::optional<platform::EncodedPicture>)> done) override {
        done(thumbnail_);
    }
    std::optional<platform::EncodedPicture> cachedCard(const ScreenshotCardKey& key) const override;
    void card(const ScreenshotCardKey& key,
              std::function<void(std::optional<platform::EncodedPicture>)> done) override;
    std::optional<std::filesystem::path> fileURL(Uuid) override { return std::nullopt; }
    bool isOnPasteboard(Uuid id) const override { return copiedId && *copiedId == id; }
    std::uint32_t displayUnderPointer() override { return 0; }

    std::optional<Uuid> copiedId;

private:
    QImage desktop_;
    platform::EncodedPicture thumbnail_;
    std::unordered_map<ScreenshotCardKey, platform::EncodedPicture> cards_;
};

}  // namespace korvane::app
