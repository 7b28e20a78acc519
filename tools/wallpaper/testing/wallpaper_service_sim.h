#pragma once

// WallpaperServiceSim: a WallpaperService for tests that records every call and answers what the
// test sets: the new folder collection and picture, the items of each collection (by identifier),
// and whether use and shuffle succeed.

#include <map>
#include <tuple>
#include <utility>
#include <vector>

#include "tools/wallpaper/wallpaper_service.h"

namespace korvane::testing {

class WallpaperServiceSim final : public WallpaperService {
public:
    std::optional<WallpaperCollection> addFolders(const std::vector<std::string>& urls) override {
        foldersAdded.push_back(urls);
        return newFolder;
    }
    std::optional<WallpaperItem> addPictures(const std::vector<std::string>& urls) override {
        picturesAdded.push_back(urls);
        return newPicture;
    }
    std::vector<WallpaperItem> items(const WallpaperCollection& collection) override {
        const auto found = collectionItems.find(collection.identifier());
        return found == collectionItems.end() ? std::vector<WallpaperItem>{} : found->second;
    }
    void setPlacement(WallpaperPlacement placement, WallpaperTarget target) override {
        placements.emplace_back(placement, target);
    }
    bool shuffle(const WallpaperCollection& collection, WallpaperTarget target) override {
        shuffled.emplace_back(collection, target);
        return shuffleAnswer;
    }
    void undo() override { ++undos; }
    bool use(const WallpaperItem& item, WallpaperTarget target, bool recordsUndo) override {
        used.emplace_back(item, target, recordsUndo);
        return useAnswer;
    }

    std::vector<std::vector<std::string>> foldersAdded;
    std::vector<std::vector<std::string>> picturesAdded;
    std::vector<std::pair<WallpaperPlacement, WallpaperTarget>> placements;
    std::vector<std::pair<WallpaperCollection, WallpaperTarget>> shuffled;
    std::vector<std::tuple<WallpaperItem, WallpaperTarget, bool>> used;
    int undos = 0;

    std::optional<WallpaperCollection> newFolder;
    std::optional<WallpaperItem> newPicture;
    std::map<std::string, std::vector<WallpaperItem>> collectionItems;
    bool shuffleAnswer = true;
    bool useAnswer = true;
};

}  // namespace korvane::testing
