#include "platform/linux/windows/drawn_shape_clip_x11.h"

#include <QDynamicPropertyChangeEvent>
#include <QGuiApplication>
#include <QPlatformSurfaceEvent>
#include <QWindow>
#include <vector>

#include "platform/linux/display/compositor_watch_x11.h"
#include "platform/windows/window_drawn_shape.h"

// After Qt: Xlib's macros (None, Bool) would rewrite Qt's names.
#include <X11/Xlib.h>
#include <X11/extensions/shape.h>

namespace korvane::platform {

namespace {

Display* qtDisplay() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->display() : nullptr;
}

// Whether the X server has the Shape extension, asked once.
bool shapesBounds(Display* display) {
    static const bool available = [display] {
        int eventBase = 0;
        int errorBase = 0;
        return XShapeQueryExtension(display, &eventBase, &errorBase) != 0;
    }();
    return available;
}

}  // namespace

bool setBoundingShapeX11(QWindow& window, const std::optional<QRegion>& shape) {
    Display* display = qtDisplay();
    if (!display || !window.handle() || !shapesBounds(display))
        return false;
    const auto native = static_cast<Window>(window.winId());
    if (!shape) {
        // No bounding region: the window is its whole rectangle again.
        XShapeCombineMask(display, native, ShapeBounding, 0, 0, 0, ShapeSet);
    } else {
        std::vector<XRectangle> rectangles;
        for (const QRect& rect : *shape) {
            rectangles.push_back({static_cast<short>(rect.x()), static_cast<short>(rect.y()),
                                  static_cast<unsigned short>(rect.width()),
                                  static_cast<unsigned short>(rect.height())});
        }
        XShapeCombineRectangles(display, native, ShapeBounding, 0, 0, rectangles.data(),
                                static_cast<int>(rectangles.size()), ShapeSet, Unsorted);
    }
    XFlush(display);
    return true;
}

void DrawnShapeClipX11::attach(QWindow& window) {
    // Owned by the window, as a child.
    new DrawnShapeClipX11(window);
}

DrawnShapeClipX11::DrawnShapeClipX11(QWindow& window) : QObject(&window), window_(window) {
    window_.installEventFilter(this);
    if (qtDisplay())
        compositor_ = std::make_unique<CompositorWatchX11>([this](bool) { apply(); });
    apply();
}

DrawnShapeClipX11::~DrawnShapeClipX11() = default;

bool DrawnShapeClipX11::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::DynamicPropertyChange &&
        static_cast<QDynamicPropertyChangeEvent*>(event)->propertyName() ==
            kWindowDrawnShapeProperty) {
        apply();
    } else if (event->type() == QEvent::PlatformSurface &&
               static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() ==
                   QPlatformSurfaceEvent::SurfaceCreated) {
        // A new native window is whole: it is clipped before it is first mapped.
        clipped_ = false;
        apply();
    }
    return QObject::eventFilter(watched, event);
}

void DrawnShapeClipX11::apply() {
    const QVariant drawn = window_.property(kWindowDrawnShapeProperty);
    const bool clip = drawn.isValid() && compositor_ && !compositor_->running();
    if (clip) {
        clipped_ = setBoundingShapeX11(window_, drawn.value<QRegion>());
    } else if (clipped_) {
        setBoundingShapeX11(window_, std::nullopt);
        clipped_ = false;
    }
}

}  // namespace korvane::platform
