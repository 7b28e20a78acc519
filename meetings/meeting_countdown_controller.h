#pragma once

// MeetingCountdownController: the countdown before a meeting starts (or before an unwatched
// recording is stopped), with its answers. It shows its prompt on the island when the island takes
// it (its `surface`), else in a window of its own near the bottom of the screen the user works on.
// The meetings subsystem provides the implementation; callers take it by reference, so tests use
// the sim in testing/.
//
// Main thread.

#include <cstdint>
#include <optional>
#include <string>

#include "meetings/meeting_countdown_surface.h"

namespace korvane {

class MeetingCountdownController {
public:
    // The answers that can come from outside the countdown window (the island's prompt).
    enum class Answer { record, skip, stop, keep, openSettings };

    // The running countdown: the question before a meeting starts, or before its recording stops.
    struct Countdown {
        enum class Kind { start, stop };
        Kind kind = Kind::start;
        std::string title;
        bool operator==(const Countdown&) const = default;
    };

    // A hide that is due but waits while the pointer rests on the prompt.
    struct PendingHide {
        double delay = 0;  // seconds
        std::int64_t generation = 0;
        bool operator==(const PendingHide&) const = default;
    };

    virtual ~MeetingCountdownController() = default;

    // The island, set at its set-up; not owned.
    MeetingCountdownSurface* surface = nullptr;
    // The current showing is on the island, not in the countdown's own window.
    bool isOnSurface = false;
    std::optional<Countdown> countdown;
    std::optional<PendingHide> pendingHide;

    // With `onSurface` and a surface that takes the prompt: the prompt is on the island and the
    // own window goes away. Otherwise the prompt shows in the own window.
    virtual void show(bool onSurface) = 0;
    // Takes the prompt off the island (telling the surface) and fades the own window out.
    virtual void hide() = 0;
    // Ends the countdown: the ticker stops, the countdown, pending hide and actions are cleared,
    // the own window goes away and a prompt on the island is ended.
    virtual void dismiss() = 0;
    // Runs the countdown window's action for the answer.
    virtual void answer(Answer answer) = 0;
    // True when some screen can show the prompt: a screen with a visible area, not locked, the
    // session on the console.
    virtual bool isScreenAvailable() const = 0;
};

}  // namespace korvane
