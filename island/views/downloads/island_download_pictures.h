#pragma once

// IslandDownloadPictures: the pictures the Downloads page draws for its cells: a finished file's
// thumbnail from the downloads service, decoded once and kept while its cell shows; asked for
// once per file (at 64 points, twice as many pixels) and, when one comes, the page is told to
// redraw. Items still downloading and folders have none (their cells show their type's symbol).
// Main thread; the service and the scheduler outlive it.

#include <QImage>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "tools/downloads/download_thumbnails.h"

namespace korvane {

class DownloadsService;
class Scheduler;

class IslandDownloadPictures {
public:
    // `arrived` runs on the main queue after a picture came in.
    IslandDownloadPictures(DownloadsService& downloads, Scheduler& main,
                           std::function<void()> arrived);
    ~IslandDownloadPictures();

    // Call before the cells are made: pictures not asked for until `endPass` are let go.
    void beginPass();
    void endPass();
    // The item's picture; a null image for none (yet).
    QImage pictureFor(const DownloadItem& item);
    // The picture its cell shows now, asking for none; a null image for none.
    QImage shownPicture(const DownloadItem& item) const;

private:
    // The picture decoded, from what this pass or the last one decoded where it can.
    QImage decodedOf(const DownloadPicturePointer& picture) const;

    DownloadsService& downloads_;
    Scheduler& main_;
    std::function<void()> arrived_;
    std::map<DownloadPicturePointer, QImage> decoded_;
    std::map<DownloadPicturePointer, QImage> used_;
    std::set<std::string> asked_;
    std::shared_ptr<IslandDownloadPictures*> self_;
};

}  // namespace korvane
