#pragma once

// OverlayScreenRecordingFrame: the ScreenRecordingFrame of the program, over one
// ScreenRecordingFramePanel. show() covers the target's display: an area's display (nothing
// happens when it is gone), the display under the pointer for a window, a screen's display (the
// primary one for a window or screen whose display cannot be found). An area gets the dashed
// border just outside it. While `countdownEndsAt` is set, the countdown shows the seconds left,
// rounded up and never below 1, checked every 0.1 seconds; the island clears it when the
// recording runs. hide() takes the window off the screen and clears border and countdown. The
// window's number is given to captures to leave out only while the frame is shown. Main thread.

#include <chrono>
#include <cstdint>
#include <optional>

#include "capture/recording/frame/screen_recording_frame.h"
#include "capture/recording/frame/screen_recording_frame_panel.h"
#include "core/scheduling/scheduler.h"

namespace korvane {

// Where the frame shows for a target: the display (its number and frame) and the border.
struct ScreenRecordingFramePlacement {
    std::uint32_t display = 0;
    Rect displayFrame{};
    std::optional<Rect> border;

    bool operator==(const ScreenRecordingFramePlacement&) const = default;
};

// The placement for `target` on `displays` (desktop frames, primary first) with the pointer at
// `pointer`; none for an area whose display is gone, or when there is no display.
std::optional<ScreenRecordingFramePlacement> screenRecordingFramePlacement(
    const ScreenRecordingTarget& target, const std::vector<Rect>& displays,
    std::optional<Point> pointer);

// The box the border is stroked inside, 2 points wide: the area widened by 3 points on every
// side, so the line runs 1 to 3 points outside the area and never covers a recorded pixel.
Rect screenRecordingFrameBorderBox(const Rect& area);
inline constexpr double kScreenRecordingFrameBorderWidth = 2;
// The countdown circle's side.
inline constexpr double kScreenRecordingCountdownSide = 160;

// The countdown circle's centre: the border's centre, else the display's (of `displaySize`).
Point screenRecordingCountdownCentre(const std::optional<Rect>& border, Size displaySize);

// The seconds the countdown shows at `now`: those left until `endsAt`, rounded up, at least 1.
int screenRecordingCountdownNumber(WallTime now, WallTime endsAt);

class OverlayScreenRecordingFrame final : public ScreenRecordingFrame {
public:
    // How often the countdown is checked.
    static constexpr std::chrono::milliseconds kCountdownTick{100};

    // `panel` and `scheduler` outlive the frame.
    OverlayScreenRecordingFrame(ScreenRecordingFramePanel& panel, Scheduler& scheduler);

    void show(const ScreenRecordingTarget& target, std::optional<WallTime> endsAt) override;
    void hide() override;
    // The window's number while the frame is shown; none while hidden.
    std::optional<std::uint32_t> windowNumber() const override;

    bool isShown() const { return shown_; }
    // What the frame draws now.
    ScreenRecordingFrameContent content() const;

private:
    void countdownChanged();
    void tick();

    ScreenRecordingFramePanel& panel_;
    Scheduler& scheduler_;
    Subscription countdownSubscription_;
    Subscription ticker_;
    std::optional<Rect> border_;
    std::optional<int> countdown_;
    bool shown_ = false;
    bool made_ = false;
    bool showing_ = false;  // inside show(): the panel is shown at its end
};

}  // namespace korvane
