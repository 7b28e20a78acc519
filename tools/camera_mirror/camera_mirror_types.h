#pragma once

// The camera mirror's shared values: what the mirror is doing (its state), why capture holds
// while the mirror stays open (its pauses), its preset sizes, and one camera it can show. Plain
// values; any thread.

#include <optional>
#include <string>
#include <string_view>

#include "platform/media/camera_capture.h"

namespace korvane {

enum class CameraMirrorState { off, asking, starting, live, paused, denied, noCamera, failed };

enum class CameraMirrorPause { locked, screenSaver, displaysAsleep, sleeping, inactiveSession };

enum class CameraMirrorSize { small, medium, large };

using CameraMirrorDevice = platform::CameraDevice;

// The nominal height of a preset size, in points.
constexpr double cameraMirrorSizeHeight(CameraMirrorSize size) {
    switch (size) {
        case CameraMirrorSize::small:
            return 150;
        case CameraMirrorSize::medium:
            return 220;
        case CameraMirrorSize::large:
            return 320;
    }
    return 220;
}

// The preset size whose nominal height lies less than one point from `height` (small, medium,
// large tested in that order); none for a height set by free resizing.
std::optional<CameraMirrorSize> cameraMirrorSizeForHeight(double height);

std::string_view cameraMirrorSizeTitle(CameraMirrorSize size);

}  // namespace korvane
