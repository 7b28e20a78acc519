#include "app/previews/desktop_controls_views.h"

#include <QUrl>
#include <memory>

#include "app/previews/preview_key_typing.h"
#include "core/logger.h"

namespace korvane::app {

void registerDesktopControlsViews(ViewRegistry& registry) {
    if (auto added = registry.add(
            {.name = "DesktopControls",
             .source = QUrl(QStringLiteral("qrc:/qt/qml/Korvane/App/DesktopControlsPreview.qml")),
             .size = QSize(520, 330),
             // The progress bar of unknown share, which crosses in 1.2 s, about half way along
             // its slide: a motion that never ends is drawn 3 s on.
             .looksOnly = true});
        !added)
        Logger("app", "views").error("{}", added.error().message);
    if (auto added = registry.add(
            {.name = "TextBoundTip",
             .source = QUrl(QStringLiteral("qrc:/qt/qml/Korvane/App/TextBoundTipPreview.qml")),
             .makeViewModel =
                 [](const platform::PlatformPorts&) -> std::unique_ptr<QObject> {
                 return std::make_unique<PreviewKeyTyping>();
             },
             .size = QSize(420, 140),
             .looksOnly = true});
        !added)
        Logger("app", "views").error("{}", added.error().message);
}

}  // namespace korvane::app
