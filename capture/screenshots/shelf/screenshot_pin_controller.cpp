#include "capture/screenshots/shelf/screenshot_pin_controller.h"

#include <algorithm>
#include <cmath>

#include "capture/screenshots/shelf/screenshot_shelf_service.h"
#include "platform/input/pasteboard.h"
#include "platform/media/picture_codec.h"

namespace korvane {

ScreenshotPinController::ScreenshotPinController(ScreenshotPinEnvironment environment)
    : environment_(std::move(environment)),
      self_(std::make_shared<ScreenshotPinController*>(this)) {}

ScreenshotPinController::~ScreenshotPinController() {
    *self_ = nullptr;
}

Size ScreenshotPinController::pointSize(const ScreenshotRecord& record) {
    const double scale = record.scale > 1 ? record.scale : 1;
    return {record.pixelWidth / scale, record.pixelHeight / scale};
}

Size ScreenshotPinController::fitSize(Size size, Size area, double fraction) {
    Size fitted{0, 0};
    if (size.width > 0 && size.height > 0 && area.width * fraction > 0 &&
        area.height * fraction > 0) {
        const double s = std::min(
            {1.0, area.width * fraction / size.width, area.height * fraction / size.height});
        fitted = {std::round(size.width * s), std::round(size.height * s)};
    }
    return {std::max(fitted.width, kSmallestSide), std::max(fitted.height, kSmallestSide)};
}

ScreenshotPinPlacement ScreenshotPinController::placement(Size pointSize, platform::ScreenRect area,
                                                          std::size_t open) {
    const Size size =
        fitSize(pointSize, {static_cast<double>(area.width), static_cast<double>(area.height)},
                kScreenShare);
    const double offset = static_cast<double>(open % kCascadeLength) * kCascadeStep;
    const double midX = area.x + area.width / 2.0;
    const double midY = area.y + area.height / 2.0;
    // Desktop coordinates grow downwards: "above the middle" subtracts.
    const PinFrame frame{midX - size.width / 2 + offset,
                         midY - size.height / 2 - kUpwardShare * area.height + offset, size.width,
                         size.height};
    const double k = std::min(kMinimumLongerSide / size.height, kMinimumLongerSide / size.width);
    return {frame, {std::round(size.width * k), std::round(size.height * k)}};
}

std::optional<double> ScreenshotPinController::scrollZoom(double delta, bool precise) {
    const double d = delta / (precise ? kPreciseScrollDivisor : kLineScrollDivisor);
    if (d == 0)
        return std::nullopt;
    return 1 + d;
}

std::optional<PinFrame> ScreenshotPinController::zoomed(PinFrame frame, double factor, Size minimum,
                                                        double widest) {
    const double width = std::min(std::max(minimum.width, factor * frame.width), widest);
    const double height =
        frame.width > 1 ? frame.height * width / frame.width : frame.height * width;
    if (height < minimum.height)
        return std::nullopt;
    const double midX = frame.x + frame.width / 2;
    const double midY = frame.y + frame.height / 2;
    return PinFrame{midX - width / 2, midY - height / 2, width, height};
}

void ScreenshotPinController::copyPicture(platform::Pasteboard& pasteboard,
                                          const std::string& picture) {
    pasteboard.write({{std::string(platform::Pasteboard::kPngType), picture},
                      {ScreenshotShelfService::kPasteboardSourceType,
                       ScreenshotShelfService::kPasteboardSource}});
}

void ScreenshotPinController::pin(const ScreenshotRecord& record, std::string picture,
                                  std::function<void()> markup) {
    if (!environment_.codec.headerSize(picture) || !environment_.makeWindow)
        return;
    platform::ScreenRect area = kNoScreenArea;
    const std::vector<platform::Screen> screens = environment_.screens.screens();
    if (!screens.empty()) {
        area = screens.front().visibleFrame;
        if (const auto pointer = environment_.screens.pointerLocation())
            for (const platform::Screen& screen : screens)
                if (screen.frame.contains(*pointer)) {
                    area = screen.visibleFrame;
                    break;
                }
    }
    const Size points = pointSize(record);
    const ScreenshotPinPlacement where = placement(points, area, pins_.size());

    const PinId id = nextId_++;
    const std::weak_ptr<ScreenshotPinController*> weak = self_;
    const auto live = [weak]() -> ScreenshotPinController* {
        const auto self = weak.lock();
        return self ? *self : nullptr;
    };
    ScreenshotPinActions actions{
        .copy =
            [live, picture] {
                if (ScreenshotPinController* self = live())
                    copyPicture(self->environment_.pasteboard, picture);
            },
        .markup =
            [live, id, markup = std::move(markup)] {
                ScreenshotPinController* self = live();
                if (!self)
                    return;
                const auto found = self->pins_.find(id);
                if (found == self->pins_.end())
                    return;
                // The pin closes before the editor opens.
                const std::function<void()> open = markup;
                found->second->close();
                self->forget(id);
                if (open)
                    open();
            },
        .closed =
            [live, id] {
                if (ScreenshotPinController* self = live())
                    self->forget(id);
            },
    };
    std::unique_ptr<ScreenshotPinWindow> window =
        environment_.makeWindow(picture, points, where, std::move(actions));
    if (!window)
        return;
    ScreenshotPinWindow& shown = *window;
    pins_.emplace(id, std::move(window));
    shown.show();
}

void ScreenshotPinController::forget(PinId id) {
    pins_.erase(id);
}

}  // namespace korvane
