#include "island/views/camera_mirror/island_camera_mirror_button_model.h"

#include <QCoreApplication>

#include "island/views/island_actions_object.h"
#include "tools/camera_mirror/camera_mirror_controller.h"

namespace korvane {

IslandCameraMirrorButtonModel::IslandCameraMirrorButtonModel(CameraMirrorController& mirror,
                                                             IslandActionsObject& actions,
                                                             QObject* parent)
    : QObject(parent), mirror_(mirror), actions_(actions) {
    showing_ = mirror_.isShowing.subscribe([this](bool) { emit showingChanged(); });
}

IslandCameraMirrorButtonModel::~IslandCameraMirrorButtonModel() = default;

bool IslandCameraMirrorButtonModel::showing() const {
    return mirror_.isShowing.get();
}

QString IslandCameraMirrorButtonModel::symbol() const {
    return showing() ? QStringLiteral("web.camera.fill") : QStringLiteral("web.camera");
}

QString IslandCameraMirrorButtonModel::help() const {
    return showing() ? QCoreApplication::translate("CameraMirror", "Hide Camera Mirror")
                     : QCoreApplication::translate("CameraMirror", "Show Camera Mirror");
}

QString IslandCameraMirrorButtonModel::accessibilityValue() const {
    return showing() ? QCoreApplication::translate("CameraMirror", "On")
                     : QCoreApplication::translate("CameraMirror", "Off");
}

void IslandCameraMirrorButtonModel::clicked() {
    actions_.press(QStringLiteral("cameraMirror"));
}

}  // namespace korvane

#include "moc_island_camera_mirror_button_model.cpp"
