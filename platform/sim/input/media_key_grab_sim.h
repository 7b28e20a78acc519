#pragma once

// MediaKeyGrabSim: media keys in memory. `press` plays a key-down as the desktop would hand it
// (to the handler while the keys are taken, alone, with Shift or with Alt and Shift) and answers
// whether it was kept from the focused application; `heldElsewhere` makes the next grab fail as
// when another program holds the keys; `brightnessHeldElsewhere` keeps the brightness keys from
// the handler as when another program holds just those. Main thread.

#include <utility>

#include "platform/input/key_codes.h"
#include "platform/input/media_key_grab.h"

namespace korvane::platform {

class MediaKeyGrabSim final : public MediaKeyGrab {
public:
    Result<void> grab(Handler handler) override {
        if (heldElsewhere) {
            handler_ = nullptr;
            return fail("media-keys.held", "another program holds the media keys");
        }
        handler_ = std::move(handler);
        return {};
    }
    void release() override { handler_ = nullptr; }
    bool isGrabbed() const override { return static_cast<bool>(handler_); }

    // True when the key was handled, so the focused application never sees it.
    bool press(const MediaKeyPress& press) {
        namespace flag = modifier_flag;
        const std::uint64_t held = press.flags & flag::all;
        const bool taken = held == 0 || held == flag::shift || held == (flag::option | flag::shift);
        const bool brightness =
            press.key == MediaKey::brightnessUp || press.key == MediaKey::brightnessDown;
        if (brightness && brightnessHeldElsewhere)
            return false;
        return taken && handler_ && handler_(press);
    }

    bool heldElsewhere = false;
    bool brightnessHeldElsewhere = false;

private:
    Handler handler_;
};

}  // namespace korvane::platform
