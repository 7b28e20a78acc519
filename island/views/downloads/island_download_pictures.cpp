#include "island/views/downloads/island_download_pictures.h"

#include "core/scheduling/scheduler.h"
#include "tools/downloads/downloads_service.h"

namespace korvane {
namespace {

constexpr double kPicturePoints = 64;
// Sharp on a display of twice the density; a smaller one scales it down.
constexpr double kPictureScale = 2;

}  // namespace

IslandDownloadPictures::IslandDownloadPictures(DownloadsService& downloads, Scheduler& main,
                                               std::function<void()> arrived)
    : downloads_(downloads),
      main_(main),
      arrived_(std::move(arrived)),
      self_(std::make_shared<IslandDownloadPictures*>(this)) {}

IslandDownloadPictures::~IslandDownloadPictures() {
    *self_ = nullptr;
}

void IslandDownloadPictures::beginPass() {
    used_.clear();
}

void IslandDownloadPictures::endPass() {
    decoded_.swap(used_);
    used_.clear();
}

QImage IslandDownloadPictures::decodedOf(const DownloadPicturePointer& picture) const {
    const auto found = decoded_.find(picture);
    return found != decoded_.end()
               ? found->second
               : QImage::fromData(reinterpret_cast<const uchar*>(picture->png.data()),
                                  static_cast<int>(picture->png.size()), "PNG");
}

QImage IslandDownloadPictures::shownPicture(const DownloadItem& item) const {
    if (!item.isFinished() || item.isFolder)
        return {};
    const auto kept = downloads_.cachedThumbnail(item);
    return kept && *kept ? decodedOf(*kept) : QImage();
}

QImage IslandDownloadPictures::pictureFor(const DownloadItem& item) {
    if (!item.isFinished() || item.isFolder)
        return {};
    if (const auto kept = downloads_.cachedThumbnail(item)) {
        const DownloadPicturePointer& picture = *kept;
        if (!picture)
            return {};
        QImage image = decodedOf(picture);
        used_[picture] = image;
        return image;
    }
    if (asked_.insert(DownloadThumbnails::keyOf(item)).second)
        downloads_.thumbnail(
            item, kPicturePoints, kPictureScale,
            [&main = main_, weak = std::weak_ptr(self_)](const DownloadPicturePointer& picture) {
                if (!picture)
                    return;
                // Told later: the answer may come while the cells are made.
                main.post([weak] {
                    if (const auto self = weak.lock(); self && *self)
                        (*self)->arrived_();
                });
            });
    return {};
}

}  // namespace korvane
