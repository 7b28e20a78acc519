#pragma once

// IslandWallpaperPictures: the wallpaper service's small pictures for the Wallpaper page and the
// wallpaper home widget: the one already made at a size, at once, and a load of one that comes
// later on the main thread. Made by a page or widget view model over the shared service, which
// outlives it. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QImage>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace korvane {

class WallpaperService;

class IslandWallpaperPictures : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the wallpaper page's and widget's view models")

public:
    explicit IslandWallpaperPictures(WallpaperService& service, QObject* parent = nullptr);
    ~IslandWallpaperPictures() override;

    // The picture made at `size` pixels, or a null image.
    QImage cached(const QString& url, int size) const;
    // Makes it (from the ready-made small picture when there is one); `done` gets it, or a null
    // image, unless this object went first.
    void load(const QString& url, const std::optional<QString>& thumbnail, int size,
              std::function<void(QImage)> done);

private:
    WallpaperService& service_;
    // Held weakly by the loads still running.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace korvane
