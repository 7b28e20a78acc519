#pragma once

// UnavailableDownloadsService: the program's downloads service until it follows the download
// folders: it shows no download, and every item operation fails. It records nothing. Main thread.

#include <functional>

#include "tools/downloads/downloads_service.h"

namespace korvane {

class UnavailableDownloadsService final : public DownloadsService {
public:
    void start() override {}
    void pageShown(bool) override {}
    bool copyFile(const DownloadItem&) override { return false; }
    void moveToTrash(const DownloadItem&, std::function<void(bool)> done) override { done(false); }
    void revealInFinder(const DownloadItem&) override {}
};

}  // namespace korvane
