#include "platform/linux/windows/island_panel_window_qt.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QDynamicPropertyChangeEvent>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QRegion>
#include <QScreen>
#include <QSurfaceFormat>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "core/logger.h"
#include "platform/linux/display/compositor_watch_x11.h"
#include "platform/linux/windows/frame_clock_animation_driver.h"
#include "platform/linux/windows/internal/island_coordinates.h"
#include "platform/windows/window_drawn_shape.h"

// After Qt: Xlib's macros (None, Bool) would rewrite Qt's names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>
#include <X11/extensions/shape.h>

namespace korvane::platform {

namespace {

Display* qtDisplay() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->display() : nullptr;
}

// Whether the X server shapes input: without XFixes the island's window takes every press over its
// whole frame, so the user is told once and the island keeps working otherwise.
bool shapesInput(Display* display) {
    static const bool available = [display] {
        int eventBase = 0;
        int errorBase = 0;
        const bool present = XFixesQueryExtension(display, &eventBase, &errorBase) != 0;
        if (!present) {
            static const Logger log("app.korvane", "IslandPanel");
            log.error(
                "The X server lacks XFixes: clicks beside the island won't reach the "
                "windows below");
        }
        return present;
    }();
    return available;
}

// Whether the X server has the Shape extension, asked once; without it a window is shown whole.
bool shapesBounds(Display* display) {
    static const bool available = [display] {
        int eventBase = 0;
        int errorBase = 0;
        return XShapeQueryExtension(display, &eventBase, &errorBase) != 0;
    }();
    return available;
}

// An Expose event as the X protocol lays it out (xcb hands events over in wire form).
struct ExposeWire {
    std::uint8_t responseType;
    std::uint8_t pad;
    std::uint16_t sequence;
    std::uint32_t window;
    std::uint16_t x;
    std::uint16_t y;
    std::uint16_t width;
    std::uint16_t height;
    std::uint16_t count;  // how many more of the series follow
};
constexpr std::uint8_t kExposeEvent = 12;

}  // namespace

// Leaves out X's exposes of what a larger shape uncovered where the frame that set it draws it.
class IslandPanelWindowQt::UncoveredExposeFilter final : public QAbstractNativeEventFilter {
public:
    explicit UncoveredExposeFilter(IslandPanelWindowQt& panel) : panel_(panel) {}

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType != "xcb_generic_event_t" || !message)
            return false;
        ExposeWire event{};
        std::memcpy(&event, message, sizeof(event));
        if ((event.responseType & 0x7f) != kExposeEvent || event.window != panel_.nativeWindow_)
            return false;
        return panel_.exposeDrawnByFrame(
            event.sequence, QRect(event.x, event.y, event.width, event.height), event.count == 0);
    }

private:
    IslandPanelWindowQt& panel_;
};

// Calls `changed` when the view sets or replaces the window's drawn shape.
class IslandPanelWindowQt::DrawnShapeFilter final : public QObject {
public:
    explicit DrawnShapeFilter(std::function<void()> changed) : changed_(std::move(changed)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::DynamicPropertyChange &&
            static_cast<QDynamicPropertyChangeEvent*>(event)->propertyName() ==
                kWindowDrawnShapeProperty)
            changed_();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> changed_;
};

IslandPanelWindowQt::IslandPanelWindowQt(const Rect& frame, const LoadContent& loadContent,
                                         PointerInput pointerInput)
    : window_(std::make_unique<QQuickWindow>()),
      frame_(frame),
      passesThrough_(pointerInput == PointerInput::passesThrough) {
    // Bypassing the window manager makes the window override-redirect: unmanaged, so never
    // moved, pushed back on screen, decorated or focused by it, and on every desktop.
    Qt::WindowFlags flags = Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                            Qt::WindowDoesNotAcceptFocus | Qt::X11BypassWindowManagerHint;
    // Qt gives such a window an empty X input shape when it makes the native window.
    if (pointerInput == PointerInput::passesThrough)
        flags |= Qt::WindowTransparentForInput;
    window_->setFlags(flags);
    QSurfaceFormat format = window_->format();
    format.setAlphaBufferSize(8);
    window_->setFormat(format);
    window_->setColor(Qt::transparent);
    window_->setGeometry(desktopRectOfIslandFrame(frame_));
    drawnShapeFilter_ = std::make_unique<DrawnShapeFilter>([this] { applyBoundingShape(); });
    window_->installEventFilter(drawnShapeFilter_.get());
    // The island's motions step one frame interval after the frame that drew their change.
    FrameClockAnimationDriver::followFramesOf(*window_);
    if (loadContent)
        loadContent(*window_);
    window_->create();
    nativeWindow_ = static_cast<std::uint32_t>(window_->winId());
    if (qtDisplay()) {
        compositor_ = std::make_unique<CompositorWatchX11>([this](bool) { applyBoundingShape(); });
        exposeFilter_ = std::make_unique<UncoveredExposeFilter>(*this);
        QCoreApplication::instance()->installNativeEventFilter(exposeFilter_.get());
    }
    writeDesktopHints();
    applyBoundingShape();
}

