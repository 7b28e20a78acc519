#include "assistant/views/pictures/picture_viewer_window.h"

#include <QColor>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointF>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QSizeF>
#include <QString>

#include "ui/keyboard/window_close_keys.h"

namespace korvane {

PictureViewerWindow::PictureViewerWindow() = default;

PictureViewerWindow::~PictureViewerWindow() {
    close();
}

void PictureViewerWindow::openPlaced(
    const std::function<QQuickItem*(QQuickItem* content)>& makePicture, QSize size,
    std::function<QRectF(QSizeF window)> place, const QString& title, const QColor& background,
    bool utility, std::optional<QRect> area) {
    close();
    if (!area) {
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            area = screen->availableGeometry();
    }

    window_ = std::make_unique<QQuickWindow>();
    QQuickWindow* const shown = window_.get();
    shown->setTitle(title);
    shown->setColor(background);
    if (utility)
        shown->setFlags(shown->flags() | Qt::Tool | Qt::WindowStaysOnTopHint);
    ui::closeOnWindowCloseKeys(*shown);
    QQuickItem* const item = makePicture(shown->contentItem());
    const auto follow = [item, shown, place = std::move(place)] {
        const QRectF frame = place(QSizeF(shown->size()));
        item->setPosition(frame.topLeft());
        item->setSize(frame.size());
    };
    QObject::connect(shown, &QWindow::widthChanged, item, follow);
    QObject::connect(shown, &QWindow::heightChanged, item, follow);
    follow_ = follow;
    // Closed by the user: forgotten, and deleted once its close has been handled. close()
    // takes the window out of window_ first, so this does nothing then.
    QObject::connect(shown, &QWindow::visibleChanged, shown, [this, shown](bool visible) {
        if (!visible && window_.get() == shown)
            window_.release()->deleteLater();
    });
    shown->resize(size);
    follow();
    if (area) {
        shown->setPosition(area->x() + (area->width() - size.width()) / 2,
                           area->y() + (area->height() - size.height()) / 2);
    }
    shown->show();
    bringToFront();
}

bool PictureViewerWindow::bringToFront() {
    if (!window_)
        return false;
    if (window_->windowStates() & Qt::WindowMinimized)
        window_->setWindowStates(window_->windowStates() & ~Qt::WindowMinimized);
    window_->raise();
    window_->requestActivate();
    return true;
}

void PictureViewerWindow::placeAgain() {
    if (window_ && follow_)
        follow_();
}

void PictureViewerWindow::remake(const std::function<void()>& reopen, std::shared_ptr<void> keep) {
    if (!window_)
        return;
    const QRect frame = window_->geometry();
    const bool wasActive = window_->isActive();
    std::shared_ptr<QQuickWindow> old = release();
    reopen();
    if (window_) {
        window_->setGeometry(frame);
        if (wasActive)
            bringToFront();
        else
            window_->raise();
    }
    QMetaObject::invokeMethod(
        qApp,
        [old = std::move(old), keep = std::move(keep)]() mutable {
            old->close();
            old.reset();
            keep.reset();
        },
        Qt::QueuedConnection);
}

std::unique_ptr<QQuickWindow> PictureViewerWindow::release() {
    follow_ = nullptr;
    return std::move(window_);
}

void PictureViewerWindow::close() {
    follow_ = nullptr;
    const std::unique_ptr<QQuickWindow> window = std::move(window_);
    if (window)
        window->close();
}

}  // namespace korvane
