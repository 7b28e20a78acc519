#pragma once

// ColorSamplerSim: a ColorSampler whose samples the test ends: answer() with a colour, dismiss()
// without one. cancel() ends the running sample with none, as the desktop's does. One thread.

#include <utility>

#include "platform/display/color_sampler.h"

namespace korvane::platform {

class ColorSamplerSim final : public ColorSampler {
public:
    void sample(Done done) override {
        ++samples;
        if (pending_)
            finish(std::nullopt);
        pending_ = std::move(done);
    }
    bool cancel() override {
        ++cancels;
        if (!pending_)
            return false;
        finish(std::nullopt);
        return true;
    }

    bool isSampling() const { return static_cast<bool>(pending_); }
    // The user clicks a pixel of this colour; nothing when no sample runs.
    void answer(SampledColor color) { finish(color); }
    // The user presses Escape.
    void dismiss() { finish(std::nullopt); }

    int samples = 0;
    int cancels = 0;

private:
    void finish(std::optional<SampledColor> color) {
        if (Done done = std::exchange(pending_, nullptr))
            done(color);
    }

    Done pending_;
};

}  // namespace korvane::platform
