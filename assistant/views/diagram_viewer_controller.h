#pragma once

// DiagramViewerController: the one window that shows a diagram of an answer large. Showing the
// request it already shows brings the window to the front and makes it active; another request
// opens a new window in its place. The diagram lies on a framed canvas (diagram_viewer_layout.h)
// fitted to the window, which opens at the canvas's largest scale that fits the primary screen's
// free area (at most twice, at least 480 x 320), centred on it, over the card's fill of the
// diagram's appearance, as a utility window kept above the others. Ctrl+C copies the diagram and
// Ctrl+O opens it in the desktop's default application, which closes the viewer
// (DiagramViewerActions); a controller made without the platform's ports offers neither. Closed by
// the user, it is forgotten. Main thread.

#include <memory>
#include <optional>

#include "assistant/mermaid_request.h"
#include "assistant/views/diagram_viewer_actions.h"
#include "assistant/views/picture_viewer_window.h"

namespace korvane {

class DiagramViewerController {
public:
    // Made on first use; kept for the life of the program.
    static DiagramViewerController& shared();

    // Without `actions` the window offers no copy or open.
    explicit DiagramViewerController(
        std::optional<DiagramViewerActionsEnvironment> actions = std::nullopt);
    ~DiagramViewerController();
    DiagramViewerController(const DiagramViewerController&) = delete;
    DiagramViewerController& operator=(const DiagramViewerController&) = delete;

    // `picture` is the drawing of `request`.
    void show(const MermaidRequest& request, const MermaidPicture& picture);

    // The request on show and its window; none when no window is open.
    std::optional<MermaidRequest> shownRequest() const;
    QQuickWindow* window() const { return window_.window(); }
    // The copy and open of the window on show; none without a window or without the ports.
    DiagramViewerActions* actions() const { return window() ? actions_.get() : nullptr; }

private:
    void close();
    void addShortcuts(const MermaidPicture& picture);

    std::optional<DiagramViewerActionsEnvironment> environment_;
    // Made anew for each window, so the check mark starts afresh.
    std::unique_ptr<DiagramViewerActions> actions_;
    PictureViewerWindow window_;
    // The request of the open window; stale once the window is closed.
    std::optional<MermaidRequest> shown_;
};

}  // namespace korvane
