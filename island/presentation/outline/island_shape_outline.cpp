#include "island/presentation/outline/island_shape_outline.h"

namespace korvane {
namespace {

// The housing outline flares at its attached corners and rounds only its free ones.
IslandShapeOutline housingOutline(IslandPresentation presentation, bool noticeIsRow, bool wide) {
    switch (presentation) {
        case IslandPresentation::hidden:
            return {0, 0, 9};
        case IslandPresentation::compact:
            return wide ? IslandShapeOutline{8, 0, 16} : IslandShapeOutline{6, 0, 11};
        case IslandPresentation::peek:
            return {12, 0, 24};
        case IslandPresentation::expanded:
            return {14, 0, 30};
        case IslandPresentation::notice:
            return noticeIsRow ? IslandShapeOutline{8, 0, 16} : IslandShapeOutline{10, 0, 22};
    }
    return {};
}

double pillRadius(IslandPresentation presentation, bool noticeIsRow) {
    switch (presentation) {
        case IslandPresentation::hidden:
            return 16;
        case IslandPresentation::compact:
            return 15;
        case IslandPresentation::peek:
            return 22;
        case IslandPresentation::expanded:
            return 26;
        case IslandPresentation::notice:
            return noticeIsRow ? 17 : 20;
    }
    return 0;
}

}  // namespace

IslandShapeOutline IslandShapeOutline::forPresentation(bool pill, IslandPresentation presentation,
                                                       bool noticeIsRow, bool wide) {
    if (pill) {
        const double radius = pillRadius(presentation, noticeIsRow);
        return {0, radius, radius};
    }
    return housingOutline(presentation, noticeIsRow, wide);
}

}  // namespace korvane
