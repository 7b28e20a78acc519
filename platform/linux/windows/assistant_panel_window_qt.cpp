#include "platform/linux/windows/assistant_panel_window_qt.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QQuickWindow>
#include <QSurfaceFormat>
#include <cmath>

#include "core/localized.h"
#include "platform/linux/windows/every_desktop_hints.h"
#include "platform/linux/windows/floating_panel_stacking.h"
#include "platform/linux/windows/internal/island_coordinates.h"
#include "platform/linux/windows/internal/resize_grips.h"

namespace korvane::platform {

// The resize handles along the window's edges and round its corners (resize_grips.h): the cursor
// shows the resize there, and a press there starts the window manager's resize instead of
// reaching the view.
// It also tells the panel when the window manager has shown the window.
class AssistantPanelWindowQt::EdgeHandles : public QObject {
public:
    EdgeHandles(QQuickWindow& window, std::function<void()> exposed)
        : window_(window), exposed_(std::move(exposed)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &window_)
            return false;
        if (event->type() == QEvent::Expose && window_.isExposed())
            exposed_();
        if (event->type() == QEvent::MouseMove) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            const Qt::Edges edges = resizeEdgesAt(mouse->position(), window_.size());
            // From an edge on to its corner the cursor turns to the diagonal.
            if (edges != shownEdges_) {
                if (edges)
                    window_.setCursor(resizeCursorFor(edges));
                else
                    window_.unsetCursor();
                shownEdges_ = edges;
            }
        }
        if (event->type() == QEvent::MouseButtonPress) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            const Qt::Edges edges = resizeEdgesAt(mouse->position(), window_.size());
            if (mouse->button() == Qt::LeftButton && edges) {
                window_.startSystemResize(edges);
                return true;
            }
        }
        return false;
    }

private:
    QQuickWindow& window_;
    std::function<void()> exposed_;
    Qt::Edges shownEdges_;
};

AssistantPanelWindowQt::AssistantPanelWindowQt(const Size& size, const LoadContent& loadContent)
    : window_(std::make_unique<QQuickWindow>()), reported_{0, 0, size.width, size.height} {
    window_->setFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    window_->setTitle(QString::fromStdString(localized("AssistantPanel", "AI Assistant")));
    QSurfaceFormat format = window_->format();
    format.setAlphaBufferSize(8);
    window_->setFormat(format);
    window_->setColor(Qt::transparent);
    window_->setGeometry(desktopRectOfIslandFrame(reported_));
    if (loadContent)
        loadContent(*window_);
    edges_ = std::make_unique<EdgeHandles>(*window_, [this] {
        if (!hintsPending_)
            return;
        hintsPending_ = false;
        writeDesktopHints();
    });
    window_->installEventFilter(edges_.get());
    stacking_ = std::make_unique<FloatingPanelStacking>(*window_);
    // One report per change of origin or size, however many of x, y, width and height changed.
    const auto changed = [this] {
        const Rect now = frame();
        // While the window manager takes a window in, the frame passes through places nobody
        // chose (its parent's origin, say); the window reports from the time it is on screen.
        if (!window_->isExposed()) {
            reported_ = now;
            return;
        }
        const bool moved = now.x != reported_.x || now.y != reported_.y;
        const bool resized = now.width != reported_.width || now.height != reported_.height;
        reported_ = now;
        if (moved && onMove)
            onMove();
        if (resized && onResize)
            onResize();
    };
    QObject::connect(window_.get(), &QWindow::xChanged, window_.get(), changed);
    QObject::connect(window_.get(), &QWindow::yChanged, window_.get(), changed);
    QObject::connect(window_.get(), &QWindow::widthChanged, window_.get(), changed);
    QObject::connect(window_.get(), &QWindow::heightChanged, window_.get(), changed);
    window_->create();
}

AssistantPanelWindowQt::~AssistantPanelWindowQt() {
    onMove = nullptr;
    onResize = nullptr;
    stacking_.reset();
    window_->removeEventFilter(edges_.get());
    window_->hide();
}

void AssistantPanelWindowQt::setFrame(const Rect& frame) {
    Rect raised = frame;
    raised.width = std::max(raised.width, minimum_.width);
    raised.height = std::max(raised.height, minimum_.height);
    window_->setGeometry(desktopRectOfIslandFrame(raised));
}

Rect AssistantPanelWindowQt::frame() const {
    return islandFrameOfDesktopRect(window_->geometry());
}

void AssistantPanelWindowQt::setMinimumSize(const Size& size) {
    minimum_ = size;
    window_->setMinimumSize(
        QSize(static_cast<int>(std::ceil(size.width)), static_cast<int>(std::ceil(size.height))));
}

void AssistantPanelWindowQt::makeKeyAndOrderFront() {
    orderFront();
    window_->requestActivate();
}

void AssistantPanelWindowQt::orderFront() {
    // A window manager takes state requests only for a window it manages: they go once the
    // window is on screen.
    if (!window_->isVisible())
        hintsPending_ = true;
    window_->show();
    window_->raise();
}

void AssistantPanelWindowQt::orderOut() {
    window_->hide();
}

bool AssistantPanelWindowQt::isVisible() const {
    return window_->isVisible();
}

bool AssistantPanelWindowQt::isKey() const {
    return window_->isActive();
}

void AssistantPanelWindowQt::setAlpha(double alpha) {
    // Qt writes _NET_WM_WINDOW_OPACITY, or removes it at full opacity.
    window_->setOpacity(alpha);
}

double AssistantPanelWindowQt::alpha() const {
    return window_->opacity();
}

// Qt writes the window's _NET_WM_STATE itself as it maps the window; once the window is managed,
// the window manager takes state changes only as requests to the root window.
void AssistantPanelWindowQt::writeDesktopHints() {
    askToKeepAboveOnEveryDesktop(*window_);
}

}  // namespace korvane::platform
