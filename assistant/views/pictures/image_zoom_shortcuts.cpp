#include "assistant/views/pictures/image_zoom_shortcuts.h"

#include <QKeyEvent>
#include <QKeySequence>

#include "capture/screenshots/assistant/image_zoom_controller.h"

namespace korvane {

ImageZoomShortcuts::ImageZoomShortcuts(std::shared_ptr<ImageZoomController> zoom, QObject* parent)
    : QObject(parent), zoom_(std::move(zoom)) {}

bool ImageZoomShortcuts::isCtrl(const QKeyEvent& key, int code) {
    return key.key() == code && (key.modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
}

bool ImageZoomShortcuts::apply(const QKeyEvent& key, ImageZoomController& zoom) {
    // Plus is typed with Shift on most layouts.
    const bool plus =
        key.key() == Qt::Key_Plus &&
        (key.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) == Qt::ControlModifier;
    if (key.matches(QKeySequence::ZoomIn) || plus || isCtrl(key, Qt::Key_Equal)) {
        zoom.zoomIn();
    } else if (key.matches(QKeySequence::ZoomOut) || isCtrl(key, Qt::Key_Minus)) {
        zoom.zoomOut();
    } else if (isCtrl(key, Qt::Key_0)) {
        zoom.actualSize();
    } else if (isCtrl(key, Qt::Key_9)) {
        zoom.zoomToFit();
    } else {
        return false;
    }
    return true;
}

bool ImageZoomShortcuts::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && apply(*static_cast<QKeyEvent*>(event), *zoom_))
        return true;
    return QObject::eventFilter(watched, event);
}

}  // namespace korvane
