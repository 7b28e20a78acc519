#pragma once

// IslandDownloadRequests: what the Downloads page asks of a download: open (with `leaveIslandAsIs`
// the island neither folds nor changes), reveal, copy, copy its link, trash it, open a folder, and
// say that a file still on its way cannot be dragged. IslandDownloadActions carries them out; the
// views reach it through IslandActions::downloads(). Main thread only.

#include <string>

#include "tools/downloads/download_item.h"

namespace korvane {

class IslandDownloadRequests {
public:
    virtual ~IslandDownloadRequests() = default;

    virtual void open(const DownloadItem& item, bool leaveIslandAsIs) = 0;
    virtual void reveal(const DownloadItem& item) = 0;
    virtual void copy(const DownloadItem& item) = 0;
    virtual void copyLink(const DownloadItem& item) = 0;
    virtual void trash(const DownloadItem& item) = 0;
    // Opens a folder in the file manager (the Downloads and Wallpaper pages' folder links).
    virtual void openFolder(const std::string& folderUrl) = 0;
    virtual void dragUnavailable() = 0;
};

}  // namespace korvane
