#pragma once

// WallpaperServiceSim: a WallpaperService for tests that records every call and answers what the
// test sets: the new folder collection and picture, whether use and shuffle succeed, and a tile
// for every picture. The collections' items come from the published lists the test fills
// (`pictures`, `added`, `folders`, ...).

#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "tools/wallpaper/wallpaper_service.h"

namespace korvane::testing {

class WallpaperServiceSim final : public WallpaperService {
public:
    std::optional<WallpaperItem> addPictures(const std::vector<std::string>& urls) override {
        picturesAdded.push_back(urls);
        return newPicture;
    }
    std::optional<WallpaperCollection> addFolders(const std::vector<std::string>& urls) override {
        foldersAdded.push_back(urls);
        return newFolder;
    }
    void load(std::function<void()> done) override {
        ++loads;
        if (done)
            done();
    }
    void thumbnail(const std::string& url, const std::optional<std::string>&, int size,
                   std::function<void(WallpaperThumbnail)> done) override {
        thumbnailsAsked.emplace_back(url, size);
        done(tile);
    }
    WallpaperThumbnail cachedThumbnail(const std::string&, int) override { return tile; }
    Subscription watch() override {
        ++watchers;
        return Subscription([this] { --watchers; });
    }
    bool use(const WallpaperItem& item, WallpaperTarget target, bool record) override {
        used.emplace_back(item, target, record);
        return useAnswer;
    }
    void undo() override { ++undos; }
    void setPlacement(WallpaperPlacement placement, WallpaperTarget target) override {
        placements.emplace_back(placement, target);
    }
    bool shuffle(const WallpaperCollection& collection, WallpaperTarget target) override {
        shuffled.emplace_back(collection, target);
        return shuffleAnswer;
    }
    void setSuspended(bool suspended) override { suspensions.push_back(suspended); }
    std::optional<WallTime> lastShuffle() const override { return lastShuffleTime; }

    std::vector<std::vector<std::string>> foldersAdded;
    std::vector<std::vector<std::string>> picturesAdded;
    std::vector<std::pair<WallpaperPlacement, WallpaperTarget>> placements;
    std::vector<std::pair<WallpaperCollection, WallpaperTarget>> shuffled;
    std::vector<std::tuple<WallpaperItem, WallpaperTarget, bool>> used;
    std::vector<std::pair<std::string, int>> thumbnailsAsked;
    std::vector<bool> suspensions;
    int undos = 0;
    int loads = 0;
    int watchers = 0;

    std::optional<WallpaperCollection> newFolder;
    std::optional<WallpaperItem> newPicture;
    bool shuffleAnswer = true;
    bool useAnswer = true;
    WallpaperThumbnail tile = std::make_shared<const platform::PremultipliedPixels>(
        platform::PremultipliedPixels{{1, 1}, 4, std::string(4, '\xff')});
    std::optional<WallTime> lastShuffleTime;
};

}  // namespace korvane::testing
