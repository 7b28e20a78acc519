#include "settings/island/island_home_widgets.h"

#include <algorithm>
#include <set>
#include <string>

#include "core/json.h"

namespace korvane {
namespace {

constexpr std::array<IslandWidgetSize, 1> kSmallOnly{IslandWidgetSize::small};
constexpr std::array<IslandWidgetSize, 2> kBothSizes{IslandWidgetSize::small,
                                                     IslandWidgetSize::medium};

bool offersMedium(IslandWidget widget) {
    using enum IslandWidget;
    switch (widget) {
        case nowPlaying:
        case weather:
        case upNext:
        case timer:
        case clipboard:
        case apps:
        case downloads:
        case systemMonitor:
        case displays:
        case battery:
        case reminders:
            return true;
        default:
            return false;
    }
}

bool offers(IslandWidget widget, IslandWidgetSize size) {
    return size == IslandWidgetSize::small || offersMedium(widget);
}

IslandHomeWidgets makeStandard() {
    using enum IslandWidget;
    const std::array<IslandWidget, 8> visible{nowPlaying, weather,   upNext,    dictate,
                                              timer,      stopwatch, keepAwake, clipboard};
    IslandHomeWidgets widgets;
    for (auto widget : visible)
        widgets.items.push_back({widget, defaultSize(widget), true});
    return widgets.normalized();
}

}  // namespace

std::span<const IslandWidgetSize> sizes(IslandWidget widget) {
    if (offersMedium(widget))
        return kBothSizes;
    return kSmallOnly;
}

IslandWidgetSize defaultSize(IslandWidget widget) {
    using enum IslandWidget;
    const bool medium = widget == nowPlaying || widget == weather || widget == upNext;
    return medium ? IslandWidgetSize::medium : IslandWidgetSize::small;
}

const IslandHomeWidgets& IslandHomeWidgets::standard() {
    static const IslandHomeWidgets widgets = makeStandard();
    return widgets;
}

IslandHomeWidgets IslandHomeWidgets::restored(const std::optional<platform::PlistData>& stored,
                                              std::optional<bool> upNextEnabled) {
    if (stored) {
        if (auto decoded = decodeJsonData<IslandHomeWidgets>(*stored))
            return std::move(*decoded);
    }
    IslandHomeWidgets widgets = standard();
    if (upNextEnabled == false)
        widgets.setVisible(false, IslandWidget::upNext);
    return widgets;
}

void IslandHomeWidgets::setVisible(bool visible, IslandWidget widget) {
    const auto item = std::find_if(items.begin(), items.end(),
                                   [widget](const Item& entry) { return entry.widget == widget; });
    if (item != items.end())
        item->isVisible = visible;
}

IslandHomeWidgets IslandHomeWidgets::normalized() const {
    IslandHomeWidgets mended;
    std::set<IslandWidget> seen;
    for (const auto& item : items) {
        if (!seen.insert(item.widget).second)
            continue;
        const auto size = offers(item.widget, item.size) ? item.size : defaultSize(item.widget);
        mended.items.push_back({item.widget, size, item.isVisible});
    }
    for (auto widget : allIslandWidgets) {
        if (!seen.count(widget))
            mended.items.push_back({widget, defaultSize(widget), false});
    }
    return mended;
}

nlohmann::json toJson(const IslandHomeWidgets& widgets) {
    auto array = nlohmann::json::array();
    for (const auto& item : widgets.items) {
        array.push_back({{"widget", rawValue(item.widget)},
                         {"size", rawValue(item.size)},
                         {"visible", item.isVisible}});
    }
    return array;
}

Result<IslandHomeWidgets> islandHomeWidgetsFromJson(const nlohmann::json& json) {
    if (!json.is_array())
        return jsonDecodeError("the Home widgets must be a JSON array");
    IslandHomeWidgets widgets;
    for (const auto& element : json) {
        const auto widgetText = jsonGet<std::string>(element, "widget");
        const auto sizeText = jsonGet<std::string>(element, "size");
        const auto visible = jsonGet<bool>(element, "visible");
        if (!widgetText || !sizeText || !visible) {
            return jsonDecodeError("a Home widget entry needs a widget, a size and a visibility");
        }
        const auto widget = islandWidgetFromRawValue(*widgetText);
        if (!widget)
            continue;
        const auto size = islandWidgetSizeFromRawValue(*sizeText).value_or(defaultSize(*widget));
        widgets.items.push_back({*widget, size, *visible});
    }
    return widgets.normalized();
}

}  // namespace korvane
