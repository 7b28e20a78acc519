#include "app/previews/island/island_view_pictures.h"

#include <QUrl>
#include <utility>

#include "core/logger.h"
#include "island/presentation/island_display.h"

namespace korvane::app {

QUrl islandViewSource(const char* file) {
    return QUrl(QStringLiteral("qrc:/qt/qml/Korvane/Island/") + QLatin1String(file));
}

void addIslandView(ViewRegistry& registry, ViewEntry entry) {
    if (auto added = registry.add(std::move(entry)); !added)
        Logger("app", "views").error("{}", added.error().message);
}

IslandMetrics pictureIslandMetrics(IslandEdge edge) {
    IslandDisplay display;
    display.frame = {0, 0, 1440, 900};
    display.menuBarHeight = 24;
    display.dockHeight = 60;
    display.edge = edge;
    IslandShapeStyle shape = IslandShapeStyle::pill;
    if (edge == IslandEdge::top) {
        shape = IslandShapeStyle::ridud;
        display.standInRidud =
            Rect{720 - kDefaultStandInRidudSize.width / 2, 900 - kDefaultStandInRidudSize.height,
                 kDefaultStandInRidudSize.width, kDefaultStandInRidudSize.height};
    }
    return IslandMetrics::make(display, shape, 0, 0, true);
}

IslandMetrics housedPictureMetrics() {
    IslandDisplay display;
    display.frame = {0, 0, 1512, 982};
    display.ridud = Rect{663.5, 950, 185, 32};
    display.menuBarHeight = 37;
    return IslandMetrics::make(display, IslandShapeStyle::ridud, 0, 0, true);
}

void addIslandRootPicture(ViewRegistry& registry, std::string name,
                          std::function<std::unique_ptr<QObject>()> make,
                          std::chrono::milliseconds settle) {
    const Result<void> added =
        registry.add({std::move(name),
                      QUrl(QStringLiteral("qrc:/qt/qml/Korvane/Island/IslandView.qml")),
                      [make = std::move(make)](const platform::PlatformPorts&) { return make(); },
                      {},
                      settle});
    if (!added)
        Logger("app", "views").error("{}", added.error().message);
}

}  // namespace korvane::app
