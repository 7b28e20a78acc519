#pragma once

// ColorSamplerX11: the ColorSampler on an X display. A sample grabs the pointer on a connection
// of its own, with a crosshair cursor, and the keyboard for Escape; a click of the left button
// reads the pixel under the pointer from the root window (what the screen shows there) and ends
// the sample with its sRGB colour; the right button or Escape ends it with none. While another
// client holds the pointer the grab is tried again for a short while; a pointer that cannot be
// grabbed, or a pixel that cannot be read, ends the sample with none. The keyboard grab is best
// effort: without it only the right button cancels. Main thread: the connection's socket is
// read from Qt's event loop and `done` is posted to the main queue.

#include <memory>
#include <optional>
#include <string>

#include "core/observable.h"
#include "platform/display/color_sampler.h"

class QSocketNotifier;

namespace korvane {
class Scheduler;
}

namespace korvane::platform {

class XDisplayConnection;

class ColorSamplerX11 final : public ColorSampler {
public:
    // `main` runs the answers; `displayName` empty: $DISPLAY.
    explicit ColorSamplerX11(Scheduler& main, std::string displayName = {});
    ~ColorSamplerX11() override;

    void sample(Done done) override;
    bool cancel() override;

private:
    void tryToGrab(int triesLeft);
    void readEvents();
    void finish(std::optional<SampledColor> color);

    Scheduler& main_;
    std::unique_ptr<XDisplayConnection> connection_;
    std::unique_ptr<QSocketNotifier> notifier_;
    Done pending_;
    unsigned long cursor_ = 0;
    bool grabbed_ = false;
    // Where the left button went down: the pixel read when it comes up.
    std::optional<std::pair<int, int>> pressedAt_;
    Subscription retry_;
};

}  // namespace korvane::platform
