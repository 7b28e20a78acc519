#include "island/views/home/widgets/island_tool_press_widget_model.h"

#include <utility>

#include "island/views/island_actions_object.h"

namespace korvane {

IslandToolPressWidgetModel::IslandToolPressWidgetModel(IslandWidget widget, IslandWidgetFace face,
                                                       QString tool, IslandActionsObject& actions,
                                                       QObject* parent)
    : IslandWidgetFaceModel(widget, std::move(face), parent),
      tool_(std::move(tool)),
      actions_(actions) {}

void IslandToolPressWidgetModel::pressButton() {
    actions_.press(tool_);
}

}  // namespace korvane

#include "moc_island_tool_press_widget_model.cpp"
