#include "ui/motion/after_frame.h"

#include <QQuickWindow>

namespace korvane {

AfterFrame::AfterFrame(QObject* parent) : QObject(parent) {
    longest_.setSingleShot(true);
    longest_.setInterval(kLongestWaitMilliseconds);
    connect(&longest_, &QTimer::timeout, this, &AfterFrame::answer);
}

void AfterFrame::setItem(QQuickItem* item) {
    if (item == item_)
        return;
    item_ = item;
    emit itemChanged();
}

void AfterFrame::request() {
    if (waiting_)
        return;
    waiting_ = true;
    QQuickWindow* window = item_ ? item_->window() : nullptr;
    if (!window || !window->isExposed()) {
        QMetaObject::invokeMethod(this, &AfterFrame::answer, Qt::QueuedConnection);
        return;
    }
    // Queued: the frame is swapped inside the render loop, and the answer runs after it.
    frame_ = connect(window, &QQuickWindow::frameSwapped, this, &AfterFrame::answer,
                     Qt::QueuedConnection);
    longest_.start();
}

void AfterFrame::answer() {
    if (!waiting_)
        return;
    waiting_ = false;
    disconnect(frame_);
    longest_.stop();
    emit drawn();
}

}  // namespace korvane
