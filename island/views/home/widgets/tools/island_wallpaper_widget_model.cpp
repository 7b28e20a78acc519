#include "island/views/home/widgets/tools/island_wallpaper_widget_model.h"

#include <utility>

#include "core/localized.h"
#include "island/views/wallpaper/island_wallpaper_pictures.h"
#include "island/wallpaper/island_wallpaper_page_inputs.h"
#include "settings/tools/tool_settings.h"
#include "tools/wallpaper/wallpaper_service.h"

namespace korvane {

IslandWallpaperWidgetModel::IslandWallpaperWidgetModel(WallpaperService& service,
                                                       ToolSettings& settings,
                                                       IslandWallpaperActions actions,
                                                       QObject* parent)
    : IslandWidgetFaceModel(IslandWidget::wallpaper, parent),
      service_(service),
      settings_(settings),
      actions_(std::move(actions)),
      pictures_(std::make_unique<IslandWallpaperPictures>(service)) {
    const auto follow = [this](const auto&) { redraw(); };
    watches_.push_back(service_.displays.subscribe(follow));
    watches_.push_back(service_.pictures.subscribe(follow));
    watches_.push_back(service_.added.subscribe(follow));
    watches_.push_back(service_.folders.subscribe(follow));
    redraw();
}

IslandWallpaperWidgetModel::~IslandWallpaperWidgetModel() = default;

WallpaperCollection IslandWallpaperWidgetModel::collection() const {
    return islandWallpaperSelected(service_, settings_.wallpaperCollection.get());
}

void IslandWallpaperWidgetModel::redraw() {
    const auto& displays = service_.displays.get();
    std::optional<std::string> current;
    if (!displays.empty())
        current = displays.front().current;
    pictureUrl_ = QString::fromStdString(current.value_or(""));
    IslandWidgetFace face;
    face.caption = service_.displayName(current).value_or("");
    face.buttonSymbol = "shuffle";
    face.buttonLabel = localized("IslandWallpaperWidget", "Shuffle");
    face.buttonTint = ColorValue{0.36, 0.82, 0.78};
    face.accessibilityValue = face.caption;
    show(std::move(face));
}

void IslandWallpaperWidgetModel::pressButton() {
    if (actions_.shuffle)
        actions_.shuffle(collection(), WallpaperTarget::all());
}

void IslandWallpaperWidgetModel::setShown(bool shown) {
    if (shown && !watching_.active())
        watching_ = service_.watch();
    else if (!shown)
        watching_.reset();
}

}  // namespace korvane

#include "moc_island_wallpaper_widget_model.cpp"
