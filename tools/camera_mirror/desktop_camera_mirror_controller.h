#pragma once

// DesktopCameraMirrorController: the camera mirror on the desktop. It shows the mirror's panel
// under the island's anchor (or at the place the user dragged it to), fades it in and out, tells
// the camera service that capture is wanted while the panel shows, holds capture while the screen
// is locked, the screen saver runs, the computer sleeps or the session is switched away, snaps
// and keeps the place at the end of a drag, scales and resizes within the usable area's limits,
// keeps the height, and refits the panel when the shape, the camera's aspect or the displays
// change. Main thread; everything in the environment outlives the controller.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/observable.h"
#include "settings/settings_destination.h"
#include "tools/camera_mirror/camera_mirror_controller.h"
#include "tools/camera_mirror/camera_mirror_options_panel.h"
#include "tools/camera_mirror/camera_mirror_panel.h"
#include "tools/camera_mirror/camera_mirror_placement.h"

namespace korvane {

class AppSettings;
class CameraMirrorService;
class Scheduler;
enum class CameraMirrorPause;

namespace platform {
class EventMonitors;
class Screens;
class SystemEvents;
}  // namespace platform

struct CameraMirrorEnvironment {
    Scheduler& mainQueue;
    platform::Screens& screens;
    platform::SystemEvents& systemEvents;
    CameraMirrorService& service;
    AppSettings& settings;
    MakeCameraMirrorPanel makePanel;
    // None: the mirror offers no options.
    MakeCameraMirrorOptionsPanel makeOptionsPanel = {};
    // Presses elsewhere close the options; none: only the mirror's own controls do.
    platform::EventMonitors* eventMonitors = nullptr;
};

class DesktopCameraMirrorController final : public CameraMirrorController {
public:
    explicit DesktopCameraMirrorController(CameraMirrorEnvironment environment);
    ~DesktopCameraMirrorController() override;
    DesktopCameraMirrorController(const DesktopCameraMirrorController&) = delete;
    DesktopCameraMirrorController& operator=(const DesktopCameraMirrorController&) = delete;

    static constexpr double kFadeInSeconds = 0.18;
    static constexpr double kFadeOutSeconds = 0.15;
    static constexpr double kMoveSeconds = 0.16;

    void show(const std::optional<platform::Screen>& screen, Point anchor) override;
    void hide() override;

    // Forgets the stored place and, while the mirror shows, moves it back under the island.
    void resetPlace();

    // Opens the options panel beside the shown mirror, or closes it when open.
    void toggleOptions();
    void closeOptions();
    // A preset size: stored as the height and taken by a shown mirror around its top centre.
    void setSize(CameraMirrorSize size);

    // Opens the settings window at a place: a refused camera's button opens the Camera Mirror's
    // settings, which say how to let the camera in. Empty until the status-bar menu sets it.
    std::function<void(const SettingsDestination&)> onOpenSettings;

    CameraMirrorPanel* panelForTest() const { return panel_.get(); }
    CameraMirrorOptionsPanel* optionsForTest() const { return options_.get(); }

private:
    CameraMirrorActions makeActions();
    void installPauseWatchers();
    void setPause(CameraMirrorPause pause, bool active);
    void followLock();
    CameraMirrorAspects aspects() const;
    // The usable area of the display the panel stands on (or of `screen`, else the primary).
    Rect usableArea(const std::optional<platform::Screen>& screen = std::nullopt) const;
    double snapCentreLine() const;
    void dragEnded();
    void scaleBy(double factor);
    void resizeBy(CameraMirrorEdge edge, Point travel);
    void storeHeight();
    void refit();
    void screensChanged();
    void openOptions();
    void measureOptions();
    void watchPressesElsewhere();
    // Puts the options panel beside the mirror standing at `mirror` (its frame when none).
    void placeOptions(std::optional<Rect> mirror = std::nullopt);
    void setMirrorFrame(const Rect& frame);
    void animateMirrorFrame(const Rect& frame);

    CameraMirrorEnvironment environment_;
    std::unique_ptr<CameraMirrorPanel> panel_;
    // A panel fading out after a hide, dropped once the fade is over.
    std::unique_ptr<CameraMirrorPanel> leaving_;
    std::unique_ptr<CameraMirrorOptionsPanel> options_;
    std::optional<Size> optionsSize_;
    std::vector<Subscription> optionsMonitors_;
    Subscription leavingDrop_;
    std::optional<Point> anchor_;
    std::optional<platform::Screen> anchorScreen_;
    std::vector<Subscription> whileShown_;
    std::vector<Subscription> watchers_;
    bool watching_ = false;
    Subscription saveHeight_;
    // The frame an edge resize started from, until it ends.
    std::optional<Rect> resizeStart_;
    std::shared_ptr<DesktopCameraMirrorController*> lifeline_;
};

}  // namespace korvane
