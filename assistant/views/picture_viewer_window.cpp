#include "assistant/views/picture_viewer_window.h"

#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPointF>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QSizeF>
#include <QString>
#include <algorithm>

#include "assistant/views/picture_thumbnail_item.h"

namespace korvane {
namespace {

constexpr QSize kNoScreen{1280, 800};

// The keys a viewer's window closes by, as its close button does: Escape, and Ctrl+W with or
// without Shift.
class PictureViewerCloseKeys final : public QObject {
public:
    explicit PictureViewerCloseKeys(QWindow* window) : QObject(window), window_(window) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress &&
            PictureViewerWindow::closesViewer(*static_cast<QKeyEvent*>(event))) {
            window_->close();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWindow* window_;
};

}  // namespace

bool PictureViewerWindow::closesViewer(const QKeyEvent& key) {
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    if (key.key() == Qt::Key_Escape)
        return modifiers == Qt::NoModifier;
    return key.key() == Qt::Key_W && (modifiers == Qt::ControlModifier ||
                                      modifiers == (Qt::ControlModifier | Qt::ShiftModifier));
}

PictureViewerWindow::PictureViewerWindow() = default;

PictureViewerWindow::~PictureViewerWindow() {
    close();
}

QSize PictureViewerWindow::sizeFor(QSizeF points, QSize available) {
    if (points.isEmpty() || available.isEmpty())
        return available.isEmpty() ? kNoScreen : available;
    const double fit =
        std::min({1.0, available.width() / points.width(), available.height() / points.height()});
    return {std::max(1, static_cast<int>(points.width() * fit)),
            std::max(1, static_cast<int>(points.height() * fit))};
}

void PictureViewerWindow::open(const QImage& picture, QSizeF points, const QString& title,
                               const QColor& background) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize size = sizeFor(points, screen ? screen->availableGeometry().size() : kNoScreen);
    openPlaced(
        picture, size, [](QSizeF window) { return QRectF(QPointF(0, 0), window); }, title,
        background);
}

void PictureViewerWindow::openPlaced(const QImage& picture, QSize size,
                                     std::function<QRectF(QSizeF window)> place,
                                     const QString& title, const QColor& background, bool utility) {
    openPlaced(
        [&picture](QQuickItem* content) {
            auto* item = new PictureThumbnailItem(content);
            item->setImage(picture);
            return item;
        },
        size, std::move(place), title, background, utility);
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
    shown->installEventFilter(new PictureViewerCloseKeys(shown));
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
