#pragma once

// OutputVolumeSim: a default output held in memory, which a test can take away (`hasOutput`) or
// change as another program would (`volumeLevel`, `muted`). Safe from any thread.

#include <algorithm>
#include <cmath>
#include <mutex>

#include "platform/audio/output_volume.h"

namespace korvane::platform {

class OutputVolumeSim final : public OutputVolume {
public:
    std::optional<double> volume() const override {
        std::lock_guard guard(mutex_);
        if (!hasOutput)
            return std::nullopt;
        return std::clamp(volumeLevel, 0.0, 1.0);
    }
    bool canSetVolume() const override {
        std::lock_guard guard(mutex_);
        return hasOutput;
    }
    void setVolume(double level) override {
        std::lock_guard guard(mutex_);
        if (!hasOutput || !std::isfinite(level))
            return;
        volumeLevel = std::clamp(level, 0.0, 1.0);
        if (volumeLevel > 0)
            muted = false;
    }
    bool isMuted() const override {
        std::lock_guard guard(mutex_);
        return hasOutput && muted;
    }
    bool setMuted(bool value) override {
        std::lock_guard guard(mutex_);
        if (!hasOutput)
            return false;
        muted = value;
        return true;
    }

    OutputDevice device() const override {
        std::lock_guard guard(mutex_);
        return hasOutput ? outputDevice : OutputDevice{};
    }

    bool hasOutput = true;
    OutputDevice outputDevice{"Speakers"};
    double volumeLevel = 0.5;
    bool muted = false;

private:
    mutable std::mutex mutex_;
};

}  // namespace korvane::platform
