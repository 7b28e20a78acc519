#pragma once

// MediaKeyGrab: the keyboard's volume, mute and brightness keys, taken from the rest of the desktop
// while the program steps the volume and brightness itself (X11: passive grabs of
// XF86AudioRaiseVolume, XF86AudioLowerVolume, XF86AudioMute and, where the keyboard has them,
// XF86MonBrightnessUp and XF86MonBrightnessDown on the root window,
// linux/input/media_key_grab_x11.h).
// Only a key alone, with Shift, or with Alt and Shift is taken (Caps Lock and Num Lock make no
// difference); with Ctrl, Super or Alt alone it stays the desktop's. Each key-down taken, an
// auto-repeat of a held key included (and told apart), goes to the handler, which answers whether
// the program handled it: a key it did not handle reaches the focused application as if nothing
// had taken it, with its key-up; the key-up of a handled key is kept. Key-ups never reach the
// handler.
//
// Main thread only: the handler runs there.

#include <cstdint>
#include <functional>

#include "core/result.h"

namespace korvane::platform {

enum class MediaKey { volumeUp, volumeDown, mute, brightnessUp, brightnessDown };

struct MediaKeyPress {
    MediaKey key = MediaKey::volumeUp;
    // The canonical modifier bits held (key_codes.h): none, Shift, or Option and Shift.
    std::uint64_t flags = 0;
    bool isRepeat = false;
    // Where the pointer was, in the desktop's coordinates (pixels from its top-left corner).
    double x = 0;
    double y = 0;

    bool operator==(const MediaKeyPress&) const = default;
};

class MediaKeyGrab {
public:
    // Answers true when the program handled the key-down.
    using Handler = std::function<bool(const MediaKeyPress&)>;

    virtual ~MediaKeyGrab() = default;

    // Takes the keys for `handler`, in place of a grab held already. Fails, taking none, when a
    // key cannot be taken: another program holds it, the keyboard lacks it, or there is no
    // desktop to take it from.
    virtual Result<void> grab(Handler handler) = 0;
    // Gives the keys back; nothing when none are taken.
    virtual void release() = 0;
    virtual bool isGrabbed() const = 0;
};

}  // namespace korvane::platform
