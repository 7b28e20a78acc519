#include "island/views/wallpaper/island_wallpaper_tiles_model.h"

#include <utility>

namespace korvane {
IslandWallpaperTilesModel::IslandWallpaperTilesModel(QObject* parent)
    : QAbstractListModel(parent) {}

int IslandWallpaperTilesModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(items_.size());
}

const WallpaperItem* IslandWallpaperTilesModel::item(int row) const {
    if (row < 0 || row >= static_cast<int>(items_.size()))
        return nullptr;
    return &items_[static_cast<std::size_t>(row)];
}

bool IslandWallpaperTilesModel::isCurrent(int row) const {
    return item(row) && current_[static_cast<std::size_t>(row)];
}

QVariant IslandWallpaperTilesModel::data(const QModelIndex& index, int role) const {
    const WallpaperItem* shown = item(index.row());
    if (!shown)
        return {};
    switch (role) {
        case UrlRole:
            return QString::fromStdString(shown->url);
        case ThumbnailRole:
            return QString::fromStdString(shown->thumbnail.value_or(""));
        case NameRole:
            return QString::fromStdString(shown->name);
        case CurrentRole:
            return isCurrent(index.row());
        case HoveredRole:
            return hoveredPath_ && *hoveredPath_ == shown->id();
        default:
            return {};
    }
}

QHash<int, QByteArray> IslandWallpaperTilesModel::roleNames() const {
    return {{UrlRole, "url"},
            {ThumbnailRole, "thumbnail"},
            {NameRole, "name"},
            {CurrentRole, "current"},
            {HoveredRole, "underPointer"}};
}

void IslandWallpaperTilesModel::show(std::vector<WallpaperItem> items,
                                     const IslandWallpaperCurrentPictures& current) {
    std::vector<bool> marks(items.size(), false);
    if (!current.empty()) {
        for (std::size_t i = 0; i < items.size(); ++i)
            marks[i] = current.contains(items[i]);
    }
    if (items != items_) {
        beginResetModel();
        items_ = std::move(items);
        current_ = std::move(marks);
        endResetModel();
        return;
    }
    for (std::size_t i = 0; i < marks.size(); ++i) {
        if (marks[i] == current_[i])
            continue;
        current_[i] = marks[i];
        const QModelIndex changed = index(static_cast<int>(i));
        emit dataChanged(changed, changed, {CurrentRole});
    }
}

void IslandWallpaperTilesModel::setHovered(const std::optional<WallpaperItem>& hovered) {
    std::optional<std::string> path;
    if (hovered)
        path = hovered->id();
    if (path == hoveredPath_)
        return;
    const auto before = hoveredPath_;
    hoveredPath_ = path;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const std::string itemPath = items_[i].id();
        if ((before && itemPath == *before) || (path && itemPath == *path)) {
            const QModelIndex changed = index(static_cast<int>(i));
            emit dataChanged(changed, changed, {HoveredRole});
        }
    }
}

}  // namespace korvane
