#include "app/previews/desktop_controls_views.h"

#include <QUrl>
#include <chrono>

#include "core/logger.h"

namespace korvane::app {

void registerDesktopControlsViews(ViewRegistry& registry) {
    if (auto added = registry.add(
            {.name = "DesktopControls",
             .source = QUrl(QStringLiteral("qrc:/qt/qml/Korvane/App/DesktopControlsPreview.qml")),
             .size = QSize(520, 330),
             // The progress bar of unknown share half way along its slide.
             .settle = std::chrono::milliseconds(600),
             .looksOnly = true});
        !added)
        Logger("app", "views").error("{}", added.error().message);
}

}  // namespace korvane::app
