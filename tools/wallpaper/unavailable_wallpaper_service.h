#pragma once

// UnavailableWallpaperService: a wallpaper service for a program that does not reach the
// desktop's background: it lists nothing, adds nothing, decodes no tile and sets no picture. It
// records nothing. Main thread.

#include <optional>
#include <string>
#include <vector>

#include "tools/wallpaper/wallpaper_service.h"

namespace korvane {

class UnavailableWallpaperService final : public WallpaperService {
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
    void thumbnail(const std::string&, const std::optional<std::string>&, int,
                   std::function<void(WallpaperThumbnail)> done) override {
        done(nullptr);
    }
    WallpaperThumbnail cachedThumbnail(const std::string&, int) override { return nullptr; }
    Subscription watch() override { return {}; }
    bool use(const WallpaperItem&, WallpaperTarget, bool) override { return false; }
    void undo() override {}
    void setPlacement(WallpaperPlacement, WallpaperTarget) override {}
    bool shuffle(const WallpaperCollection&, WallpaperTarget) override { return false; }
    void setSuspended(bool) override {}
    std::optional<WallTime> lastShuffle() const override { return std::nullopt; }
};

}  // namespace korvane
