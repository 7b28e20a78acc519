#include "island/presentation/sharing/island_stand_in_ridud.h"

#include <algorithm>

#include "island/strip/island_activity.h"
#include "island/strip/island_strip_choice.h"

namespace korvane {

IslandShapeStyle standInShapeStyle(IslandPosition position, IslandShapeStyle shape) {
    return position == IslandPosition::free ? IslandShapeStyle::pill : shape;
}

std::vector<IslandDisplay> standInRidudDisplays(std::span<const IslandDisplay> displays) {
    std::vector<IslandDisplay> chosen;
    for (const IslandDisplay& display : displays) {
        if (!display.isFree && (display.edge == IslandEdge::bottom || display.standInRidud))
            chosen.push_back(display);
    }
    return chosen;
}

Rect standInRidudFrame(const IslandMetrics& metrics, Size size) {
    const double y =
        metrics.edge == IslandEdge::bottom ? metrics.edgeY : metrics.edgeY - size.height;
    return {metrics.centerX - size.width / 2, y, size.width, size.height};
}

Size standInRidudWindowSize(const IslandMetrics& metrics) {
    const bool pill = metrics.style == IslandShapeStyle::pill;
    const auto ear = [pill](IslandPresentation presentation, bool wide) {
        return IslandShapeOutline::forPresentation(pill, presentation, false, wide).ear;
    };
    const Size wide = metrics.wideStripSize();
    const double width =
        std::max({metrics.closedSize.width + 2 * ear(IslandPresentation::hidden, false),
                  metrics.compactSize.width + 2 * ear(IslandPresentation::compact, false),
                  wide.width + 2 * ear(IslandPresentation::compact, metrics.isRidudAtTop())});
    const double height =
        std::max({metrics.closedSize.height, metrics.compactSize.height, wide.height});
    return {width, height};
}

IslandStandInLook IslandStandInLook::make(const IslandMetrics& metrics,
                                          const IslandActivity& activity, bool freePosition) {
    IslandStandInLook look;
    if (!freePosition)
        look.strip = islandStripContentFor(activity);
    look.wide = look.strip == IslandStripContent::dictation && activity.dictationNeedsRoom;
    const IslandPresentation presentation =
        look.strip ? IslandPresentation::compact : IslandPresentation::hidden;
    look.outline =
        IslandShapeOutline::forPresentation(metrics.style == IslandShapeStyle::pill, presentation,
                                            false, look.wide && metrics.isRidudAtTop());
    look.body = !look.strip ? metrics.closedSize
                : look.wide ? metrics.wideStripSize()
                            : metrics.compactSize;
    return look;
}

}  // namespace korvane
