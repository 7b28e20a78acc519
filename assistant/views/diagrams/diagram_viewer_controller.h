#pragma once

// DiagramViewerController: the one window that shows a diagram of an answer large. Showing the
// request it already shows brings the window to the front and makes it active; another request
// opens a new window in its place. The diagram lies on a framed canvas (diagram_viewer_layout.h)
// in a view that zooms and pans by dragging, and a click on it closes the window; the window
// opens at the canvas's largest scale that fits the free area of the screen the user works on (at
// most twice, at least 480 x 320), centred on it, over the card's fill of the diagram's
// appearance, as a utility window kept above the others on every desktop. A floating toolbar
// holds the zoom controls, Copy Image and Open; Ctrl++ (or Ctrl+=) and Ctrl+- zoom in and out,
// Ctrl+0 shows actual size and Ctrl+9 fits the window again, Ctrl+C copies, Ctrl+O opens, and
// Escape and Ctrl+W close it.
// Once shown, the diagram's PDF is asked for; when it makes an image it replaces the PNG and is
// redrawn at every size, and copy and open use it. Open uses the desktop's default application
// and closes the viewer (DiagramViewerActions); a controller made without the platform's ports
// offers neither. While the user hides the program from screen sharing the window says so; when
// that is turned off the window is made anew in the same place. Closed by the user, it is
// forgotten. Main thread.

#include <QRect>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "assistant/diagrams/mermaid_request.h"
#include "assistant/views/diagrams/diagram_viewer_actions.h"
#include "assistant/views/pictures/picture_viewer_sharing.h"
#include "assistant/views/pictures/picture_viewer_window.h"
#include "capture/screenshots/assistant/image_zoom_controller.h"
#include "settings/storage/setting.h"

class QQmlEngine;

namespace korvane {

class DiagramViewerModel;
class DiagramViewerViewModel;
namespace platform {
class DesktopWindows;
class Screens;
}  // namespace platform

// Where the viewer gets the diagram's vector form.
struct DiagramViewerVectors {
    using PdfAnswer = std::function<void(const std::optional<std::string>&)>;
    // Asks for the PDF of a request; answers later on the main thread, none when none was made.
    std::function<void(const MermaidRequest&, PdfAnswer)> pdf;
    // The PDF's first page as PNG at `scale` pixels a point; none when that fails.
    std::function<std::optional<std::string>(std::string_view pdf, double scale)> pngFromPdf;
};

// The desktop the viewer's window lives on; each part may be missing.
struct DiagramViewerDesktop {
    // The screen the window opens on (the one the user works on); the primary one without it.
    platform::Screens* screens = nullptr;
    // Keeps the window on every desktop.
    platform::DesktopWindows* windows = nullptr;
    // The setting that hides the program from screen captures and sharing.
    Setting<bool>* hideFromScreenSharing = nullptr;
};

class DiagramViewerController {
public:
    // Without `actions` the window offers no copy or open; without `vectors` it keeps the PNG.
    explicit DiagramViewerController(
        QQmlEngine& engine, std::optional<DiagramViewerActionsEnvironment> actions = std::nullopt,
        std::optional<DiagramViewerVectors> vectors = std::nullopt,
        DiagramViewerDesktop desktop = {});
    ~DiagramViewerController();
    DiagramViewerController(const DiagramViewerController&) = delete;
    DiagramViewerController& operator=(const DiagramViewerController&) = delete;

    // `picture` is the drawing of `request`.
    void show(const MermaidRequest& request, const MermaidPicture& picture);

    // The request on show and its window; none when no window is open.
    std::optional<MermaidRequest> shownRequest() const;
    QQuickWindow* window() const { return window_.window(); }
    // The zoom of the open window; none when no window is open.
    ImageZoomController* zoom() const { return window() ? zoom_.get() : nullptr; }
    // What the open window shows; none when no window is open.
    const DiagramViewerModel* model() const { return window() ? model_.get() : nullptr; }
    // The view model of the open window's view; none when no window is open.
    DiagramViewerViewModel* viewModel() const { return window() ? viewModel_ : nullptr; }
    // Whether other programs' captures may see the open window (never hidden on X11; kept here so
    // the window is made anew when hiding ends).
    platform::WindowSharingType sharingType() const { return sharing_.type(); }
    // The PNG that Ctrl+C copies: the PDF drawn at three pixels a point when it is there and
    // that works, else the picture's PNG.
    static std::string pngToCopy(const DiagramViewerModel& model,
                                 const DiagramViewerVectors* vectors);
    // The copy and open of the window on show; none without a window or without the ports.
    DiagramViewerActions* actions() const { return window() ? actions_.get() : nullptr; }

private:
    // Opens the window for the model on show, `content` large, centred on `area`.
    void openWindow(QSize content, std::optional<QRect> area);
    std::optional<QRect> workArea() const;
    void close();
    void closeLater();
    void rebuildWindow();
    void upgradeToVector();

    QQmlEngine& engine_;
    std::optional<DiagramViewerActionsEnvironment> environment_;
    std::optional<DiagramViewerVectors> vectors_;
    DiagramViewerDesktop desktop_;
    // Made anew for each window, so the check mark starts afresh.
    std::unique_ptr<DiagramViewerActions> actions_;
    PictureViewerWindow window_;
    // The model of the open window; stale once the window is closed.
    std::shared_ptr<DiagramViewerModel> model_;
    // Made anew for each window, so each diagram opens fitted.
    std::shared_ptr<ImageZoomController> zoom_;
    // Owned by the window's view.
    DiagramViewerViewModel* viewModel_ = nullptr;
    // Counts the windows opened, so a close asked by one window never closes the next.
    int opened_ = 0;
    PictureViewerSharing sharing_;
};

}  // namespace korvane
