#include "platform/linux/windows/drawn_shape_clip_x11.h"

#include <QDynamicPropertyChangeEvent>
#include <QGuiApplication>
#include <QTransform>
#include <QWindow>

#include "platform/linux/display/compositor_watch_x11.h"
#include "platform/windows/window_drawn_shape.h"

namespace korvane::platform {

namespace {

bool onX11() {
    return qGuiApp && qGuiApp->nativeInterface<QNativeInterface::QX11Application>() != nullptr;
}

}  // namespace

void DrawnShapeClipX11::attach(QWindow& window) {
    // Owned by the window, as a child.
    new DrawnShapeClipX11(window);
}

DrawnShapeClipX11::DrawnShapeClipX11(QWindow& window) : QObject(&window), window_(window) {
    window_.installEventFilter(this);
    if (onX11())
        compositor_ = std::make_unique<CompositorWatchX11>([this](bool) { apply(); });
    apply();
}

DrawnShapeClipX11::~DrawnShapeClipX11() = default;

bool DrawnShapeClipX11::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::DynamicPropertyChange &&
        static_cast<QDynamicPropertyChangeEvent*>(event)->propertyName() ==
            kWindowDrawnShapeProperty)
        apply();
    return QObject::eventFilter(watched, event);
}

void DrawnShapeClipX11::apply() {
    const QVariant drawn = window_.property(kWindowDrawnShapeProperty);
    const bool clip = drawn.isValid() && compositor_ && !compositor_->running();
    if (clip) {
        // Qt keeps the window's mask as its X bounding shape, in points, from the moment it
        // makes the native window and as it maps it.
        const qreal scale = window_.devicePixelRatio();
        window_.setMask(QTransform::fromScale(1 / scale, 1 / scale).map(drawn.value<QRegion>()));
        clipped_ = true;
    } else if (clipped_) {
        // No mask: the window is its whole rectangle again.
        window_.setMask(QRegion());
        clipped_ = false;
    }
}

}  // namespace korvane::platform
