#include "capture/screenshots/shelf/screenshot_shelf_service.h"

#include <utility>

#include "capture/screenshots/screenshot_file_name.h"
#include "capture/screenshots/screenshot_pictures.h"
#include "capture/screenshots/shelf/screenshot_store.h"
#include "core/scheduling/executor.h"
#include "core/logger.h"

namespace korvane {

namespace screenshot_shelf_service {

const Logger& log() {
    static const Logger logger("app.korvane", "Screenshot");
    return logger;
}

std::string shooterErrorText(const Error& error) {
    return error.message.empty() ? error.code : error.message;
}

}  // namespace screenshot_shelf_service

ScreenshotShelfService::ScreenshotShelfService(ScreenshotEnvironment environment,
                                               const platform::PictureCodec& codec,
                                               Executor& pictureWork, Executor& mainQueue)
    : environment_(std::move(environment)),
      codec_(codec),
      pictureWork_(pictureWork),
      mainQueue_(mainQueue) {}

ScreenshotShelfService::~ScreenshotShelfService() {
    *alive_ = false;
}

void ScreenshotShelfService::loadIfNeeded() {
    if (isLoaded)
        return;
    isLoaded = true;
    shelf.set(storedShelf());
}

ScreenshotShelf ScreenshotShelfService::storedShelf() {
    return ScreenshotShelf(environment_.store.load());
}

std::function<bool()> ScreenshotShelfService::isAlive() const {
    return [alive = alive_] { return *alive; };
}

std::function<bool()> ScreenshotShelfService::runIsCurrent(std::uint64_t run) const {
    return [this, alive = alive_, run] { return *alive && run == run_; };
}

void ScreenshotShelfService::take(ScreenshotMode mode, std::optional<ScreenshotDelay> delay) {
    loadIfNeeded();
    switch (status.get().kind) {
        case Status::Kind::countingDown:
            // The same shortcut pressed again stops the countdown.
            cancel();
            return;
        case Status::Kind::capturing:
        case Status::Kind::reading:
            return;
        case Status::Kind::idle:
            break;
    }
    if (!environment_.hasPermission()) {
        environment_.requestPermission();
        preview.set(ScreenshotPreview{ScreenshotPreview::Failure{ScreenshotFailure::permission}});
        if (captureObserver)
            captureObserver->didCapture();
        return;
    }
    preview.set(std::nullopt);
    // Only a whole screen waits: an area or a window is picked by the user when they are ready.
    if (delay && mode == ScreenshotMode::screen)
        beginCountdown(*delay);
    else
        beginCapture(mode, true);
}

void ScreenshotShelfService::beginCountdown(ScreenshotDelay delay) {
    const std::uint64_t run = ++run_;
    const Duration wait = delayLength(delay);
    const WallTime deadline =
        environment_.now() + std::chrono::duration_cast<WallTime::duration>(wait);
    status.set(Status{
        .kind = Status::Kind::countingDown, .endsAt = deadline, .mode = ScreenshotMode::screen});
    stripState.set(ScreenshotStripState{deadline});
    if (captureObserver)
        captureObserver->willCapture(ScreenshotMode::screen);
    countdownTask_ = environment_.sleep(wait, [this, current = runIsCurrent(run)] {
        if (!current())
            return;
        countdownTask_.reset();
        stripState.set(std::nullopt);
        status.set(Status{});
        beginCapture(ScreenshotMode::screen, false);
    });
}

void ScreenshotShelfService::cancel() {
    switch (status.get().kind) {
        case Status::Kind::idle:
        case Status::Kind::reading:
            return;
        case Status::Kind::countingDown:
            ++run_;
            countdownTask_.reset();
            stripState.set(std::nullopt);
            status.set(Status{});
            // The island stepped aside for the countdown: it comes back, as after a cancelled
            // area.
            if (captureObserver)
                captureObserver->didEndWithoutPicture();
            return;
        case Status::Kind::capturing:
            // The late answer of the interrupted capture is dropped by the run number; no callback.
            ++run_;
            environment_.shooter.cancel();
            status.set(Status{});
            return;
    }
}

void ScreenshotShelfService::beginCapture(ScreenshotMode mode, bool tell) {
    const std::uint64_t run = ++run_;
    status.set(Status{.kind = Status::Kind::capturing, .mode = mode});
    if (tell && captureObserver)
        captureObserver->willCapture(mode);
    const ScreenshotPreferences preferences = environment_.preferences();
    if (mode == ScreenshotMode::screen) {
        captureScreen(run, preferences);
        return;
    }
    environment_.shooter.capture(
        mode, preferences.windowShadow,
        [this, current = runIsCurrent(run), mode, preferences,
         run](Result<ScreenshotShooting::Outcome> outcome) {
            if (!current())
                return;
            if (!outcome) {
                endWithFailure(screenshot_shelf_service::shooterErrorText(outcome.error()));
                return;
            }
            switch (outcome->kind) {
                case ScreenshotShooting::Outcome::Kind::shot:
                    handleShot(std::move(outcome->shot), mode, preferences, run);
                    return;
                case ScreenshotShooting::Outcome::Kind::cancelled:
                    status.set(Status{});
                    if (captureObserver)
                        captureObserver->didEndWithoutPicture();
                    return;
                case ScreenshotShooting::Outcome::Kind::copiedBySystem:
                    status.set(Status{});
                    environment_.playShutter();
                    sendReport(ScreenshotReport{.kind = ScreenshotReport::Kind::copiedBySystem});
                    if (captureObserver)
                        captureObserver->didEndWithoutPicture();
                    return;
            }
        });
}

void ScreenshotShelfService::captureScreen(std::uint64_t run,
                                           const ScreenshotPreferences& preferences) {
    const std::optional<ScreenshotDisplay> display = environment_.pointerDisplay();
    if (!display) {
        endWithFailure("no display to capture");
        return;
    }
    std::vector<std::uint32_t> leavingOut =
        windowsToLeaveOut ? windowsToLeaveOut() : std::vector<std::uint32_t>{};
    environment_.shooter.captureDisplay(
        display->screen.frame, std::move(leavingOut),
        [this, current = runIsCurrent(run), preferences, run](Result<ScreenshotShot> shot) {
            if (!current())
                return;
            if (!shot)
                endWithFailure(screenshot_shelf_service::shooterErrorText(shot.error()));
            else
                handleShot(std::move(shot).value(), ScreenshotMode::screen, preferences, run);
        });
}

void ScreenshotShelfService::endWithFailure(const std::string& reason) {
    screenshot_shelf_service::log().error("Screenshot failed: {}", reason);
    status.set(Status{});
    preview.set(ScreenshotPreview{ScreenshotPreview::Failure{ScreenshotFailure::failed}});
    if (captureObserver)
        captureObserver->didCapture();
}

void ScreenshotShelfService::handleShot(ScreenshotShot shot, ScreenshotMode mode,
                                        ScreenshotPreferences preferences, std::uint64_t run) {
    environment_.playShutter();
    if (mode == ScreenshotMode::text) {
        recogniseText(std::move(shot.png), run);
        return;
    }
    const WallTime now = environment_.now();
    ScreenshotRecord record{
        .id = Uuid::random(),
        .date = now,
        .mode = mode,
        .pixelWidth = shot.pixelWidth,
        .pixelHeight = shot.pixelHeight,
        .scale = shot.scale,
        .fileName = safeFileName(screenshotFileName(now, {})) + ".png",
    };
    if (preferences.copiesToClipboard)
        copyPicture(shot.png, record.id);
    if (preferences.savesToFolder)
        saving_.insert(record.id.toString());
    if (preferences.keepsRecents) {
        setLoose(std::nullopt);
        // Queued in this order on the store's queue: the picture, the pictures pushed off, the
        // list.
        environment_.store.savePicture(shot.png, record);
        ScreenshotShelf now = shelf.get();
        forget(now.add(record));
        environment_.store.saveRecords(now.records);
        shelf.set(std::move(now));
    } else {
        setLoose(Loose{record, shot.png});
    }
    // The saved copy and the thumbnail are made off the main thread; the run may have moved on
    // meanwhile (a cancel does nothing while the status is capturing, but a newer service run
    // must not be told). The work queue may run this after the service is gone: it touches only
    // the codec, the saved copies and the main queue, which outlive the service.
    pictureWork_.post([this, &codec = codec_, &mainQueue = mainQueue_, alive = alive_,
                       savedCopies = savedCopies_, current = runIsCurrent(run), record,
                       png = std::move(shot.png), preferences]() mutable {
        std::optional<Result<SavedFile>> saved;
        if (preferences.savesToFolder)
            saved = writeIntoUserFolder(codec, png, record, preferences, *savedCopies);
        std::optional<platform::EncodedPicture> made = screenshotThumbnail(codec, png);
        mainQueue.post([this, alive, current, record, made = std::move(made),
                        saved = std::move(saved), preferences] {
            if (!*alive)
                return;
            std::optional<ScreenshotReport> saveReport;
            if (saved)
                saveReport = takeInSave(record.id, *saved, preferences);
            const std::string key = record.id.toString();
            if (made && this->record(record.id))
                thumbnails_[key] = *made;
            else
                thumbnails_.erase(key);
            if (!current())
                return;
            finishPicture(record, saveReport);
        });
    });
}

void ScreenshotShelfService::finishPicture(const ScreenshotRecord& taken,
                                           std::optional<ScreenshotReport> saveReport) {
    status.set(Status{});
    // The record as it stands now: an action while the thumbnail was made may have changed it.
    preview.set(ScreenshotPreview{ScreenshotPreview::Picture{record(taken.id).value_or(taken)}});
    if (captureObserver)
        captureObserver->didCapture();
    if (saveReport)
        sendReport(*saveReport);
}

void ScreenshotShelfService::recogniseText(std::string png, std::uint64_t run) {
    status.set(Status{.kind = Status::Kind::reading});
    environment_.readText(std::move(png),
                          [this, current = runIsCurrent(run)](std::optional<std::string> text) {
                              if (!current())
                                  return;
                              status.set(Status{});
                              if (text) {
                                  copyTextToPasteboard(*text);
                                  preview.set(ScreenshotPreview{ScreenshotPreview::Text{*text}});
                              } else {
                                  preview.set(ScreenshotPreview{ScreenshotPreview::NoText{}});
                              }
                              if (captureObserver)
                                  captureObserver->didCapture();
                          });
}

void ScreenshotShelfService::setLoose(std::optional<Loose> loose) {
    // The picture that stops being loose goes with its thumbnail and cards: nothing else would
    // ever remove them.
    if (loose_ && (!loose || loose->record.id != loose_->record.id)) {
        forgetPictures(loose_->record.id);
        // Its copy for dragging out, if one was made, is not needed any more.
        removeLooseDragCopy(loose_->record.id);
    }
    loose_ = std::move(loose);
}

void ScreenshotShelfService::removeLooseDragCopy(Uuid id) {
    if (const Result<std::filesystem::path> temporary = environment_.temporaryFolder()) {
        std::error_code ignored;
        std::filesystem::remove_all(*temporary / kLooseFolderName / id.toString(), ignored);
    }
}

void ScreenshotShelfService::forget(const std::vector<ScreenshotRecord>& records) {
    environment_.store.removePictures(records);
    for (const ScreenshotRecord& gone : records)
        forgetPictures(gone.id);
}

void ScreenshotShelfService::forgetPictures(Uuid id) {
    thumbnails_.erase(id.toString());
    std::erase_if(cards_, [&](const auto& entry) { return entry.first.id == id; });
}

std::uint32_t ScreenshotShelfService::displayUnderPointer() {
    const std::optional<ScreenshotDisplay> display = environment_.pointerDisplay();
    return display ? display->number : 0;
}

std::optional<ScreenshotRecord> ScreenshotShelfService::record(Uuid id) const {
    if (std::optional<ScreenshotRecord> found = shelf.get().record(id))
        return found;
    if (loose_ && loose_->record.id == id)
        return loose_->record;
    return std::nullopt;
}

void ScreenshotShelfService::sendReport(ScreenshotReport outcome) {
    if (report)
        report(outcome);
}

}  // namespace korvane
