#pragma once

// The face model of each widget kind over the service its context names: a kind's own model where
// its face is built and its service is there, else the kind's symbol and title. The Home page and
// the lock-screen grid make their faces here, each with its own desktop action: work a face does
// outside the island (opening a meeting's link, the calendar's settings) is handed to `desktop`,
// which runs it at once on Home and keeps it until the unlock over the lock screen. Main thread;
// the model, the services in the context and the actions outlive the face.

#include <functional>
#include <memory>

#include "island/island_widget_context.h"
#include "settings/island/island_home_widgets.h"

namespace korvane {

class IslandActionsObject;
class IslandModel;
class IslandWidgetFaceModel;

using IslandWidgetDesktop = std::function<void(std::function<void()>)>;

std::unique_ptr<IslandWidgetFaceModel> makeIslandWidgetFace(IslandWidget widget,
                                                            const IslandWidgetContext& context,
                                                            IslandModel& model,
                                                            IslandActionsObject& actions,
                                                            IslandWidgetDesktop desktop);

}  // namespace korvane
