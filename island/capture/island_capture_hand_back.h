#pragma once

// IslandCaptureHandBack: the island steps aside for screenshots, screen recordings and colour
// picks, and comes back afterwards: on the display it was pinned open on, or as a short peek of
// the capture's preview on the display under the pointer. It keeps, per kind of capture, the
// display to return to (set when a capture starts from a pinned open island, used once) and
// observes the capture services: the screenshots, the recording and the colour picker tell it
// when their captures begin and end.
//
// The island controller owns one over its model, the settings, its stage and the capture services,
// and calls installHooks() once in its set-up. Main thread only. Once it is gone the
// services tell nobody.

#include <memory>
#include <optional>
#include <utility>

#include "capture/recording/screen_recording_observer.h"
#include "capture/screenshots/assistant/screenshot_capture_observer.h"
#include "island/presentation/island_display.h"
#include "tools/color_picker/color_pick_observer.h"

namespace korvane {

class AppSettings;
class ColorPickerService;
class IslandCaptureStage;
class IslandModel;
class ScreenRecordingFrame;
class ScreenRecordingService;
class ScreenshotService;
struct ScreenRecordingTarget;

// The captures that hand the island back.
enum class IslandCaptureKind { screenshot, recording, color };

// The capture services the hand-back answers; each outlives it.
struct IslandCaptureServices {
    ScreenshotService& screenshots;
    ScreenRecordingService& recording;
    ScreenRecordingFrame& recordingFrame;
    ColorPickerService& colorPicker;
};

class IslandCaptureHandBack final : public ScreenshotCaptureObserver,
                                    public ScreenRecordingObserver,
                                    public ColorPickObserver {
public:
    // How long each preview's peek lingers.
    static constexpr double kScreenshotLinger = 6;
    static constexpr double kRecordingLinger = 10;
    static constexpr double kColorLinger = 5;

    IslandCaptureHandBack(IslandModel& model, const AppSettings& settings,
                          IslandCaptureStage& stage, IslandCaptureServices services);
    // Stops hearing the services it listens to.
    ~IslandCaptureHandBack() override;
    IslandCaptureHandBack(const IslandCaptureHandBack&) = delete;
    IslandCaptureHandBack& operator=(const IslandCaptureHandBack&) = delete;

    // Becomes the observer of the screenshots, the recording and the colour picker.
    void installHooks();

    // The screenshots' capture steps.
    void willCapture(ScreenshotMode mode) override;
    void didCapture() override;
    void didEndWithoutPicture() override;
    // The recording's steps.
    void willStart(const ScreenRecordingTarget& target) override;
    void didEnd() override;
    void didFinish() override;
    // The colour picker's ends.
    void didPick() override;
    void didCancel() override;

    // A capture starts from the island: remembers the active display when the island is open
    // (peek or expanded) and pinned, else forgets any, and folds an open island at once.
    void captureStarting(IslandCaptureKind kind);
    // Sets the display the island returns to after a capture of that kind (the tools' colour pick
    // decides it itself); none: it stays folded.
    void setReturnsTo(IslandCaptureKind kind, std::optional<IslandDisplay> display) {
        field(kind) = std::move(display);
    }
    // The display the island returns to after a capture of that kind.
    const std::optional<IslandDisplay>& returnsTo(IslandCaptureKind kind) const;
    // Reopens the island, pinned, on the display remembered for `kind` (which is forgotten);
    // nothing when none is remembered. Also the end of a cancelled pick or selection.
    void returnAfterCapture(IslandCaptureKind kind);

    void screenshotWillCapture();
    void screenshotCaptured();
    void recordingWillStart(const ScreenRecordingTarget& target);
    // The recording ended: the frame around the area goes.
    void recordingEnded();
    // The recording runs (its countdown is over): the frame's countdown goes.
    void recordingBecameActive();
    void recordingFinished();
    void colorPicked();

private:
    std::optional<IslandDisplay>& field(IslandCaptureKind kind);
    void returnTo(const IslandDisplay& display);
    // The display a preview peeks on: the one under the pointer, else the active screen's.
    std::optional<IslandDisplay> previewDisplay() const;
    // The full-screen rule: showing over full screen is on, or the display shows none.
    bool mayAppearOn(const IslandDisplay& display) const;
    void peek(const IslandDisplay& display, double lingerSeconds);

    IslandModel& model_;
    const AppSettings& settings_;
    IslandCaptureStage& stage_;
    IslandCaptureServices services_;

    std::optional<IslandDisplay> screenshotReturnsTo_;
    std::optional<IslandDisplay> recordingReturnsTo_;
    std::optional<IslandDisplay> colorReturnsTo_;
};

}  // namespace korvane
