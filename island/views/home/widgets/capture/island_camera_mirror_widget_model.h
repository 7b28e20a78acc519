#pragma once

// IslandCameraMirrorWidgetModel: the Camera Mirror widget on Home over the mirror's controller
// and its camera service: on or off as the controller shows the mirror, with the selected
// camera's name while it shows, redrawn when either publishes. Its button presses the camera
// mirror tool, which the island shell turns into showing or hiding the mirror, as the tool's own
// button does. Main thread; the controller, the service and the actions outlive it.

#include <vector>

#include "core/observable.h"
#include "island/views/home/widgets/island_widget_face_model.h"

namespace korvane {

class CameraMirrorController;
class CameraMirrorService;
class IslandActionsObject;

class IslandCameraMirrorWidgetModel : public IslandWidgetFaceModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the Home page's model")

public:
    // `service` none: the widget never names a camera.
    IslandCameraMirrorWidgetModel(CameraMirrorController& mirror, CameraMirrorService* service,
                                  IslandActionsObject& actions, QObject* parent = nullptr);
    ~IslandCameraMirrorWidgetModel() override;

    void pressButton() override;

private:
    void redraw();

    CameraMirrorController& mirror_;
    CameraMirrorService* service_;
    IslandActionsObject& actions_;
    std::vector<Subscription> watches_;
};

}  // namespace korvane
