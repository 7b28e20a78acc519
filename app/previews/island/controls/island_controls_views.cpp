#include "app/previews/island/controls/island_controls_views.h"

#include <QObject>
#include <QUrl>
#include <chrono>
#include <memory>

#include "app/previews/island/island_view_pictures.h"
#include "assistant/views/island_copy_button_model.h"
#include "platform/platform_ports.h"

namespace korvane::app {
namespace {

// The copy button's two states for the small controls' picture: idle, and just after a copy
// without a reset, so that it shows the check mark.
class CopyButtonsPicture : public QObject {
    Q_OBJECT
    Q_PROPERTY(korvane::IslandCopyButtonModel* idle READ idle CONSTANT)
    Q_PROPERTY(korvane::IslandCopyButtonModel* copied READ copied CONSTANT)

public:
    explicit CopyButtonsPicture(platform::Pasteboard& pasteboard)
        : idle_(&pasteboard, nullptr), copied_(&pasteboard, nullptr) {
        copied_.setHelp(QStringLiteral("Copy Transcript"));
        copied_.copy(QStringLiteral("10:02 You: Let's ship on Friday."));
    }

    IslandCopyButtonModel* idle() { return &idle_; }
    IslandCopyButtonModel* copied() { return &copied_; }

private:
    IslandCopyButtonModel idle_;
    IslandCopyButtonModel copied_;
};

}  // namespace

void registerIslandControlsViews(ViewRegistry& registry) {
    addIslandView(registry, {.name = "IslandButtonStyle",
                             .source = islandViewSource("IslandButtonStylePreview.qml"),
                             .looksOnly = true});
    addIslandView(
        registry,
        {.name = "IslandSmallControls",
         .source = islandViewSource("IslandSmallControlsPreview.qml"),
         .makeViewModel = [](const platform::PlatformPorts& ports) -> std::unique_ptr<QObject> {
             return std::make_unique<CopyButtonsPicture>(ports.pasteboard);
         },
         .looksOnly = true});
    addIslandView(registry, {"IslandCard", islandViewSource("IslandCardPreview.qml"), {}, {}});
    // The tips fade in as they open.
    addIslandView(registry, {.name = "HoverToolTip",
                             .source = islandViewSource("IslandToolTipPreview.qml"),
                             .settle = std::chrono::milliseconds(400),
                             .looksOnly = true});
}

}  // namespace korvane::app

#include "island_controls_views.moc"
