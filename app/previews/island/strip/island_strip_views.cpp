#include "app/previews/island/strip/island_strip_views.h"

#include "app/previews/island/island_view_pictures.h"

namespace korvane::app {

void registerIslandStripViews(ViewRegistry& registry) {
    addIslandView(registry, {.name = "IslandMarks",
                             .source = islandViewSource("IslandMarksPreview.qml"),
                             .looksOnly = true});
}

}  // namespace korvane::app
