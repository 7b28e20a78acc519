#include "app/previews/island/wallpaper/island_wallpaper_views.h"

#include <QColor>
#include <QImage>
#include <QObject>
#include <QPainter>
#include <QUrl>
#include <functional>
#include <memory>
#include <string>

#include "app/previews/island/wallpaper/picture_wallpaper_service.h"
#include "core/logger.h"
#include "island/views/home/widgets/tools/island_wallpaper_widget_model.h"
#include "island/views/island_actions_object.h"
#include "island/views/wallpaper/island_wallpaper_page_model.h"
#include "platform/files/defaults_store.h"
#include "platform/platform_ports.h"
#include "settings/app_settings.h"
#include "tools/wallpaper/wallpaper_service.h"

namespace korvane::app {
namespace {

WallpaperItem pictureNamed(const std::string& folder, const std::string& name) {
    return {.url = "file://" + folder + "/" + name + ".jpg", .name = name};
}

struct WallpaperPicture {
    int displays = 2;
    std::string collection = "pictures";
    bool loaded = true;
    bool menuOpen = false;
    bool undo = false;
    // A tile under the pointer, or -1.
    int hovered = -1;
    // The list card to aim at, or -1 for all displays.
    int aimedAt = -1;
    // The system has no solid colours.
    bool noColors = false;
    // The displays list scrolled part of the way, so that a card is cut at each of its edges.
    bool listScrolled = false;
};

void fillService(PictureWallpaperService& service, const WallpaperPicture& picture) {
    const char* names[] = {"Blobs",  "Drool",        "Fold",  "Pixels",       "Ring",
                           "Sunset", "Mountains",    "Dunes", "Waves",        "Morning Fog",
                           "Aurora", "Desert Night", "Field", "Lake at Dusk", "Glacier"};
    std::vector<WallpaperItem> pictures;
    for (const char* name : names)
        pictures.push_back(pictureNamed("/usr/share/backgrounds/gnome", name));
    if (picture.loaded)
        service.pictures.set(pictures);
    std::vector<WallpaperItem> colors;
    for (const char* name : {"Blue", "Teal", "Orange", "Grey"})
        colors.push_back(
            {.url = std::string("file:///usr/share/backgrounds/colors/") + name + ".png",
             .name = name,
             .kind = WallpaperItem::Kind::color});
    if (picture.loaded && !picture.noColors)
        service.colors.set(colors);
    service.added.set({pictureNamed("/home/ann/Pictures", "Harbour")});
    using Access = WallpaperFolder::Access;
    service.folders.set(
        {{.url = "file:///home/ann/Pictures/Trips",
          .name = "Trips",
          .items = {pictureNamed("/home/ann/Pictures/Trips", "Lisbon"),
                    pictureNamed("/home/ann/Pictures/Trips", "Porto")},
          .access = Access::allowed},
         {.url = "file:///home/ann/Pictures/Empty", .name = "Empty", .access = Access::allowed},
         {.url = "file:///media/ann/Archive", .name = "Archive", .access = Access::missing},
         {.url = "file:///home/ann/Private", .name = "Private", .access = Access::denied}});
    service.hasLoaded.set(picture.loaded);
    const struct {
        const char* name;
        double width, height;
        int picture;
    } screens[] = {{"Built-in Display", 2560, 1600, 0},
                   {"DELL U2720Q", 3840, 2160, 5},
                   {"LG UltraWide", 3440, 1440, 8},
                   {"Projector", 0, 0, -1}};
    std::vector<WallpaperDisplay> displays;
    for (int i = 0; i < picture.displays; ++i) {
        WallpaperDisplay display{.id = static_cast<std::uint32_t>(i + 1),
                                 .name = screens[i].name,
                                 .width = screens[i].width,
                                 .height = screens[i].height};
        if (screens[i].picture >= 0)
            display.current = pictures[static_cast<std::size_t>(screens[i].picture)].url;
        else
            display.fill = WallpaperFill{0.2, 0.3, 0.5, 1};
        displays.push_back(display);
    }
    service.displays.set(displays);
    if (picture.undo) {
        WallpaperChange change{.item = pictures[0]};
        change.previous = {{.displayID = 1, .restorable = true}};
        service.lastChange.set(change);
    }
}

// What the page reads of the island content's view model: the page model over a service of
// the picture's displays and collections.
class IslandWallpaperPagePicture : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* wallpaper READ wallpaper CONSTANT)
    Q_PROPERTY(bool listScrolled READ listScrolled CONSTANT)

public:
    IslandWallpaperPagePicture(const platform::PlatformPorts& ports,
                               const WallpaperPicture& picture)
        : listScrolled_(picture.listScrolled),
          settings_(ports.defaults.standard(),
                    AppSettingsPlatform{ports.defaults, ports.paths, ports.mainQueue}) {
        fillService(service_, picture);
        settings_.wallpaperCollection.set(picture.collection);
        settings_.wallpaperPlacement.set(WallpaperPlacement::fill);
        page_ = std::make_unique<IslandWallpaperPageModel>(service_, settings_,
                                                           islandWallpaperActions(actions_), true);
        if (picture.aimedAt >= 0)
            page_->pickDisplay(picture.aimedAt);
        if (picture.hovered >= 0)
            page_->hoverTile(picture.hovered, true);
        if (picture.menuOpen)
            page_->toggleMenu();
    }

