#pragma once

// DiagramViewerController: the one window that shows a diagram of an answer large. Showing the
// request it already shows brings the window to the front and makes it active; another request
// opens a new window in its place. The diagram lies on a framed canvas (diagram_viewer_layout.h)
// fitted to the window, which opens at the canvas's largest scale that fits the primary screen's
// free area (at most twice, at least 480 x 320), centred on it, over the card's fill of the
// diagram's appearance, as a utility window kept above the others. Ctrl++ (or Ctrl+=) and Ctrl+-
// zoom in and out, Ctrl+0 shows actual size and Ctrl+9 fits the window again. Once shown, the
// diagram's PDF is asked for; when it makes an image it replaces the PNG and is redrawn at every
// size, and copy and open use it. Ctrl+C copies the diagram and Ctrl+O opens it in the desktop's
// default application, which closes the viewer (DiagramViewerActions); a controller made without
// the platform's ports offers neither. Closed by the user, it is forgotten. Main thread.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "assistant/mermaid_request.h"
#include "assistant/views/diagram_viewer_actions.h"
#include "assistant/views/picture_viewer_window.h"
#include "capture/screenshots/image_zoom_controller.h"

namespace korvane {

class DiagramViewerModel;

// Where the viewer gets the diagram's vector form.
struct DiagramViewerVectors {
    using PdfAnswer = std::function<void(const std::optional<std::string>&)>;
    // Asks for the PDF of a request; answers later on the main thread, none when none was made.
    std::function<void(const MermaidRequest&, PdfAnswer)> pdf;
    // The PDF's first page as PNG at `scale` pixels a point; none when that fails.
    std::function<std::optional<std::string>(std::string_view pdf, double scale)> pngFromPdf;
};

class DiagramViewerController {
public:
    // Made on first use; kept for the life of the program.
    static DiagramViewerController& shared();

    // Without `actions` the window offers no copy or open; without `vectors` it keeps the PNG.
    explicit DiagramViewerController(
        std::optional<DiagramViewerActionsEnvironment> actions = std::nullopt,
        std::optional<DiagramViewerVectors> vectors = std::nullopt);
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
    // The PNG that Ctrl+C copies: the PDF drawn at three pixels a point when it is there and
    // that works, else the picture's PNG.
    static std::string pngToCopy(const DiagramViewerModel& model,
                                 const DiagramViewerVectors* vectors);
    // The copy and open of the window on show; none without a window or without the ports.
    DiagramViewerActions* actions() const { return window() ? actions_.get() : nullptr; }

private:
    void close();
    void addShortcuts();
    void upgradeToVector();

    std::optional<DiagramViewerActionsEnvironment> environment_;
    std::optional<DiagramViewerVectors> vectors_;
    // Made anew for each window, so the check mark starts afresh.
    std::unique_ptr<DiagramViewerActions> actions_;
    PictureViewerWindow window_;
    // The model of the open window; stale once the window is closed.
    std::shared_ptr<DiagramViewerModel> model_;
    Subscription imageShown_;
    // Made anew for each window, so each diagram opens fitted.
    std::shared_ptr<ImageZoomController> zoom_;
    Subscription zoomShown_;
};

}  // namespace korvane
