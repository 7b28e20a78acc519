#pragma once

// The Camera Mirror widget's face: the camera, filled while the mirror shows, with "On" in the
// mirror's green and the name of the camera it shows under the title (none while no camera is
// selected), or "Off" dimmed; and the power button that shows or hides the mirror, lit while it
// shows. The same at every size. Pure; any thread.

#include <optional>
#include <string>

#include "island/home/widgets/island_widget_face.h"

namespace korvane {

IslandWidgetFace islandCameraMirrorWidgetFace(bool showing,
                                              const std::optional<std::string>& cameraName);

}  // namespace korvane