    QObject* wallpaper() const { return page_.get(); }
    bool listScrolled() const { return listScrolled_; }

private:
    bool listScrolled_;
    PictureWallpaperService service_;
    AppSettings settings_;
    IslandActionsObject actions_;
    std::unique_ptr<IslandWallpaperPageModel> page_;
};

// The widget's model over a service with one display.
class IslandWallpaperWidgetPicture : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* widget READ widget CONSTANT)

public:
    explicit IslandWallpaperWidgetPicture(const platform::PlatformPorts& ports)
        : settings_(ports.defaults.standard(),
                    AppSettingsPlatform{ports.defaults, ports.paths, ports.mainQueue}) {
        fillService(service_, WallpaperPicture{.displays = 2});
        widget_ = std::make_unique<IslandWallpaperWidgetModel>(service_, settings_,
                                                               islandWallpaperActions(actions_));
    }

    QObject* widget() const { return widget_.get(); }

private:
    PictureWallpaperService service_;
    AppSettings settings_;
    IslandActionsObject actions_;
    std::unique_ptr<IslandWallpaperWidgetModel> widget_;
};

}  // namespace

void registerIslandWallpaperViews(ViewRegistry& registry) {
    const struct {
        const char* name;
        WallpaperPicture picture;
    } pictures[] = {
        {"no-displays", {.displays = 0}},
        {"one-display", {.displays = 1}},
        {"two-displays", {.displays = 2}},
        {"two-displays-aimed", {.displays = 2, .aimedAt = 1}},
        {"four-displays", {.displays = 4, .listScrolled = true}},
        {"three-displays-hovered", {.displays = 3, .hovered = 2}},
        {"colors", {.collection = "colors"}},
        {"folder", {.collection = "folder:/home/ann/Pictures/Trips"}},
        {"folder-empty", {.collection = "folder:/home/ann/Pictures/Empty"}},
        {"folder-missing", {.collection = "folder:/media/ann/Archive"}},
        {"folder-denied", {.collection = "folder:/home/ann/Private"}},
        {"no-pictures", {.collection = "colors", .noColors = true}},
        {"loading", {.loaded = false}},
        {"menu-open", {.menuOpen = true}},
        {"undo", {.displays = 1, .undo = true}},
    };
    for (const auto& entry : pictures) {
        const WallpaperPicture picture = entry.picture;
        auto added = registry.add(
            {.name = std::string("IslandWallpaperPage-") + entry.name,
             .source =
                 QUrl(QStringLiteral("qrc:/qt/qml/Korvane/Island/IslandWallpaperPagePreview.qml")),
             .makeViewModel =
                 [picture](const platform::PlatformPorts& ports) -> std::unique_ptr<QObject> {
                 return std::make_unique<IslandWallpaperPagePicture>(ports, picture);
             },
             .size = QSize(804, 228),
             .looksOnly = false});
        if (!added)
            Logger("app", "views").error("{}", added.error().message);
    }
    auto widget = registry.add(
        {.name = "IslandWallpaperWidget",
         .source =
             QUrl(QStringLiteral("qrc:/qt/qml/Korvane/Island/IslandWallpaperWidgetPreview.qml")),
         .makeViewModel = [](const platform::PlatformPorts& ports) -> std::unique_ptr<QObject> {
             return std::make_unique<IslandWallpaperWidgetPicture>(ports);
         },
         .size = QSize(182, 160),
         .looksOnly = false});
    if (!widget)
        Logger("app", "views").error("{}", widget.error().message);
}

}  // namespace korvane::app

#include "island_wallpaper_views.moc"
