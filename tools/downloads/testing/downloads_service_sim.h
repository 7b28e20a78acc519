#pragma once

// DownloadsServiceSim: a DownloadsService for tests that records every call and answers what the
// test sets (`copyFileAnswer`, `moveToTrashAnswer`), at once, on the calling thread. Its
// published values are the test's to set.

#include <map>
#include <string>
#include <vector>

#include "platform/sim/files/file_types_sim.h"
#include "tools/downloads/downloads_service.h"

namespace korvane::testing {

class DownloadsServiceSim final : public DownloadsService {
public:
    void start() override { ++starts; }
    void pageShown(bool shown) override {
        pageShowing = shown;
        if (shown)
            hasNew.set(false);
    }
    bool copyFile(const DownloadItem& item) override {
        copied.push_back(item);
        return copyFileAnswer;
    }
    void moveToTrash(const DownloadItem& item, std::function<void(bool)> done) override {
        trashed.push_back(item);
        done(moveToTrashAnswer);
    }
    void revealInFinder(const DownloadItem& item) override { revealed.push_back(item); }
    // Answers with the picture put under the item's id in `pictures` and keeps it, else none.
    void thumbnail(const DownloadItem& item, double, double,
                   std::function<void(DownloadPicturePointer)> done) override {
        ++thumbnailRequests;
        const auto found = pictures.find(item.id);
        DownloadPicturePointer picture = found == pictures.end() ? nullptr : found->second;
        kept[item.id] = picture;
        done(picture);
    }
    std::optional<DownloadPicturePointer> cachedThumbnail(const DownloadItem& item) override {
        const auto found = kept.find(item.id);
        if (found == kept.end())
            return std::nullopt;
        return found->second;
    }
    const platform::FileTypes& fileTypes() const override { return types; }

    int starts = 0;
    bool pageShowing = false;
    std::vector<DownloadItem> copied;
    std::vector<DownloadItem> trashed;
    std::vector<DownloadItem> revealed;
    bool copyFileAnswer = true;
    bool moveToTrashAnswer = true;
    std::map<std::string, DownloadPicturePointer> pictures;
    std::map<std::string, DownloadPicturePointer> kept;
    int thumbnailRequests = 0;
    platform::FileTypesSim types;
};

}  // namespace korvane::testing
