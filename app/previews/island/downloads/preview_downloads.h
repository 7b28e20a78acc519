#pragma once

// What the Downloads previews are drawn over: a downloads service that shows what it was given and
// watches nothing, and the files of two watched folders in each state the page shows (a large
// image still arriving, a stalled archive, finished files, a folder), one with a picture.

#include <map>
#include <string>
#include <vector>

#include "platform/sim/files/file_types_sim.h"
#include "tools/downloads/downloads_service.h"

namespace korvane::app {

class PreviewDownloads final : public DownloadsService {
public:
    void start() override {}
    void pageShown(bool) override {}
    bool copyFile(const DownloadItem&) override { return false; }
    void moveToTrash(const DownloadItem&, std::function<void(bool)> done) override { done(false); }
    void revealInFinder(const DownloadItem&) override {}
    void thumbnail(const DownloadItem&, double, double,
                   std::function<void(DownloadPicturePointer)> done) override {
        done(nullptr);
    }
    std::optional<DownloadPicturePointer> cachedThumbnail(const DownloadItem& item) override {
        const auto found = pictures.find(item.id);
        if (found == pictures.end())
            return std::nullopt;
        return found->second;
    }
    const platform::FileTypes& fileTypes() const override { return types; }

    // The pictures the preview shows, by item id.
    std::map<std::string, DownloadPicturePointer> pictures;
    platform::FileTypesSim types;
};

enum class DownloadsPreviewState {
    intro,
    looking,
    notAllowed,
    missing,
    empty,
    growing,
    stalled,
    finished,
    menu
};

inline constexpr const char* kPreviewDownloads = "/home/ana/Downloads";
inline constexpr const char* kPreviewDesktop = "/home/ana/Desktop";
// The id of the listed picture file that has a thumbnail.
std::string previewPictureFileId();

std::vector<DownloadItem> previewDownloadItems(DownloadsPreviewState state, WallTime now);
// A picture of a plan, the thumbnail of the listed picture file.
DownloadPicturePointer previewDownloadPicture();

}  // namespace korvane::app
