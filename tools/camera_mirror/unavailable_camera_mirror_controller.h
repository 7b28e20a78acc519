#pragma once

// UnavailableCameraMirrorController: the program's camera mirror until it reaches a camera: it
// never shows and answers that it is not available. It records nothing. Main thread.

#include <optional>

#include "tools/camera_mirror/camera_mirror_controller.h"

namespace korvane {

class UnavailableCameraMirrorController final : public CameraMirrorController {
public:
    void show(const std::optional<platform::Screen>&, Point) override {}
    void hide() override {}
    bool isAvailable() const override { return false; }
};

}  // namespace korvane
