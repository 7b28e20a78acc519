#pragma once

// UnavailableWallpaperService: the program's wallpaper service until it reaches the desktop's
// background: it adds nothing, has no items and sets no picture. It records nothing. Main thread.

#include <optional>
#include <string>
#include <vector>

#include "tools/wallpaper/wallpaper_service.h"

namespace korvane {

class UnavailableWallpaperService final : public WallpaperService {
public:
    std::optional<WallpaperCollection> addFolders(const std::vector<std::string>&) override {
        return std::nullopt;
    }
    std::optional<WallpaperItem> addPictures(const std::vector<std::string>&) override {
        return std::nullopt;
    }
    std::vector<WallpaperItem> items(const WallpaperCollection&) override { return {}; }
    void setPlacement(WallpaperPlacement, WallpaperTarget) override {}
    bool shuffle(const WallpaperCollection&, WallpaperTarget) override { return false; }
    void undo() override {}
    bool use(const WallpaperItem&, WallpaperTarget, bool) override { return false; }
};

}  // namespace korvane
