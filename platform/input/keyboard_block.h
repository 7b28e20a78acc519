#pragma once

// KeyboardBlock: the whole keyboard held away from every application, for the keyboard lock:
// while installed, no key press, release, repeat or modifier reaches any window, media and
// volume keys included; the pointer is not held. The block reports what the lock needs: each real
// key press other than Escape and the modifiers (auto-repeats are not new presses), and Escape
// going down and coming up (a release without its press under the block is not reported).
// Installing needs the desktop to hand the keyboard over; it fails while another program holds
// it. Main thread: reports come there, synchronously.

#include <functional>

namespace korvane::platform {

enum class KeyboardBlockEvent { keyPressed, escapeDown, escapeUp };

class KeyboardBlock {
public:
    using Handler = std::function<void(KeyboardBlockEvent)>;

    virtual ~KeyboardBlock() = default;

    // Stores `handler` (replacing an earlier one) and, when the keyboard is not held yet, takes
    // it. True when the keyboard is held afterwards; false (logged) when it cannot be taken, with
    // the handler dropped.
    virtual bool install(Handler handler) = 0;
    // Gives the keyboard back and drops the handler; nothing when it is not held.
    virtual void remove() = 0;
};

}  // namespace korvane::platform
