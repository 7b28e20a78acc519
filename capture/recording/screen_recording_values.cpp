#include "capture/recording/screen_recording_values.h"

#include <algorithm>
#include <chrono>
#include <type_traits>
#include <utility>

#include "core/localized.h"

namespace korvane {

static_assert(std::is_nothrow_move_constructible_v<ScreenRecordingPreview::Value>);
static_assert(std::is_nothrow_move_assignable_v<ScreenRecordingPreview::Value>);

ScreenRecordingPreview::ScreenRecordingPreview() = default;
ScreenRecordingPreview::ScreenRecordingPreview(Value value) : value(std::move(value)) {}
ScreenRecordingPreview::ScreenRecordingPreview(const ScreenRecordingPreview& other) = default;
ScreenRecordingPreview::ScreenRecordingPreview(ScreenRecordingPreview&& other) noexcept = default;
ScreenRecordingPreview& ScreenRecordingPreview::operator=(const ScreenRecordingPreview& other) =
    default;
ScreenRecordingPreview& ScreenRecordingPreview::operator=(ScreenRecordingPreview&& other) noexcept =
    default;
ScreenRecordingPreview::~ScreenRecordingPreview() = default;

bool ScreenRecordingPreview::operator==(const ScreenRecordingPreview& other) const = default;

std::string screenRecordingModeTitle(ScreenRecordingMode mode) {
    switch (mode) {
        case ScreenRecordingMode::area:
            return localized("ScreenRecordingMode", "Area");
        case ScreenRecordingMode::window:
            return localized("ScreenRecordingMode", "Window");
        case ScreenRecordingMode::screen:
            return localized("ScreenRecordingMode", "Screen");
    }
    return {};
}

std::string screenRecordingModeHelpText(ScreenRecordingMode mode) {
    switch (mode) {
        case ScreenRecordingMode::area:
            return localized("ScreenRecordingMode", "Drag across the part of the screen to record");
        case ScreenRecordingMode::window:
            return localized("ScreenRecordingMode", "Click the window to record");
        case ScreenRecordingMode::screen:
            return localized("ScreenRecordingMode", "Record the whole screen");
    }
    return {};
}

namespace {

double screenRecordingStretchSeconds(WallTime from, WallTime to) {
    return std::max(0.0, std::chrono::duration<double>(to - from).count());
}

}  // namespace

double ScreenRecordingClock::elapsed(WallTime moment) const {
    if (!runningSince)
        return banked;
    return banked + screenRecordingStretchSeconds(*runningSince, moment);
}

void ScreenRecordingClock::pause(WallTime moment) {
    if (!runningSince)
        return;
    banked += screenRecordingStretchSeconds(*runningSince, moment);
    runningSince.reset();
}

void ScreenRecordingClock::resume(WallTime moment) {
    if (!runningSince)
        runningSince = moment;
}

}  // namespace korvane
