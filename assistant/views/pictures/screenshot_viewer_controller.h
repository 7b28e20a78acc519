#pragma once

// ScreenshotViewerController: the one window that shows a picture of an assistant conversation
// full size, with the zoom controls, the capture's size in pixels, Copy Image and Save Image.
// Showing the picture it already shows brings its window to the front, keeping its zoom; another
// picture is decoded first, off the main thread (the preview standing in when the archived bytes
// do not decode), and only then replaces any open window. The window opens on the screen the
// user works on, sized by contentSize() to that screen's free area (1280 by 800 without a
// screen) and centred on it, at least 320 by 240, as a utility window kept above the others on
// every desktop, titled by the picture's source ("Screenshot" or "Image"). It opens fitted, never
// enlarging the picture. Ctrl+= and Ctrl++ zoom in, Ctrl+- out, Ctrl+0 shows actual size, Ctrl+9
// fits, Ctrl+C copies, Ctrl+S saves, Escape and Ctrl+W close it. While the user hides the program
// from screen sharing the window says so; once that is turned off it is made anew in the same
// place, active if it was, fitted again. Closed by the user, it is forgotten. Main thread.

#include <memory>
#include <optional>

#include "assistant/views/pictures/picture_viewer_sharing.h"
#include "assistant/views/pictures/picture_viewer_window.h"
#include "capture/screenshots/assistant/screenshot_viewer_actions.h"
#include "core/geometry.h"
#include "core/observable.h"
#include "core/uuid.h"
#include "settings/storage/setting.h"

class QImage;
class QQmlEngine;
class QQuickWindow;

namespace korvane {

class ImageZoomController;
class ScreenshotViewerViewModel;
namespace platform {
class DesktopWindows;
class Screens;
}  // namespace platform

struct ScreenshotViewerEnvironment {
    QQmlEngine& engine;
    ScreenshotViewerActionsEnvironment actions;
    // The screen the window opens on; the primary one without it.
    platform::Screens* screens = nullptr;
    // Keeps the window on every desktop.
    platform::DesktopWindows* windows = nullptr;
    // The setting that hides the program from screen captures and sharing.
    Setting<bool>* hideFromScreenSharing = nullptr;
};

class ScreenshotViewerController {
public:
    explicit ScreenshotViewerController(ScreenshotViewerEnvironment environment);
    ~ScreenshotViewerController();
    ScreenshotViewerController(const ScreenshotViewerController&) = delete;
    ScreenshotViewerController& operator=(const ScreenshotViewerController&) = delete;

    void show(const AssistantScreenshot& screenshot);
    // Closes the window and forgets the picture; nothing without one.
    void close();

    // The picture on show, its window, zoom and view model; none when closed.
    std::optional<Uuid> shownID() const;
    QQuickWindow* window() const { return window_.window(); }
    ImageZoomController* zoom() const;
    ScreenshotViewerViewModel* viewModel() const { return window() ? viewModel_ : nullptr; }
    platform::WindowSharingType sharingType() const { return sharing_.type(); }

    // The window's content size, in points, for a picture of `picture` points within a screen
    // area of `area` points: at most 86 % of the area's width and 82 % of its height, the picture
    // scaled down (never up) to fit that, and at least 320 by 240; the largest size when the
    // picture has no size.
    static Size contentSize(Size picture, Size area);

private:
    struct Shown;
    void open(std::shared_ptr<const Shown> shown, QSize content, std::optional<QRect> area);
    void rebuildWindow();

    ScreenshotViewerEnvironment environment_;
    PictureViewerWindow window_;
    // The picture of the open window; stale once the window is closed.
    std::shared_ptr<const Shown> shown_;
    std::unique_ptr<ScreenshotViewerActions> actions_;
    std::shared_ptr<ImageZoomController> zoom_;
    // Owned by the window's view.
    ScreenshotViewerViewModel* viewModel_ = nullptr;
    PictureViewerSharing sharing_;
    // Dropped with the controller, so that a picture decoded after it went is not shown.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace korvane
