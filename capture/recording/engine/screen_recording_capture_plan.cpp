#include "capture/recording/engine/screen_recording_capture_plan.h"

#include <algorithm>
#include <cmath>

#include "core/overloaded.h"

namespace korvane {

int screenRecordingPixelLength(double points, double scale) {
    const double pixels = std::round(points * scale);  // std::round: halves away from zero
    if (!(pixels >= 2))
        return 2;
    const auto whole = static_cast<int>(std::min(pixels, 1.0e8));
    return whole - whole % 2;
}

namespace {

// `length` pixels from `start` kept inside [low, low + span): moved back from the far edge.
int screenRecordingClampedStart(int start, int length, int low, int span) {
    return std::max(low, std::min(start, low + span - length));
}

}  // namespace

Result<platform::ScreenFrameRequest, ScreenshotError> screenRecordingFrameRequest(
    const ScreenRecordingTarget& target, const std::vector<platform::Screen>& screens) {
    using Request = platform::ScreenFrameRequest;
    return std::visit(
        Overloaded{
            [&](const ScreenRecordingTarget::Area& area) -> Result<Request, ScreenshotError> {
                if (area.display >= screens.size())
                    return fail(ScreenshotError::noDisplay);
                const platform::ScreenRect& frame = screens[area.display].frame;
                const int width =
                    std::min(screenRecordingPixelLength(area.rect.width, 1), frame.width);
                const int height =
                    std::min(screenRecordingPixelLength(area.rect.height, 1), frame.height);
                const int x =
                    screenRecordingClampedStart(frame.x + static_cast<int>(std::round(area.rect.x)),
                                                width, frame.x, frame.width);
                const int y =
                    screenRecordingClampedStart(frame.y + static_cast<int>(std::round(area.rect.y)),
                                                height, frame.y, frame.height);
                Request request;
                request.area = {x, y, width, height};
                return request;
            },
            [&](const ScreenRecordingTarget::Screen& screen) -> Result<Request, ScreenshotError> {
                if (screens.empty())
                    return fail(ScreenshotError::noDisplay);
                const std::size_t index = screen.display < screens.size() ? screen.display : 0;
                Request request;
                request.area = screens[index].frame;
                return request;
            },
            [&](const ScreenRecordingTarget::Window& window) -> Result<Request, ScreenshotError> {
                Request request;
                request.kind = Request::Kind::window;
                request.window = window.id;
                return request;
            },
        },
        target.value);
}

}  // namespace korvane
