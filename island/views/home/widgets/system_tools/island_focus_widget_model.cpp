#include "island/views/home/widgets/system_tools/island_focus_widget_model.h"

#include <utility>

#include "island/actions/island_actions.h"
#include "island/home/widgets/system_tools/island_focus_widget_face.h"
#include "island/views/island_actions_object.h"
#include "tools/focus_service.h"

namespace korvane {

IslandFocusWidgetModel::IslandFocusWidgetModel(FocusService& focus, IslandActionsObject& actions,
                                               IslandWidgetDesktop desktop, QObject* parent)
    : IslandWidgetFaceModel(IslandWidget::focus, parent),
      focus_(focus),
      actions_(actions),
      desktop_(std::move(desktop)) {
    const auto redrawn = [this](const auto&) { redraw(); };
    watches_.push_back(focus_.state.subscribe(redrawn));
    watches_.push_back(focus_.waitingActions.subscribe(redrawn));
    redraw();
}

IslandFocusWidgetModel::~IslandFocusWidgetModel() = default;

void IslandFocusWidgetModel::pressButton() {
    // A press that waits for the unlock holds a copy of the actions, taken now.
    const IslandActions& record = actions_.record();
    const auto press = [record] {
        if (IslandToolRequests* tools = record.tools())
            tools->press(IslandTool::focus);
    };
    // Once the desktop's modes are known the switch needs nothing the lock screen holds back.
    if (!focus_.directory.get().availability.empty() || !desktop_)
        press();
    else
        desktop_(press);
}

void IslandFocusWidgetModel::redraw() {
    show(islandFocusWidgetFace(focus_.state.get(), focus_.isWorking()));
}

}  // namespace korvane

#include "moc_island_focus_widget_model.cpp"
