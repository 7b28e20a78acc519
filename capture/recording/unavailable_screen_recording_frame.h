#pragma once

// UnavailableScreenRecordingFrame: the program's recording frame until it is built: it shows no
// window. It records nothing. Main thread.

#include <cstdint>
#include <optional>

#include "capture/recording/screen_recording_frame.h"

namespace korvane {

class UnavailableScreenRecordingFrame final : public ScreenRecordingFrame {
public:
    void show(const ScreenRecordingTarget&, std::optional<WallTime>) override {}
    void hide() override {}
    std::optional<std::uint32_t> windowNumber() const override { return std::nullopt; }
};

}  // namespace korvane
