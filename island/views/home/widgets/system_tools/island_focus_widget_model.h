#pragma once

// IslandFocusWidgetModel: the Focus widget on Home (and over the lock screen) over the Focus
// service: its face (island_focus_widget_face.h) redraws on every change of the Focus, of the
// modes known and of the requests waiting, and its button presses the Focus tool, as the tool's
// own button does (Do Not Disturb on, or the Focus on turned off). Until the desktop's modes are
// known the press is handed to `desktop`, which over the lock screen waits for the unlock.
// Main thread; the service and the actions outlive it.

#include <vector>

#include "core/observable.h"
#include "island/views/home/widgets/island_widget_face_model.h"
#include "island/views/home/widgets/island_widget_faces.h"

namespace korvane {

class FocusService;
class IslandActionsObject;

class IslandFocusWidgetModel : public IslandWidgetFaceModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the Home page's model")

public:
    IslandFocusWidgetModel(FocusService& focus, IslandActionsObject& actions,
                           IslandWidgetDesktop desktop, QObject* parent = nullptr);
    ~IslandFocusWidgetModel() override;

    void pressButton() override;

private:
    void redraw();

    FocusService& focus_;
    IslandActionsObject& actions_;
    IslandWidgetDesktop desktop_;
    std::vector<Subscription> watches_;
};

}  // namespace korvane
