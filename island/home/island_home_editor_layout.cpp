#include "island/home/island_home_editor_layout.h"

#include <algorithm>
#include <cmath>

#include "island/layout/arrangement/island_home_layout.h"

namespace korvane {
namespace {

constexpr double kEditorGap = IslandHomeGridMeasures::kGap;
constexpr double kHeaderHeight = 26;
constexpr double kShelfTileHeight = 44;
constexpr double kShelfPitch = kShelfTileHeight + kEditorGap;
constexpr double kBadge = 20;
constexpr double kBadgeInset = 6;
constexpr double kChoiceWidth = 28;
constexpr double kChoiceHeight = 20;
constexpr double kChoiceGap = 2;
constexpr double kChoiceBottom = 8;
constexpr double kHitMargin = 3;
// Wider than any screen: such a width is a fault upstream, not a layout to make.
constexpr double kLargestWidth = 1e6;

Rect grownByMargin(const Rect& rect, double by) {
    return {rect.x - by, rect.y - by, rect.width + 2 * by, rect.height + 2 * by};
}

}  // namespace

bool IslandHomeGridMeasures::usable(double width) {
    return std::isfinite(width) && width <= kLargestWidth;
}

int IslandHomeGridMeasures::columns(double width) {
    if (!usable(width))
        return 0;
    // Clamped before the conversion, so that a very negative width stays in range.
    const double fitting = std::floor(std::max(width + kEditorGap, 0.0) / 126);
    return std::max(4, static_cast<int>(fitting));
}

double IslandHomeGridMeasures::cellWidth(double width, int columns) {
    if (columns <= 0 || !usable(width))
        return 0;
    return std::max(0.0, (width - kEditorGap * (columns - 1)) / columns);
}

IslandHomeEditorLayout IslandHomeEditorLayout::make(std::span<const IslandWidgetSize> sizes,
                                                    int shelfCount, double width) {
    IslandHomeEditorLayout layout;
    if (!IslandHomeGridMeasures::usable(width))
        return layout;
    shelfCount = std::max(shelfCount, 0);
    layout.columns = IslandHomeGridMeasures::columns(width);
    layout.cellWidth = IslandHomeGridMeasures::cellWidth(width, layout.columns);
    const auto placed = IslandHomeLayout::placements(sizes, layout.columns);
    const int rows = std::max(IslandHomeLayout::rowCount(placed), 1);
    layout.pageHeight = rows * IslandHomeGridMeasures::kTileHeight + (rows - 1) * kEditorGap;
    layout.pageFrames.reserve(placed.size());
    for (const auto& p : placed) {
        layout.pageFrames.push_back({(layout.cellWidth + kEditorGap) * p.column,
                                     IslandHomeGridMeasures::kRowPitch * p.row,
                                     layout.cellWidth * p.span + kEditorGap * (p.span - 1),
                                     IslandHomeGridMeasures::kTileHeight});
    }
    const double shelfWidth = std::max(width, 0.0);
    layout.headerFrame = {0, layout.pageHeight + kEditorGap, shelfWidth, kHeaderHeight};
    layout.shelfColumns =
        std::max(1, static_cast<int>(std::floor(std::max(width + kEditorGap, 0.0) / 178)));
    const double tile =
        std::max(0.0, (shelfWidth - kEditorGap * (layout.shelfColumns - 1)) / layout.shelfColumns);
    const double shelfTop = layout.headerFrame.maxY();
    layout.shelfFrames.reserve(static_cast<std::size_t>(shelfCount));
    for (int j = 0; j < shelfCount; ++j) {
        layout.shelfFrames.push_back({(tile + kEditorGap) * (j % layout.shelfColumns),
                                      shelfTop + kShelfPitch * (j / layout.shelfColumns), tile,
                                      kShelfTileHeight});
    }
    const int shelfRows = (shelfCount + layout.shelfColumns - 1) / layout.shelfColumns;
    const double shelfHeight =
        shelfRows > 0 ? shelfRows * kShelfTileHeight + (shelfRows - 1) * kEditorGap : 0;
    layout.height = shelfTop + shelfHeight;
    return layout;
}

Rect IslandHomeEditorLayout::removeBadge(const Rect& frame) {
    return {frame.x + kBadgeInset, frame.y + kBadgeInset, kBadge, kBadge};
}

std::vector<Rect> IslandHomeEditorLayout::sizeChoices(const Rect& frame, int count) {
    std::vector<Rect> choices;
    if (count < 2)
        return choices;
    const double total = count * kChoiceWidth + (count - 1) * kChoiceGap;
    for (int k = 0; k < count; ++k) {
        choices.push_back({frame.midX() - total / 2 + k * (kChoiceWidth + kChoiceGap),
                           frame.maxY() - kChoiceBottom - kChoiceHeight, kChoiceWidth,
                           kChoiceHeight});
    }
    return choices;
}

std::optional<IslandHomeEditorLayout::Target> IslandHomeEditorLayout::target(
    Point point, std::span<const IslandHomeWidgets::Item> pageWidgets) const {
    for (std::size_t i = 0; i < pageFrames.size(); ++i) {
        const Rect& frame = pageFrames[i];
        if (!frame.contains(point))
            continue;
        const int index = static_cast<int>(i);
        if (grownByMargin(removeBadge(frame), kHitMargin).contains(point))
            return Target{Target::Kind::remove, index};
        if (i < pageWidgets.size()) {
            const auto offered = sizes(pageWidgets[i].widget);
            const auto choices = sizeChoices(frame, static_cast<int>(offered.size()));
            for (std::size_t k = 0; k < choices.size(); ++k) {
                if (grownByMargin(choices[k], kHitMargin).contains(point))
                    return Target{Target::Kind::size, index, offered[k]};
            }
        }
        return Target{Target::Kind::pageWidget, index};
    }
    for (std::size_t j = 0; j < shelfFrames.size(); ++j) {
        if (shelfFrames[j].contains(point))
            return Target{Target::Kind::add, static_cast<int>(j)};
    }
    return std::nullopt;
}

}  // namespace korvane
