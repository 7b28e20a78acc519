#include "island/capture/island_capture_actions.h"

#include <filesystem>
#include <system_error>
#include <utility>
#include <variant>

#include "capture/recording/selector/screen_recording_selector.h"
#include "capture/recording/screen_recording_service.h"
#include "capture/screenshots/screenshot_service.h"
#include "core/localized.h"
#include "island/capture/island_capture_hand_back.h"
#include "island/capture/island_capture_stage.h"
#include "island/island_model.h"
#include "island/presentation/island_spring.h"
#include "platform/input/pasteboard.h"
#include "platform/windows/workspace.h"
#include "tools/color_picker/color_picker_service.h"

namespace korvane {

namespace {

std::filesystem::path capturedFilePath(const std::string& urlOrPath) {
    if (auto path = platform::pathFromFileUrl(urlOrPath))
        return *path;
    return urlOrPath;
}

// `folder`, or the nearest folder above it that exists: a folder that could not be made is
// shown by the one it would have been made in.
std::filesystem::path nearestExistingFolder(std::filesystem::path folder) {
    std::error_code error;
    while (!std::filesystem::exists(folder, error) && folder.has_relative_path())
        folder = folder.parent_path();
    return folder;
}

}  // namespace

IslandCaptureActions::IslandCaptureActions(IslandModel& model, IslandCaptureStage& stage,
                                           IslandCaptureActionServices services,
                                           IslandCaptureHandBack& handBack,
                                           IslandCaptureActionEffects effects)
    : model_(model),
      stage_(stage),
      services_(services),
      handBack_(handBack),
      effects_(std::move(effects)),
      self_(std::make_shared<IslandCaptureActions*>(this)) {}

void IslandCaptureActions::foldUnlessPinnedWithoutAnimation() {
    if (!model_.isPinned.get())
        stage_.foldWithoutAnimation();
}

// --- screenshots

void IslandCaptureActions::capture(ScreenshotMode mode, std::optional<ScreenshotDelay> delay) {
    if (!stage_.started())
        return;
    model_.closeMenus();
    services_.screenshots.take(mode, delay);
}

void IslandCaptureActions::showScreenshotGone() {
    model_.showToast(localized("IslandCaptureActions", "This screenshot can't be used any more"));
}

void IslandCaptureActions::openPicture(
    const Uuid& id, std::function<void(const ScreenshotRecord&, const ScreenshotPicture&)> open) {
    const std::optional<ScreenshotRecord> record = services_.screenshots.record(id);
    if (!record)
        return showScreenshotGone();
    // The editor or the pinned window comes up with the island out of the way.
    foldUnlessPinnedWithoutAnimation();
    services_.screenshots.loadPicture(
        *record, [weak = std::weak_ptr(self_), record = *record,
                  open = std::move(open)](std::optional<ScreenshotPicture> picture) {
            const auto self = weak.lock();
            if (!self)
                return;
            if (!picture)
                return (*self)->showScreenshotGone();
            if (open)
                open(record, *picture);
        });
}

void IslandCaptureActions::useScreenshot(const Uuid& id, ScreenshotUse how) {
    ScreenshotService& screenshots = services_.screenshots;
    switch (how) {
        case ScreenshotUse::copy:
            return screenshots.copy(id);
        case ScreenshotUse::paste:
            return screenshots.paste(id, [weak = std::weak_ptr(self_)](bool pasted) {
                const auto self = weak.lock();
                if (self && pasted)
                    foldUnlessPinned((*self)->model_, (*self)->stage_);
            });
        case ScreenshotUse::save:
            return screenshots.save(id);
        case ScreenshotUse::saveAs:
            // The save dialog comes up with the island out of the way.
            foldUnlessPinnedWithoutAnimation();
            return screenshots.saveAs(id);
        case ScreenshotUse::showInFinder:
            screenshots.showInFinder(id);
            return foldUnlessPinned(model_, stage_);
        case ScreenshotUse::copyText:
            return screenshots.copyText(id);
        case ScreenshotUse::markup:
            return openPicture(id, effects_.openInMarkupEditor);
        case ScreenshotUse::pin:
            return openPicture(id, effects_.pinPicture);
        case ScreenshotUse::remove:
            return screenshots.deleteScreenshot(id);
    }
}

void IslandCaptureActions::dismissScreenshot() {
    services_.screenshots.dismissPreview();
    foldFromPeek(stage_);
}

void IslandCaptureActions::showScreenshotsPage() {
    model_.animate(kIslandSpringC, [this] { model_.show(IslandTab::screenshots); });
}

// --- screen recording

void IslandCaptureActions::startRecording(ScreenRecordingMode mode) {
    ScreenRecordingService& recording = services_.recording;
    if (!stage_.started() ||
        recording.status.get().kind != ScreenRecordingService::Status::Kind::idle)
        return;
    model_.closeMenus();
    recording.dismissPreview();
    services_.screenshots.dismissPreview();
    stage_.endKeyboardCaptures();
    // Remembers the display of a pinned open island and folds an open one at once.
    handBack_.captureStarting(IslandCaptureKind::recording);

    if (mode == ScreenRecordingMode::screen) {
        const std::uint32_t display = services_.screenshots.displayUnderPointer();
        return recording.start(ScreenRecordingTarget{ScreenRecordingTarget::Screen{display}});
    }
    services_.selector.begin(
        mode, [weak = std::weak_ptr(self_)](std::optional<ScreenRecordingTarget> target) {
            const auto self = weak.lock();
            if (!self)
                return;
            IslandCaptureActions& actions = **self;
            if (target)
                actions.services_.recording.start(*target);
            else
                actions.handBack_.returnAfterCapture(IslandCaptureKind::recording);
        });
}

void IslandCaptureActions::stopRecording() {
    services_.recording.stop();
}

void IslandCaptureActions::togglePause() {
    services_.recording.togglePause();
}

void IslandCaptureActions::discardRecording() {
    services_.recording.discard();
}

void IslandCaptureActions::useRecording(const std::string& fileUrl, IslandRecordingUse how) {
    ScreenRecordingService& recording = services_.recording;
    const std::filesystem::path path = capturedFilePath(fileUrl);
    switch (how) {
        case IslandRecordingUse::copy:
            return recording.copy(path);
        case IslandRecordingUse::showInFinder:
            recording.reveal(path);
            return foldUnlessPinned(model_, stage_);
        case IslandRecordingUse::open: {
            std::error_code error;
            if (std::filesystem::exists(path, error))
                (void)services_.workspace.open(platform::fileUrl(path));
            else if (recording.report)
                recording.report({ScreenRecordingReport::Kind::unavailable});
            return foldUnlessPinned(model_, stage_);
        }
        case IslandRecordingUse::gif: {
            // Only the finished recording the preview shows can become a GIF.
            const std::optional<ScreenRecordingPreview>& preview = recording.preview.get();
            const auto* finished =
                preview ? std::get_if<ScreenRecordingResult>(&preview->value) : nullptr;
            if (finished && finished->url == path)
                recording.makeGIF(*finished);
            return;
        }
        case IslandRecordingUse::remove:
            return recording.deleteRecording(path);
    }
}

void IslandCaptureActions::dismissRecording() {
    services_.recording.dismissPreview();
    foldFromPeek(stage_);
}

void IslandCaptureActions::showRecordingFolder(const std::filesystem::path& folder) {
    // The folder opens in the file manager, its files in view; ShowItems would show it selected
    // in the folder above.
    if (!folder.empty())
        (void)services_.workspace.open(
            platform::fileUrl(nearestExistingFolder(folder.lexically_normal())));
    services_.recording.dismissPreview();
    foldUnlessPinned(model_, stage_);
}

// --- colour picker

void IslandCaptureActions::dismissColor() {
    services_.colorPicker.clearPreview();
    foldFromPeek(stage_);
}

void IslandCaptureActions::showColorsPage() {
    if (stage_.presentation() == IslandPresentation::expanded) {
        model_.animate(kIslandSpringC, [this] { model_.show(IslandTab::colors); });
    } else if (const std::optional<IslandDisplay> display = stage_.activeDisplay()) {
        model_.show(IslandTab::colors);
        stage_.showIsland(IslandPresentation::expanded, *display, /*entered=*/false,
                          /*animated=*/true);
    }
    services_.colorPicker.clearPreview();
}

}  // namespace korvane
