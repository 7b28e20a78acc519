#include "island/views/home/widgets/capture/island_camera_mirror_widget_model.h"

#include "island/home/widgets/capture/island_camera_mirror_widget_face.h"
#include "island/views/island_actions_object.h"
#include "tools/camera_mirror/camera_mirror_controller.h"
#include "tools/camera_mirror/camera_mirror_service.h"

namespace korvane {

IslandCameraMirrorWidgetModel::IslandCameraMirrorWidgetModel(CameraMirrorController& mirror,
                                                             CameraMirrorService* service,
                                                             IslandActionsObject& actions,
                                                             QObject* parent)
    : IslandWidgetFaceModel(IslandWidget::cameraMirror, parent),
      mirror_(mirror),
      service_(service),
      actions_(actions) {
    auto follow = [this](const auto&) { redraw(); };
    watches_.push_back(mirror_.isShowing.subscribe(follow));
    if (service_) {
        watches_.push_back(service_->selectedDeviceID.subscribe(follow));
        watches_.push_back(service_->devices.subscribe(follow));
    }
    redraw();
}

IslandCameraMirrorWidgetModel::~IslandCameraMirrorWidgetModel() = default;

void IslandCameraMirrorWidgetModel::redraw() {
    std::optional<std::string> cameraName;
    if (service_) {
        if (const auto device = service_->selectedDevice())
            cameraName = device->name;
    }
    show(islandCameraMirrorWidgetFace(mirror_.isShowing.get(), cameraName));
}

void IslandCameraMirrorWidgetModel::pressButton() {
    actions_.press(QStringLiteral("cameraMirror"));
}

}  // namespace korvane

#include "moc_island_camera_mirror_widget_model.cpp"