IslandPanelWindowQt::~IslandPanelWindowQt() {
    // The view's last changes come while the window goes; nothing is shaped after this.
    window_->removeEventFilter(drawnShapeFilter_.get());
    if (exposeFilter_ && QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(exposeFilter_.get());
}

void IslandPanelWindowQt::setFrame(const Rect& frame) {
    frame_ = frame;
    window_->setGeometry(desktopRectOfIslandFrame(frame_));
    applyInputArea();
}

void IslandPanelWindowQt::orderFront() {
    window_->show();
    window_->raise();
    // Qt writes its own window state as it maps the window; these hints replace it.
    writeDesktopHints();
}

void IslandPanelWindowQt::orderOut() {
    window_->hide();
}

bool IslandPanelWindowQt::isVisible() const {
    return window_->isVisible();
}

std::uint64_t IslandPanelWindowQt::windowId() const {
    // winId() would make a native window where there is none.
    return window_->handle() ? static_cast<std::uint64_t>(window_->winId()) : 0;
}

void IslandPanelWindowQt::setInputArea(const std::optional<Rect>& area) {
    if (area == inputArea_)
        return;
    inputArea_ = area;
    applyInputArea();
}

void IslandPanelWindowQt::applyInputArea() {
    Display* display = qtDisplay();
    if (passesThrough_ || !display || !shapesInput(display))
        return;
    const Window window = static_cast<Window>(window_->winId());
    if (!inputArea_) {
        // No region: X takes presses over the whole window again.
        XFixesSetWindowShapeRegion(display, window, ShapeInput, 0, 0, 0);
        XFlush(display);
        return;
    }
    // The area in the window's own pixels; what lies outside the window is cut off by X.
    const QRect placed = desktopRectOfIslandFrame(frame_);
    const QRect area = desktopRectOfIslandFrame(*inputArea_).translated(-placed.topLeft());
    const QRect inside = area.intersected(QRect(QPoint(0, 0), placed.size()));
    XRectangle rectangle{};
    if (!inside.isEmpty()) {
        rectangle = {static_cast<short>(inside.x()), static_cast<short>(inside.y()),
                     static_cast<unsigned short>(inside.width()),
                     static_cast<unsigned short>(inside.height())};
    }
    const XserverRegion region = XFixesCreateRegion(display, &rectangle, inside.isEmpty() ? 0 : 1);
    XFixesSetWindowShapeRegion(display, window, ShapeInput, 0, 0, region);
    XFixesDestroyRegion(display, region);
    XFlush(display);
}

// Where a compositor runs it blends the window's transparent pixels with what lies below; without
// one X shows them as they are, black, so the window is clipped to what its view draws.
void IslandPanelWindowQt::applyBoundingShape() {
    Display* display = qtDisplay();
    if (!display || !window_->handle() || !shapesBounds(display))
        return;
    const Window window = static_cast<Window>(window_->winId());
    const QVariant drawn = window_->property(kWindowDrawnShapeProperty);
    const bool clip = drawn.isValid() && compositor_ && !compositor_->running();
    if (!clip) {
        if (!clippedToShape_)
            return;
        // No bounding region: the window is its whole rectangle again.
        XShapeCombineMask(display, window, ShapeBounding, 0, 0, 0, ShapeSet);
        clippedToShape_ = false;
        clippedShape_ = {};
        uncovered_.clear();
        XFlush(display);
        return;
    }
    const QRegion shape = drawn.value<QRegion>();
    std::vector<XRectangle> rectangles;
    for (const QRect& rect : shape) {
        rectangles.push_back({static_cast<short>(rect.x()), static_cast<short>(rect.y()),
                              static_cast<unsigned short>(rect.width()),
                              static_cast<unsigned short>(rect.height())});
    }
    XShapeCombineRectangles(display, window, ShapeBounding, 0, 0, rectangles.data(),
                            static_cast<int>(rectangles.size()), ShapeSet, Unsorted);
    // Only a window on screen is exposed; the frame that maps one draws all of it.
    const QRegion uncovered = clippedToShape_ ? shape.subtracted(clippedShape_) : QRegion();
    if (!uncovered.isEmpty() && window_->isExposed() &&
        window_->property(kWindowDrawnShapeDrawnInFrameProperty).toBool()) {
        // The number of the request just made.
        uncovered_.push_back({static_cast<std::uint16_t>(NextRequest(display) - 1), uncovered});
        if (uncovered_.size() > kUncoveredKept)
            uncovered_.erase(uncovered_.begin());
    }
    clippedToShape_ = true;
    clippedShape_ = shape;
    XFlush(display);
}

bool IslandPanelWindowQt::exposeDrawnByFrame(std::uint16_t request, const QRect& area, bool last) {
    const auto found = std::ranges::find(uncovered_, request, &Uncovered::request);
    if (found == uncovered_.end())
        return false;
    // X may send the extent of a part of many rectangles in their place.
    if (!found->region.boundingRect().contains(area)) {
        // Something else exposed the window too: Qt draws it whole, the rest of the series
        // included (Qt acts on a series at its last expose).
        uncovered_.erase(found);
        return false;
    }
    // The series is over: no more exposes come for it or for the requests before it.
    if (last)
        uncovered_.erase(uncovered_.begin(), found + 1);
    return true;
}

// A dock window above the others, sticky, left out of task bars and pagers (task switchers list
// only managed windows, which this is not), on all desktops (0xFFFFFFFF).
void IslandPanelWindowQt::writeDesktopHints() {
    Display* display = qtDisplay();
    if (!display)
        return;
    const Window window = static_cast<Window>(window_->winId());
    auto atom = [display](const char* name) { return XInternAtom(display, name, False); };

    const Atom type = atom("_NET_WM_WINDOW_TYPE_DOCK");
    XChangeProperty(display, window, atom("_NET_WM_WINDOW_TYPE"), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&type), 1);
    const Atom states[] = {atom("_NET_WM_STATE_ABOVE"), atom("_NET_WM_STATE_STICKY"),
                           atom("_NET_WM_STATE_SKIP_TASKBAR"), atom("_NET_WM_STATE_SKIP_PAGER")};
    XChangeProperty(display, window, atom("_NET_WM_STATE"), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(states), 4);
    const unsigned long allDesktops = 0xFFFFFFFF;
    XChangeProperty(display, window, atom("_NET_WM_DESKTOP"), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&allDesktops), 1);
    XFlush(display);
}

}  // namespace korvane::platform
