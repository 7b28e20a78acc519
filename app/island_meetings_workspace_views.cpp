#include "app/island_meetings_workspace_views.h"

#include <memory>

// Qt's `forever` keyword macro would rewrite the retention settings' `forever` case.
#undef forever
#include "app/assistant_preview_world.h"
#include "assistant/coordinator/coordinator_island_assistant_glance.h"
#include "core/logger.h"
#include "island/views/island_meetings_workspace_model.h"
#include "meetings/island_meetings_navigation.h"
#include "meetings/island_meetings_workspace.h"
#include "platform/platform_ports.h"

namespace korvane::app {
namespace {

using Placement = IslandMeetingsWindowController::Placement;

// The Meetings page's inputs: the meetings coordinator's preview world with a navigation of its
// own and the glance over that coordinator; owned by the view model it serves.
class MeetingsWorkspacePreviewWorld : public PanelPreviewWorld {
public:
    explicit MeetingsWorkspacePreviewWorld(const platform::PlatformPorts& ports)
        : PanelPreviewWorld(ports, AssistantCoordinatorKind::meetings),
          glance(coordinator(), coordinator(), ports.mainQueue) {}

    IslandMeetingsWorkspace workspace(Placement placement) {
        return {placement, navigation,    calendar(), store(), glance,
                settings,  coordinator(), {},         [] {}};
    }

    IslandMeetingsNavigation navigation;
    CoordinatorIslandAssistantGlance glance;
};

std::unique_ptr<QObject> workspacePreview(const platform::PlatformPorts& ports,
                                          Placement placement) {
    auto* world = new MeetingsWorkspacePreviewWorld(ports);
    auto model = std::make_unique<IslandMeetingsWorkspaceModel>(world->workspace(placement),
                                                                nullptr, ports.mainQueue);
    world->setParent(model.get());
    return model;
}

}  // namespace

void registerIslandMeetingsWorkspaceViews(ViewRegistry& registry) {
    if (auto added =
            registry.add({"IslandMeetingsPlaceholder",
                          QUrl(QStringLiteral(
                              "qrc:/qt/qml/Korvane/Island/IslandMeetingsPlaceholderPreview.qml")),
                          {},
                          {820, 400}});
        !added)
        Logger("app", "views").error("{}", added.error().message);
    const QUrl page(
        QStringLiteral("qrc:/qt/qml/Korvane/Island/IslandMeetingsWorkspacePreview.qml"));
    const struct {
        const char* name;
        Placement placement;
        QSize size;
    } previews[] = {
        {"IslandMeetingsWorkspace-island", Placement::island, QSize(800, 380)},
        {"IslandMeetingsWorkspace-standalone", Placement::standalone, QSize(812, 446)},
    };
    for (const auto& preview : previews) {
        auto added =
            registry.add({preview.name, page,
                          [placement = preview.placement](const platform::PlatformPorts& ports) {
                              return workspacePreview(ports, placement);
                          },
                          preview.size});
        if (!added)
            Logger("app", "views").error("{}", added.error().message);
    }
}

}  // namespace korvane::app
