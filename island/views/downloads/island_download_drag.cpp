#include "island/views/downloads/island_download_drag.h"

#include <filesystem>
#include <system_error>

#include "platform/input/pasteboard.h"

namespace korvane {
namespace {

// The box, in points, a dragged download's picture is fitted to.
constexpr double kDragBox = 56;

}  // namespace

IslandDragOffer islandDownloadDragOffer(const DownloadItem* item, const QImage& shown,
                                        QPointF at) {
    if (!item || !item->isFinished())
        return IslandDragOffer::unavailable();
    const auto path = platform::pathFromFileUrl(item->url);
    std::error_code error;
    if (!path || !std::filesystem::exists(*path, error))
        return IslandDragOffer::unavailable();
    const QUrl file = QUrl::fromLocalFile(QString::fromStdString(path->string()));
    return IslandDragOffer::fileOffer([file] { return std::optional(file); }, shown, at,
                                      QSizeF(kDragBox, kDragBox));
}

}  // namespace korvane
