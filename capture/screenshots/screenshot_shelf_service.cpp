#include "capture/screenshots/screenshot_shelf_service.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/clock.h"
#include "core/scheduler.h"

namespace korvane {

ScreenshotShelfService::ScreenshotShelfService(const ScreenshotCaptureService& capture,
                                               platform::Screens& screens, Scheduler& mainQueue)
    : capture_(capture), screens_(screens), mainQueue_(mainQueue) {
    isLoaded = true;
}

ScreenshotShelfService::~ScreenshotShelfService() {
    *alive_ = false;
}

void ScreenshotShelfService::take(ScreenshotMode mode, std::optional<ScreenshotDelay> delay) {
    if (status.get().kind != Status::Kind::idle)
        return;
    // An area the user draws and the text in it need a selection tool this program does not run.
    if (mode == ScreenshotMode::selection || mode == ScreenshotMode::text) {
        reportUnavailable();
        return;
    }
    if (!delay) {
        capture(mode);
        return;
    }
    const Duration wait = delayLength(*delay);
    const WallTime endsAt =
        mainQueue_.clock().now() + std::chrono::duration_cast<WallTime::duration>(wait);
    status.set(Status{.kind = Status::Kind::countingDown, .endsAt = endsAt, .mode = mode});
    countdown_ = mainQueue_.after(wait, [this, mode] {
        status.set(Status{});
        capture(mode);
    });
}

void ScreenshotShelfService::cancel() {
    if (status.get().kind != Status::Kind::countingDown)
        return;
    countdown_.reset();
    status.set(Status{});
    if (didEndWithoutPicture)
        didEndWithoutPicture();
}

std::optional<ScreenshotTarget> ScreenshotShelfService::targetFor(ScreenshotMode mode) {
    if (mode == ScreenshotMode::window)
        return ScreenshotTarget::frontWindow();
    const std::vector<platform::Screen> all = screens_.screens();
    if (all.empty())
        return std::nullopt;
    const std::uint32_t index = displayUnderPointer();
    return ScreenshotTarget::screen(all[std::min<std::size_t>(index, all.size() - 1)].frame);
}

void ScreenshotShelfService::capture(ScreenshotMode mode) {
    const std::optional<ScreenshotTarget> target = targetFor(mode);
    if (!target) {
        endWithout(ScreenshotFailure::failed);
        return;
    }
    status.set(Status{.kind = Status::Kind::capturing, .mode = mode});
    if (willCapture)
        willCapture(mode);
    capture_.capture(
        *target, [this, mode, alive = alive_](ScreenshotCaptureService::CaptureResult result) {
            if (!*alive)
                return;
            status.set(Status{});
            if (!result) {
                const bool refused =
                    result.error() == ScreenshotCaptureService::CaptureError::permissionDenied;
                endWithout(refused ? ScreenshotFailure::permission : ScreenshotFailure::failed);
                return;
            }
            keep(mode, std::move(result).value());
        });
}

void ScreenshotShelfService::keep(ScreenshotMode mode, AssistantScreenshot picture) {
    const ScreenshotRecord record{
        .id = picture.id,
        .date = picture.capturedAt,
        .mode = mode,
        .pixelWidth = picture.pixelSize.width,
        .pixelHeight = picture.pixelSize.height,
        .scale = picture.captureScale,
        .fileName = picture.id.toString() + "@" +
                    AssistantScreenshot::scaleText(picture.captureScale) + "x.png",
    };
    pictures_[record.id] = std::move(picture.archiveData);
    ScreenshotShelf now = shelf.get();
    now.records.insert(now.records.begin(), record);
    while (now.records.size() > ScreenshotShelf::limit) {
        pictures_.erase(now.records.back().id);
        now.records.pop_back();
    }
    shelf.set(std::move(now));
    preview.set(ScreenshotPreview{ScreenshotPreview::Picture{record}});
    if (didCapture)
        didCapture();
}

void ScreenshotShelfService::endWithout(ScreenshotFailure reason) {
    status.set(Status{});
    preview.set(ScreenshotPreview{ScreenshotPreview::Failure{reason}});
    if (didEndWithoutPicture)
        didEndWithoutPicture();
}

void ScreenshotShelfService::reportUnavailable() {
    if (report)
        report(ScreenshotReport{.kind = ScreenshotReport::Kind::unavailable});
}

void ScreenshotShelfService::copy(Uuid) {
    reportUnavailable();
}

void ScreenshotShelfService::paste(Uuid, std::function<void(bool pasted)> done) {
    done(false);
}

void ScreenshotShelfService::save(Uuid) {
    reportUnavailable();
}

void ScreenshotShelfService::saveAs(Uuid) {
    reportUnavailable();
}

void ScreenshotShelfService::copyText(Uuid) {
    reportUnavailable();
}

void ScreenshotShelfService::showInFinder(Uuid) {
    reportUnavailable();
}

void ScreenshotShelfService::deleteScreenshot(Uuid id) {
    ScreenshotShelf now = shelf.get();
    const auto found =
        std::find_if(now.records.begin(), now.records.end(),
                     [&](const ScreenshotRecord& record) { return record.id == id; });
    if (found == now.records.end())
        return;
    now.records.erase(found);
    pictures_.erase(id);
    shelf.set(std::move(now));
    if (report)
        report(ScreenshotReport{.kind = ScreenshotReport::Kind::deleted});
}

void ScreenshotShelfService::loadPicture(
    const ScreenshotRecord& record, std::function<void(std::optional<ScreenshotPicture>)> done) {
    const auto found = pictures_.find(record.id);
    if (found == pictures_.end()) {
        done(std::nullopt);
        return;
    }
    done(ScreenshotPicture{std::vector<std::uint8_t>(found->second.begin(), found->second.end())});
}

std::uint32_t ScreenshotShelfService::displayUnderPointer() {
    const std::optional<platform::ScreenPoint> pointer = screens_.pointerLocation();
    if (!pointer)
        return 0;
    const std::vector<platform::Screen> all = screens_.screens();
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i].frame.contains(*pointer))
            return static_cast<std::uint32_t>(i);
    return 0;
}

}  // namespace korvane
