#include "capture/views/screenshot_pin_window_qt.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QNativeGestureEvent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QUrl>
#include <QWheelEvent>

#include "core/localized.h"
#include "ui/windows/view_in_window.h"

namespace korvane {

ScreenshotPinModel::ScreenshotPinModel(QImage picture, ScreenshotPinActions actions,
                                       std::function<void()> close, std::function<QPointF()> origin,
                                       std::function<void(QPointF)> move)
    : picture_(std::move(picture)),
      actions_(std::move(actions)),
      close_(std::move(close)),
      origin_(std::move(origin)),
      move_(std::move(move)) {}

QString ScreenshotPinModel::fadeTitle() const {
    return QString::fromStdString(faded_ ? localized("ScreenshotPin", "Make Opaque")
                                         : localized("ScreenshotPin", "Make See-Through"));
}

QString ScreenshotPinModel::fadeSymbol() const {
    return faded_ ? QStringLiteral("circle.fill") : QStringLiteral("circle.lefthalf.filled");
}

QString ScreenshotPinModel::copySymbol() const {
    return copied_ ? QStringLiteral("checkmark") : QStringLiteral("doc.on.doc");
}

void ScreenshotPinModel::setHovered(bool hovered) {
    if (hovered == hovered_ && (hovered || !copied_))
        return;
    hovered_ = hovered;
    if (!hovered)
        copied_ = false;
    emit changed();
}

void ScreenshotPinModel::copyFromToolbar() {
    copy();
    copied_ = true;
    emit changed();
}

void ScreenshotPinModel::copy() {
    if (actions_.copy)
        actions_.copy();
}

void ScreenshotPinModel::markup() {
    if (const std::function<void()> markup = actions_.markup)
        markup();
}

void ScreenshotPinModel::close() {
    if (close_)
        close_();
}

void ScreenshotPinModel::toggleFaded() {
    faded_ = !faded_;
    emit changed();
}

void ScreenshotPinModel::dragTo(QPointF global) {
    if (!dragStart_)
        dragStart_.emplace(global, origin_ ? origin_() : QPointF());
    if (move_)
        move_(dragStart_->second + (global - dragStart_->first));
}

void ScreenshotPinModel::endDrag() {
    dragStart_.reset();
}

// The panel: keys and the wheel act on the pin; a close runs `closed` once.
class ScreenshotPinWindowQt::Window final : public QQuickWindow {
public:
    ScreenshotPinActions actions;
    Size minimum;
    bool closedTold = false;

    void tellClosed() {
        if (closedTold)
            return;
        closedTold = true;
        if (const std::function<void()> closed = actions.closed)
            closed();
    }

    void zoom(double factor) {
        const QRect frame = geometry();
        const QScreen* shown = screen();
        const double widest = shown ? shown->availableGeometry().width()
                                    : ScreenshotPinController::kWidestWithoutScreen;
        const std::optional<PinFrame> next = ScreenshotPinController::zoomed(
            {static_cast<double>(frame.x()), static_cast<double>(frame.y()),
             static_cast<double>(frame.width()), static_cast<double>(frame.height())},
            factor, minimum, widest);
        if (next)
            setGeometry(qRound(next->x), qRound(next->y), qRound(next->width),
                        qRound(next->height));
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        const bool ctrl = event->modifiers() & Qt::ControlModifier;
        if (event->key() == Qt::Key_Escape || (ctrl && event->key() == Qt::Key_W)) {
            event->accept();
            close();
            return;
        }
        if (ctrl && event->key() == Qt::Key_C) {
            event->accept();
            if (actions.copy)
                actions.copy();
            return;
        }
        QQuickWindow::keyPressEvent(event);
    }
    void wheelEvent(QWheelEvent* event) override {
        const bool precise = !event->pixelDelta().isNull();
        // A wheel's notch is 120 eighths of a degree: one line.
        const double delta = precise ? event->pixelDelta().y() : event->angleDelta().y() / 120.0;
        if (const std::optional<double> factor =
                ScreenshotPinController::scrollZoom(delta, precise))
            zoom(*factor);
        event->accept();
    }
    void closeEvent(QCloseEvent* event) override {
        QQuickWindow::closeEvent(event);
        tellClosed();
    }
    bool event(QEvent* event) override {
        // A pinch on a touchpad zooms by one and its magnification.
        if (event->type() == QEvent::NativeGesture) {
            const auto* gesture = static_cast<QNativeGestureEvent*>(event);
            if (gesture->gestureType() == Qt::ZoomNativeGesture) {
                zoom(1 + gesture->value());
                return true;
            }
        }
        return QQuickWindow::event(event);
    }
};

std::unique_ptr<ScreenshotPinWindowQt> ScreenshotPinWindowQt::make(
    QQmlEngine& engine, const std::string& picture, Size pointSize,
    const ScreenshotPinPlacement& placement, ScreenshotPinActions actions) {
    QImage image = QImage::fromData(reinterpret_cast<const uchar*>(picture.data()),
                                    static_cast<int>(picture.size()));
    if (image.isNull())
        return nullptr;
    // Drawn at its size in points.
    if (pointSize.width > 0)
        image.setDevicePixelRatio(image.width() / pointSize.width);
    return std::unique_ptr<ScreenshotPinWindowQt>(
        new ScreenshotPinWindowQt(engine, std::move(image), placement, std::move(actions)));
}

ScreenshotPinWindowQt::ScreenshotPinWindowQt(QQmlEngine& engine, QImage image,
                                             const ScreenshotPinPlacement& placement,
                                             ScreenshotPinActions actions)
    : window_(new Window) {
    window_->actions = actions;
    window_->minimum = placement.minimumSize;
    window_->setFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    QSurfaceFormat format = window_->format();
    format.setAlphaBufferSize(8);
    window_->setFormat(format);
    window_->setColor(Qt::transparent);
    window_->setTitle(QString::fromStdString(localized("ScreenshotPin", "Pinned Screenshot")));
    window_->setMinimumSize(
        QSize(qRound(placement.minimumSize.width), qRound(placement.minimumSize.height)));
    window_->setGeometry(qRound(placement.frame.x), qRound(placement.frame.y),
                         qRound(placement.frame.width), qRound(placement.frame.height));

    Window* const shown = window_;
    auto model = std::make_unique<ScreenshotPinModel>(
        std::move(image), std::move(actions), [shown] { shown->close(); },
        [shown] { return QPointF(shown->position()); },
        [shown](QPointF origin) { shown->setPosition(origin.toPoint()); });
    model_ = model.get();
    QQuickItem* view = ui::putViewInWindow(
        engine, *window_, QUrl(QStringLiteral("qrc:/qt/qml/Korvane/Capture/ScreenshotPin.qml")),
        std::move(model));
    if (!view) {
        model_ = nullptr;
        return;
    }
    ui::sizeViewToWindow(*view, *window_);
}

ScreenshotPinWindowQt::~ScreenshotPinWindowQt() {
    window_->actions = {};
    window_->closedTold = true;
    window_->hide();
    // The controller may let the pin go from within one of its own events.
    window_->deleteLater();
}

void ScreenshotPinWindowQt::show() {
    window_->show();
    window_->raise();
}

void ScreenshotPinWindowQt::close() {
    window_->closedTold = true;
    window_->close();
}

QQuickWindow* ScreenshotPinWindowQt::window() const {
    return window_;
}

void ScreenshotPinWindowQt::zoom(double factor) {
    window_->zoom(factor);
}

}  // namespace korvane
