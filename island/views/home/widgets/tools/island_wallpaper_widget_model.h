#pragma once

// IslandWallpaperWidgetModel: the Wallpaper widget on Home over the wallpaper service: the first
// display's picture (as the service makes it at 160 pixels) and its name as the caption, and a
// Shuffle button that puts a new picture of the chosen collection on every display. The chosen
// collection is resolved as the Wallpaper page resolves it: one that is not offered (a removed
// folder, no added pictures, a stored text that names none) shuffles the system's pictures, so
// that Shuffle always has a collection to pick from. While the widget is on screen the service
// watches the displays. Main thread; the service, the settings and the actions outlive it.

#include <QString>
#include <memory>
#include <vector>

#include "core/observable.h"
#include "island/views/home/widgets/island_widget_face_model.h"
#include "island/wallpaper/island_wallpaper_actions.h"
#include "tools/wallpaper/catalogue/wallpaper_collection.h"

namespace korvane {

class IslandWallpaperPictures;
class WallpaperService;
struct ToolSettings;

class IslandWallpaperWidgetModel : public IslandWidgetFaceModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the Home page's model")
    Q_PROPERTY(korvane::IslandWallpaperPictures* pictures READ pictures CONSTANT)
    Q_MOC_INCLUDE("island/views/wallpaper/island_wallpaper_pictures.h")
    // The first display's picture; empty without one.
    Q_PROPERTY(QString pictureUrl READ pictureUrl NOTIFY faceChanged)
    Q_PROPERTY(bool showsWallpaper READ showsWallpaper CONSTANT)

public:
    IslandWallpaperWidgetModel(WallpaperService& service, ToolSettings& settings,
                               IslandWallpaperActions actions, QObject* parent = nullptr);
    ~IslandWallpaperWidgetModel() override;

    IslandWallpaperPictures* pictures() const { return pictures_.get(); }
    QString pictureUrl() const { return pictureUrl_; }
    bool showsWallpaper() const { return true; }
    // What Shuffle picks from.
    WallpaperCollection collection() const;

    void pressButton() override;
    // The widget came on screen or left it: the service watches the displays while it shows.
    Q_INVOKABLE void setShown(bool shown);

private:
    void redraw();

    WallpaperService& service_;
    ToolSettings& settings_;
    IslandWallpaperActions actions_;
    std::unique_ptr<IslandWallpaperPictures> pictures_;
    QString pictureUrl_;
    std::vector<Subscription> watches_;
    Subscription watching_;
};

}  // namespace korvane
