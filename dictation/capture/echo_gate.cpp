#include "dictation/capture/echo_gate.h"

#include <algorithm>

#include "dictation/capture/audio_samples.h"

namespace korvane {

namespace {
constexpr float kInitialFloor = 0.01f;
constexpr float kFloorCreep = 1.003f;  // the floor rises 0.3 % per block that is not quieter
constexpr float kLowestFloor = 0.00001f;
constexpr float kHighestFloor = 0.01f;
constexpr float kActiveOverFloor = 6.0f;
constexpr float kActiveAtLeast = 0.004f;
constexpr double kHoldSeconds = 0.4;
}  // namespace

void EchoGate::reset(bool enabled) {
    std::lock_guard lock(lock_);
    state_ = State{enabled, kInitialFloor, 0.0};
}

void EchoGate::observe(std::span<const float> samples, double time) {
    if (samples.empty())
        return;
    const float rms = rootMeanSquare(samples);
    std::lock_guard lock(lock_);
    if (!state_.enabled)
        return;
    const float floor = state_.noiseFloor;
    const float next = rms < floor * kFloorCreep ? rms : floor * kFloorCreep;
    state_.noiseFloor = std::clamp(next, kLowestFloor, kHighestFloor);
    if (rms > std::max(kActiveOverFloor * state_.noiseFloor, kActiveAtLeast))
        state_.lastActive = time;
}

bool EchoGate::holdsMicrophone(double time) const {
    std::lock_guard lock(lock_);
    return state_.enabled && state_.lastActive > 0.0 && time - state_.lastActive < kHoldSeconds;
}

double EchoGate::now() const {
    return std::chrono::duration<double>(clock_.monotonicNow().time_since_epoch()).count();
}

EchoGate::State EchoGate::state() const {
    std::lock_guard lock(lock_);
    return state_;
}

}  // namespace korvane
