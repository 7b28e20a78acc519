#include "capture/screenshots/screenshot_shelf_service.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "capture/screenshots/screenshot_file_name.h"
#include "core/clock.h"
#include "core/scheduler.h"

namespace korvane {

ScreenshotShelfService::ScreenshotShelfService(const ScreenshotCaptureService& capture,
                                               ScreenshotShooting& shooter, ScreenshotStore& store,
                                               platform::Screens& screens, Scheduler& mainQueue)
    : capture_(capture),
      shooter_(shooter),
      store_(store),
      screens_(screens),
      mainQueue_(mainQueue) {
    shelf.set(storedShelf());
    isLoaded = true;
}

ScreenshotShelf ScreenshotShelfService::storedShelf() {
    return ScreenshotShelf(store_.loadShelf());
}

ScreenshotShelfService::~ScreenshotShelfService() {
    *alive_ = false;
}

void ScreenshotShelfService::take(ScreenshotMode mode, std::optional<ScreenshotDelay> delay) {
    if (status.get().kind != Status::Kind::idle)
        return;
    // The text in an area needs text recognition, which this program does not run yet.
    if (mode == ScreenshotMode::text) {
        reportUnavailable();
        return;
    }
    // Only a whole screen waits: an area or a window is picked by the user when they are ready.
    if (!delay || mode != ScreenshotMode::screen) {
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
    if (status.get().kind == Status::Kind::capturing) {
        // The late answer of the interrupted capture is dropped; no hook is told.
        ++run_;
        shooter_.cancel();
        status.set(Status{});
        return;
    }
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
    if (mode != ScreenshotMode::window) {
        captureWithShooter(mode);
        return;
    }
    const std::optional<ScreenshotTarget> target = targetFor(mode);
    if (!target) {
        endWithout(ScreenshotFailure::failed);
        return;
    }
    status.set(Status{.kind = Status::Kind::capturing, .mode = mode});
    if (willCapture)
        willCapture(mode);
    // The shelf keeps its pictures as PNG files.
    capture_.capture(
        *target,
        [this, mode, alive = alive_, run = ++run_](ScreenshotCaptureService::CaptureResult result) {
            if (!*alive || run != run_)
                return;
            status.set(Status{});
            if (!result) {
                const bool refused =
                    result.error() == ScreenshotCaptureService::CaptureError::permissionDenied;
                endWithout(refused ? ScreenshotFailure::permission : ScreenshotFailure::failed);
                return;
            }
            keep(mode, std::move(result).value());
        },
        ScreenshotCaptureService::Archive::png);
}

void ScreenshotShelfService::captureWithShooter(ScreenshotMode mode) {
    const std::optional<ScreenshotTarget> screen =
        mode == ScreenshotMode::screen ? targetFor(mode) : std::nullopt;
    if (mode == ScreenshotMode::screen && !screen) {
        endWithout(ScreenshotFailure::failed);
        return;
    }
    status.set(Status{.kind = Status::Kind::capturing, .mode = mode});
    if (willCapture)
        willCapture(mode);
    const std::uint64_t run = ++run_;
    const auto current = [this, alive = alive_, run] { return *alive && run == run_; };
    if (mode == ScreenshotMode::screen) {
        shooter_.captureDisplay(
            *screen->display,
            windowsToLeaveOut ? windowsToLeaveOut() : std::vector<std::uint32_t>{},
            [this, current](Result<ScreenshotShot> shot) {
                if (!current())
                    return;
                status.set(Status{});
                if (!shot)
                    endWithout(ScreenshotFailure::failed);
                else
                    keepShot(ScreenshotMode::screen, std::move(shot).value());
            });
        return;
    }
    shooter_.capture(mode, true,
                     [this, current, mode](Result<ScreenshotShooting::Outcome> outcome) {
                         if (!current())
                             return;
                         status.set(Status{});
                         if (!outcome) {
                             endWithout(ScreenshotFailure::failed);
                         } else if (outcome->kind == ScreenshotShooting::Outcome::Kind::shot) {
                             keepShot(mode, std::move(outcome->shot));
                         } else if (didEndWithoutPicture) {
                             didEndWithoutPicture();
                         }
                     });
}

void ScreenshotShelfService::keepShot(ScreenshotMode mode, ScreenshotShot shot) {
    const WallTime now = mainQueue_.clock().now();
    const ScreenshotRecord record{
        .id = Uuid::random(),
        .date = now,
        .mode = mode,
        .pixelWidth = shot.pixelWidth,
        .pixelHeight = shot.pixelHeight,
        .scale = shot.scale,
        .fileName = screenshotFileName(now, {}) + ".png",
    };
    putOnShelf(record, std::move(shot.png));
}

void ScreenshotShelfService::keep(ScreenshotMode mode, AssistantScreenshot picture) {
    const ScreenshotRecord record{
        .id = picture.id,
        .date = picture.capturedAt,
        .mode = mode,
        .pixelWidth = picture.pixelSize.width,
        .pixelHeight = picture.pixelSize.height,
        .scale = picture.captureScale,
        .fileName = screenshotFileName(picture.capturedAt, {}) + ".png",
    };
    putOnShelf(record, std::move(picture.archiveData));
}

void ScreenshotShelfService::putOnShelf(const ScreenshotRecord& record, std::string png) {
    // Queued in this order on the store's queue: the picture, the pictures pushed off, the list.
    store_.write(std::move(png), record);
    ScreenshotShelf now = shelf.get();
    store_.remove(now.add(record));
    store_.save(now.records);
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
    const std::optional<ScreenshotRecord> removed = now.remove(id);
    if (!removed)
        return;
    store_.remove({*removed});
    store_.save(now.records);
    shelf.set(std::move(now));
    if (report)
        report(ScreenshotReport{.kind = ScreenshotReport::Kind::deleted});
}

void ScreenshotShelfService::loadPicture(
    const ScreenshotRecord& record, std::function<void(std::optional<ScreenshotPicture>)> done) {
    if (!this->record(record.id)) {
        done(std::nullopt);
        return;
    }
    store_.data(record, [done = std::move(done)](std::optional<std::string> png) {
        if (!png) {
            done(std::nullopt);
            return;
        }
        done(ScreenshotPicture{std::vector<std::uint8_t>(png->begin(), png->end())});
    });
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
