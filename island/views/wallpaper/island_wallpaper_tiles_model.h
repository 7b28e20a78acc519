#pragma once

// IslandWallpaperTilesModel: the pictures (or colours) of the Wallpaper page's grid, one row per
// item in the collection's order, each with its name, its URLs, whether the aimed-at displays
// show it now and whether the pointer is over it. New items reset the list; new current marks or
// a new hovered item only change the rows concerned, so tiles keep their loaded pictures. The
// grid builds tiles only for the rows in view. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QAbstractListModel>
#include <optional>
#include <vector>

#include "island/wallpaper/island_wallpaper_page_inputs.h"
#include "tools/wallpaper/catalogue/wallpaper_item.h"

namespace korvane {

class IslandWallpaperTilesModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the wallpaper page's view model")

public:
    enum Role { UrlRole = Qt::UserRole + 1, ThumbnailRole, NameRole, CurrentRole, HoveredRole };

    explicit IslandWallpaperTilesModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void show(std::vector<WallpaperItem> items, const IslandWallpaperCurrentPictures& current);
    // The row under the pointer, by its picture's path; none: no row.
    void setHovered(const std::optional<WallpaperItem>& hovered);

    const std::vector<WallpaperItem>& items() const { return items_; }
    const WallpaperItem* item(int row) const;
    bool isCurrent(int row) const;

private:
    std::vector<WallpaperItem> items_;
    std::vector<bool> current_;
    std::optional<std::string> hoveredPath_;
};

}  // namespace korvane
