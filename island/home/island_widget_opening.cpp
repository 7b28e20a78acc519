#include "island/home/island_widget_opening.h"

#include "island/home/island_widget_catalogue.h"

namespace korvane {

std::optional<IslandWidgetOpening> islandWidgetOpening(IslandWidget widget) {
    using Kind = IslandWidgetOpening::Kind;
    if (const auto tab = islandWidgetTab(widget)) {
        const Kind kind = widget == IslandWidget::upNext ? Kind::upNextPage : Kind::page;
        return IslandWidgetOpening{kind, *tab};
    }
    switch (widget) {
        case IslandWidget::recognizeSong:
        case IslandWidget::stopwatch:
        case IslandWidget::keepAwake:
        case IslandWidget::focus:
        case IslandWidget::cameraMirror:
            if (const auto tool = islandWidgetTool(widget))
                return IslandWidgetOpening{Kind::tool, IslandTab::home, *tool};
            return std::nullopt;
        case IslandWidget::assistant:
            return IslandWidgetOpening{Kind::assistantPanel};
        default:
            return std::nullopt;
    }
}

}  // namespace korvane
