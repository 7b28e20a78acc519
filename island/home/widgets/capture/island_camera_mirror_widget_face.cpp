#include "island/home/widgets/capture/island_camera_mirror_widget_face.h"

#include "core/localized.h"

namespace korvane {

IslandWidgetFace islandCameraMirrorWidgetFace(bool showing,
                                              const std::optional<std::string>& cameraName) {
    IslandWidgetFace face;
    face.buttonSymbol = "power";
    face.buttonOn = showing;
    if (!showing) {
        face.symbol = "web.camera";
        face.value = localized("IslandCameraMirrorWidget", "Off");
        face.tone = IslandWidgetFace::Tone::dim;
        face.buttonLabel = localized("IslandCameraMirrorWidget", "Show Camera Mirror");
    } else {
        face.symbol = "web.camera.fill";
        face.value = localized("IslandCameraMirrorWidget", "On");
        face.tone = IslandWidgetFace::Tone::tint;
        face.caption = cameraName.value_or("");
        face.buttonLabel = localized("IslandCameraMirrorWidget", "Hide Camera Mirror");
    }
    face.accessibilityValue = face.value;
    return face;
}

}  // namespace korvane
