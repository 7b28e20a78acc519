#include "island/layout/arrangement/island_home_height.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "island/layout/arrangement/island_home_layout.h"

namespace korvane {
namespace {

constexpr double kEditingHeight = 376;
constexpr double kOneRowHeight = 128;
constexpr double kTwoRowsHeight = 2 * 128 + 8;

bool shows(const IslandHomeWidgets::Item& item, const IslandHomeContext& context) {
    if (!item.isVisible) {
        return false;
    }
    switch (item.widget) {
        case IslandWidget::weather:
            return context.features.weather && context.weatherEnabled;
        case IslandWidget::recognizeSong:
            return context.features.recognizeSong;
        case IslandWidget::notifications:
            return context.appNotificationsEnabled && context.appNotificationsKeepList;
        default:
            return true;
    }
}

}  // namespace

double islandHomeHeight(const IslandHomeWidgets& widgets, const IslandHomeContext& context) {
    if (context.isEditing) {
        return kEditingHeight;
    }
    std::vector<IslandWidgetSize> sizes;
    for (const auto& item : widgets.items) {
        if (shows(item, context)) {
            sizes.push_back(item.size);
        }
    }
    const int columns =
        std::max(4, static_cast<int>(std::floor((context.openWidth - 36 + 8) / 126)));
    const auto placed = IslandHomeLayout::placements(sizes, columns);
    return IslandHomeLayout::rowCount(placed) <= 1 ? kOneRowHeight : kTwoRowsHeight;
}

}  // namespace korvane
