#include "island/layout/buttons/island_record_button.h"

#include <algorithm>
#include <cmath>

#include "core/localized.h"
#include "island/tools/texts/duration_text.h"

namespace korvane {
namespace {

using RecordButtonKind = ScreenRecordingService::Status::Kind;

double recordSecondsBetween(WallTime from, WallTime to) {
    return std::chrono::duration<double>(to - from).count();
}

constexpr double kPulseDimOpacity = 0.55;
// The running clock is drawn this long after each whole elapsed second.
constexpr double kClockRedrawLead = 0.01;

}  // namespace

std::string islandRecordSecondsLeftText(WallTime endsAt, WallTime now) {
    const double left = std::max(std::ceil(recordSecondsBetween(now, endsAt)), 0.0);
    return std::to_string(static_cast<long long>(left));
}

double islandRecordElapsedSeconds(const ScreenRecordingClock& clock, WallTime now) {
    return std::max(clock.elapsed(now), 0.0);
}

IslandRecordButtonLook islandRecordButtonLook(const ScreenRecordingService::Status& status,
                                              WallTime now, std::string_view locale) {
    IslandRecordButtonLook look;
    switch (status.kind) {
        case RecordButtonKind::idle:
            look.symbol = "record.circle";
            look.help =
                localized("IslandRecordButton", "Record the Screen — hold for more options");
            return look;
        case RecordButtonKind::countingDown:
            look.symbol = "record.circle";
            look.text = islandRecordSecondsLeftText(status.endsAt, now);
            look.capsule = IslandRecordCapsule::recordingRed;
            look.help = localized("IslandRecordButton", "Starting to record — click to cancel");
            look.accessibilityValue = look.text;
            return look;
        case RecordButtonKind::recording: {
            const double elapsed = islandRecordElapsedSeconds(status.clock, now);
            look.text = clockDurationText(elapsed, locale);
            look.accessibilityValue = look.text;
            if (status.clock.isPaused()) {
                look.symbol = "pause.fill";
                look.capsule = IslandRecordCapsule::orange;
                look.help =
                    localized("IslandRecordButton", "Recording paused — click to stop and save");
                return look;
            }
            look.symbol = "record.circle.fill";
            look.capsule = IslandRecordCapsule::recordingRed;
            look.help = localized("IslandRecordButton", "Recording — click to stop and save");
            look.pulses = true;
            const auto whole = static_cast<long long>(std::floor(elapsed));
            look.symbolOpacity = whole % 2 == 1 ? kPulseDimOpacity : 1.0;
            return look;
        }
        case RecordButtonKind::finishing:
            look.symbol = "ellipsis";
            look.capsule = IslandRecordCapsule::recordingRed;
            look.help = localized("IslandRecordButton", "Saving the recording…");
            look.accessibilityValue = std::string();
            return look;
    }
    return look;
}

WallTime islandRecordClockNextRedraw(const ScreenRecordingClock& clock, WallTime now) {
    const auto second = std::chrono::duration_cast<WallTime::duration>(std::chrono::seconds(1));
    if (!clock.runningSince)
        return now + second;
    const double fraction = clock.banked - std::floor(clock.banked);
    const WallTime start =
        *clock.runningSince + std::chrono::duration_cast<WallTime::duration>(
                                  std::chrono::duration<double>(kClockRedrawLead - fraction));
    if (now < start)
        return start;
    const auto passed = (now - start) / second;
    return start + (passed + 1) * second;
}

}  // namespace korvane
