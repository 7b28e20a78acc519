#include "capture/recording/frame/overlay_screen_recording_frame.h"

#include <cmath>
#include <type_traits>
#include <variant>

namespace korvane {

std::optional<ScreenRecordingFramePlacement> screenRecordingFramePlacement(
    const ScreenRecordingTarget& target, const std::vector<Rect>& displays,
    std::optional<Point> pointer) {
    if (displays.empty())
        return std::nullopt;
    const auto on = [&](std::size_t index, std::optional<Rect> border) {
        return ScreenRecordingFramePlacement{static_cast<std::uint32_t>(index), displays[index],
                                             border};
    };
    return std::visit(
        [&](const auto& value) -> std::optional<ScreenRecordingFramePlacement> {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, ScreenRecordingTarget::Area>) {
                if (value.display >= displays.size())
                    return std::nullopt;
                return on(value.display, value.rect);
            } else if constexpr (std::is_same_v<T, ScreenRecordingTarget::Window>) {
                if (pointer)
                    for (std::size_t i = 0; i < displays.size(); ++i)
                        if (displays[i].contains(*pointer))
                            return on(i, std::nullopt);
                return on(0, std::nullopt);
            } else {
                return on(value.display < displays.size() ? value.display : 0, std::nullopt);
            }
        },
        target.value);
}

Rect screenRecordingFrameBorderBox(const Rect& area) {
    return {area.x - 3, area.y - 3, area.width + 6, area.height + 6};
}

Point screenRecordingCountdownCentre(const std::optional<Rect>& border, Size displaySize) {
    if (border)
        return {border->midX(), border->midY()};
    return {displaySize.width / 2, displaySize.height / 2};
}

int screenRecordingCountdownNumber(WallTime now, WallTime endsAt) {
    const double left = std::chrono::duration<double>(endsAt - now).count();
    const double rounded = std::ceil(left);
    return rounded < 1 ? 1 : static_cast<int>(rounded);
}

OverlayScreenRecordingFrame::OverlayScreenRecordingFrame(ScreenRecordingFramePanel& panel,
                                                         Scheduler& scheduler)
    : panel_(panel), scheduler_(scheduler) {
    countdownSubscription_ =
        countdownEndsAt.subscribe([this](const std::optional<WallTime>&) { countdownChanged(); });
}

void OverlayScreenRecordingFrame::show(const ScreenRecordingTarget& target,
                                       std::optional<WallTime> endsAt) {
    const auto placement =
        screenRecordingFramePlacement(target, panel_.displays(), panel_.pointerLocation());
    if (!placement)
        return;
    border_ = placement->border;
    shown_ = true;
    showing_ = true;
    countdownEndsAt.set(endsAt);
    countdownChanged();
    showing_ = false;
    made_ = true;
    panel_.show(placement->displayFrame, content());
}

void OverlayScreenRecordingFrame::hide() {
    if (made_)
        panel_.hide();
    shown_ = false;
    border_.reset();
    countdownEndsAt.set(std::nullopt);
    ticker_ = {};
    countdown_.reset();
}

std::optional<std::uint32_t> OverlayScreenRecordingFrame::windowNumber() const {
    return shown_ ? panel_.windowNumber() : std::nullopt;
}

ScreenRecordingFrameContent OverlayScreenRecordingFrame::content() const {
    return {border_, countdown_};
}

void OverlayScreenRecordingFrame::countdownChanged() {
    ticker_ = {};
    countdown_.reset();
    if (!shown_)
        return;
    if (countdownEndsAt.get()) {
        countdown_ =
            screenRecordingCountdownNumber(scheduler_.clock().now(), *countdownEndsAt.get());
        ticker_ = scheduler_.every(kCountdownTick, [this] { tick(); });
    }
    if (!showing_)
        panel_.draw(content());
}

void OverlayScreenRecordingFrame::tick() {
    const auto& endsAt = countdownEndsAt.get();
    if (!shown_ || !endsAt)
        return;
    const int number = screenRecordingCountdownNumber(scheduler_.clock().now(), *endsAt);
    if (number == countdown_)
        return;
    countdown_ = number;
    panel_.draw(content());
}

}  // namespace korvane
