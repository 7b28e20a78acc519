#pragma once

// EchoGate: keeps the loudspeakers out of the assistant's microphone. It follows the loudness of
// the system audio with an adaptive noise floor; while the system audio was active within the
// last 0.4 seconds, it holds the microphone's blocks back from the recogniser.
//
// Times are seconds of the monotonic clock (CLOCK_MONOTONIC through the given Clock), the same for
// observing and for asking; the overloads without a time read it themselves. observe() runs on the
// system-audio tap's thread, holdsMicrophone() on the microphone's audio thread, reset() on the
// main queue: one lock guards the state, held only for a few field updates.

#include <mutex>
#include <span>

#include "core/time/clock.h"

namespace korvane {

class EchoGate {
public:
    struct State {
        bool enabled = false;
        float noiseFloor = 0.01f;  // RMS of the quiet system audio, full scale 1.0
        double lastActive = 0.0;   // seconds; 0: never
    };

    explicit EchoGate(const Clock& clock = systemClock()) : clock_(clock) {}

    // Starts over, working only when `enabled`.
    void reset(bool enabled);
    // One block of system audio, about to go to its recogniser.
    void observe(std::span<const float> samples, double time);
    void observe(std::span<const float> samples) { observe(samples, now()); }
    // Whether a microphone block arriving at `time` is to be dropped.
    bool holdsMicrophone(double time) const;
    bool holdsMicrophone() const { return holdsMicrophone(now()); }

    // Seconds of the monotonic clock.
    double now() const;
    State state() const;

private:
    const Clock& clock_;
    mutable std::mutex lock_;
    State state_;
};

}  // namespace korvane
