#include "island/capture/island_capture_hand_back.h"

#include <utility>
#include <variant>

#include "capture/recording/frame/screen_recording_frame.h"
#include "capture/recording/screen_recording_service.h"
#include "capture/screenshots/screenshot_service.h"
#include "island/capture/island_capture_stage.h"
#include "island/island_model.h"
#include "settings/app_settings.h"
#include "tools/color_picker/color_picker_service.h"

namespace korvane {
namespace {

// Whether a display's frame holds the pointer. A desktop pixel row lies between two island
// y values, so the frame holds its top edge and not its bottom one: the pointer on the top row
// of a display (where the island rests) belongs to that display.
bool holdsPointer(const Rect& frame, Point pointer) {
    return pointer.x >= frame.minX() && pointer.x < frame.maxX() && pointer.y > frame.minY() &&
           pointer.y <= frame.maxY();
}

}  // namespace

IslandCaptureHandBack::IslandCaptureHandBack(IslandModel& model, const AppSettings& settings,
                                             IslandCaptureStage& stage,
                                             IslandCaptureServices services)
    : model_(model), settings_(settings), stage_(stage), services_(services) {}

IslandCaptureHandBack::~IslandCaptureHandBack() {
    if (services_.screenshots.captureObserver == this)
        services_.screenshots.captureObserver = nullptr;
    if (services_.recording.recordingObserver == this)
        services_.recording.recordingObserver = nullptr;
    if (services_.colorPicker.pickObserver == this)
        services_.colorPicker.pickObserver = nullptr;
}

void IslandCaptureHandBack::installHooks() {
    services_.screenshots.captureObserver = this;
    services_.recording.recordingObserver = this;
    services_.colorPicker.pickObserver = this;
}

void IslandCaptureHandBack::willCapture(ScreenshotMode) {
    screenshotWillCapture();
}

void IslandCaptureHandBack::didCapture() {
    screenshotCaptured();
}

void IslandCaptureHandBack::didEndWithoutPicture() {
    returnAfterCapture(IslandCaptureKind::screenshot);
}

void IslandCaptureHandBack::willStart(const ScreenRecordingTarget& target) {
    recordingWillStart(target);
}

void IslandCaptureHandBack::didEnd() {
    recordingEnded();
}

void IslandCaptureHandBack::didFinish() {
    recordingFinished();
}

void IslandCaptureHandBack::didPick() {
    colorPicked();
}

void IslandCaptureHandBack::didCancel() {
    returnAfterCapture(IslandCaptureKind::color);
}

std::optional<IslandDisplay>& IslandCaptureHandBack::field(IslandCaptureKind kind) {
    switch (kind) {
        case IslandCaptureKind::screenshot:
            return screenshotReturnsTo_;
        case IslandCaptureKind::recording:
            return recordingReturnsTo_;
        case IslandCaptureKind::color:
            break;
    }
    return colorReturnsTo_;
}

const std::optional<IslandDisplay>& IslandCaptureHandBack::returnsTo(IslandCaptureKind kind) const {
    return const_cast<IslandCaptureHandBack*>(this)->field(kind);
}

void IslandCaptureHandBack::captureStarting(IslandCaptureKind kind) {
    const bool open = isOpen(stage_.presentation());
    field(kind) = open && model_.isPinned.get() ? stage_.activeDisplay() : std::nullopt;
    if (open)
        stage_.foldWithoutAnimation();
}

void IslandCaptureHandBack::returnTo(const IslandDisplay& display) {
    stage_.showIsland(IslandPresentation::expanded, display, /*entered=*/false, /*animated=*/true);
    model_.isPinned.set(true);
}

void IslandCaptureHandBack::returnAfterCapture(IslandCaptureKind kind) {
    if (std::optional<IslandDisplay> display = std::exchange(field(kind), std::nullopt))
        returnTo(*display);
}

std::optional<IslandDisplay> IslandCaptureHandBack::previewDisplay() const {
    const Point pointer = stage_.pointerLocation();
    for (const IslandDisplay& display : stage_.displays())
        if (holdsPointer(display.frame, pointer))
            return display;
    return stage_.activeScreenDisplay();
}

bool IslandCaptureHandBack::mayAppearOn(const IslandDisplay& display) const {
    return settings_.islandShowOverFullScreen.get() || !stage_.isFullScreen(display);
}

void IslandCaptureHandBack::peek(const IslandDisplay& display, double lingerSeconds) {
    stage_.showIsland(IslandPresentation::peek, display, /*entered=*/false, /*animated=*/true);
    stage_.linger(lingerSeconds);
}

void IslandCaptureHandBack::screenshotWillCapture() {
    captureStarting(IslandCaptureKind::screenshot);
    stage_.endKeyboardCaptures();
}

void IslandCaptureHandBack::screenshotCaptured() {
    ScreenshotService& screenshots = services_.screenshots;
    const std::optional<ScreenshotPreview> preview = screenshots.preview.get();
    if (!preview)
        return;
    const std::optional<IslandDisplay> display = std::exchange(screenshotReturnsTo_, std::nullopt);

    const bool isPicture = std::holds_alternative<ScreenshotPreview::Picture>(preview->value);
    if (isPicture && !settings_.screenshotShowsPreview.get()) {
        screenshots.dismissPreview();
        if (display)
            returnTo(*display);
        return;
    }
    // A text, a failure or no text always shows, like a picture with previews on.
    if (display) {
        returnTo(*display);
        return;
    }
    if (stage_.presentation() == IslandPresentation::expanded)
        return;  // the open island shows the preview itself
    const std::optional<IslandDisplay> target = previewDisplay();
    if (!target)
        return;  // the preview waits for the island to show it
    if (mayAppearOn(*target))
        peek(*target, kScreenshotLinger);
    else
        screenshots.dismissPreview();
}

void IslandCaptureHandBack::recordingWillStart(const ScreenRecordingTarget& target) {
    const ScreenRecordingService::Status& status = services_.recording.status.get();
    std::optional<WallTime> countdownEndsAt;
    if (status.kind == ScreenRecordingService::Status::Kind::countingDown)
        countdownEndsAt = status.endsAt;
    services_.recordingFrame.show(target, countdownEndsAt);

    if (std::optional<IslandDisplay> display = std::exchange(recordingReturnsTo_, std::nullopt))
        returnTo(*display);
    else if (isOpen(stage_.presentation()) && !model_.isPinned.get())
        stage_.foldWithoutAnimation();
}

void IslandCaptureHandBack::recordingEnded() {
    services_.recordingFrame.hide();
}

void IslandCaptureHandBack::recordingBecameActive() {
    services_.recordingFrame.countdownEndsAt.set(std::nullopt);
}

void IslandCaptureHandBack::recordingFinished() {
    if (!stage_.started() || !services_.recording.preview.get() ||
        stage_.presentation() == IslandPresentation::expanded)
        return;
    // Without a display, or blocked by a full-screen window, the preview waits for the island.
    const std::optional<IslandDisplay> target = previewDisplay();
    if (target && mayAppearOn(*target))
        peek(*target, kRecordingLinger);
}

void IslandCaptureHandBack::colorPicked() {
    ColorPickerService& colorPicker = services_.colorPicker;
    const std::optional<IslandDisplay> display = std::exchange(colorReturnsTo_, std::nullopt);
    if (!stage_.started()) {
        colorPicker.clearPreview();
        return;
    }
    if (!settings_.colorPickerShowsCard.get()) {
        colorPicker.clearPreview();
        if (display)
            returnTo(*display);
        return;
    }
    if (display) {
        returnTo(*display);
        // The Colours page shows the colour itself; any other page keeps the card.
        if (model_.tab.get() == IslandTab::colors)
            colorPicker.clearPreview();
        return;
    }
    if (stage_.presentation() == IslandPresentation::expanded)
        return;  // the open island shows the card
    const std::optional<IslandDisplay> target = previewDisplay();
    if (target && mayAppearOn(*target))
        peek(*target, kColorLinger);
    else
        colorPicker.clearPreview();
}

}  // namespace korvane
