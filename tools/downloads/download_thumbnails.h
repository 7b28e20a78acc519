#pragma once

// DownloadThumbnails: the pictures of listed downloads, for the page and the widget: a finished
// file's thumbnail (the desktop's thumbnail cache, or a picture file scaled down), looked up once
// off the main thread and kept under the item's key (its path, whether it has finished and its
// size, so a file gets its picture once it has finished); an item still downloading and a folder
// get no picture and nothing is kept for them (the views draw the icon of their type). A file
// without a thumbnail is kept as having none, as a thumbnail would be, so it is not asked again.
// At most 300 entries; the oldest used leaves first.
//
// Main thread; the look-ups run on `work` and answer on `main`, never after this has gone.

#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "tools/downloads/download_item.h"

namespace korvane {

class Executor;
class Scheduler;
namespace platform {
class FileThumbnails;
}

// A download's picture, a PNG; none (the null pointer) draws the icon of its type.
struct DownloadPicture {
    std::string png;
};
using DownloadPicturePointer = std::shared_ptr<const DownloadPicture>;

class DownloadThumbnails {
public:
    static constexpr std::size_t kMostPictures = 300;

    DownloadThumbnails(const platform::FileThumbnails& source, Scheduler& main, Executor& work);
    ~DownloadThumbnails();
    DownloadThumbnails(const DownloadThumbnails&) = delete;
    DownloadThumbnails& operator=(const DownloadThumbnails&) = delete;

    // "<path>|<finished>|<size or -1>": requested size and scale are not part of it.
    static std::string keyOf(const DownloadItem& item);

    // What is kept for the item, without asking; none when nothing is kept.
    std::optional<DownloadPicturePointer> cached(const DownloadItem& item);
    // The item's picture at `points` × `scale` pixels: at once when kept or when the item gets
    // none, else once looked up.
    void picture(const DownloadItem& item, double points, double scale,
                 std::function<void(DownloadPicturePointer)> done);

    std::size_t countForTest() const { return byKey_.size(); }

private:
    void keep(const std::string& key, DownloadPicturePointer picture);

    const platform::FileThumbnails& source_;
    Scheduler& main_;
    Executor& work_;
    // Most recently used first.
    std::list<std::pair<std::string, DownloadPicturePointer>> order_;
    std::unordered_map<std::string, decltype(order_)::iterator> byKey_;
    std::shared_ptr<DownloadThumbnails*> self_;
};

}  // namespace korvane
