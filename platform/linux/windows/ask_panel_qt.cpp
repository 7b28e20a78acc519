#include "platform/linux/windows/ask_panel_qt.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPropertyAnimation>
#include <QQuickWindow>
#include <QScreen>
#include <QSurfaceFormat>
#include <cmath>

#include "platform/linux/windows/internal/island_coordinates.h"
#include "platform/linux/windows/keyboard_focus_x11.h"

namespace korvane::platform {

// Escape typed into the window, and the window's losing the keyboard, reach the bar's callbacks. A
// click into the window gives it the keyboard: no window manager focuses the unmanaged window, and
// the user clicks into the bar to type in it.
class AskPanelQt::KeyWatch : public QObject {
public:
    explicit KeyWatch(AskPanelQt& panel) : panel_(panel) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != panel_.window_.get())
            return false;
        if (event->type() == QEvent::MouseButtonPress && !panel_.window_->isActive())
            panel_.window_->requestActivate();
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier &&
                panel_.onCancel) {
                panel_.onCancel();
                return true;
            }
        }
        // Told after Qt has delivered the focus change: the bar may close its window in answer,
        // and Qt goes on to deliver the event to that window.
        if (event->type() == QEvent::FocusOut && panel_.onResignKey)
            QMetaObject::invokeMethod(
                this,
                [this] {
                    // A copy: the bar may be destroyed while it runs.
                    if (const auto resign = panel_.onResignKey)
                        resign();
                },
                Qt::QueuedConnection);
        return false;
    }

private:
    AskPanelQt& panel_;
};

AskPanelQt::AskPanelQt(QWindow& parent, const Rect& frame, const LoadContent& loadContent)
    : window_(std::make_unique<QQuickWindow>()), frame_(frame) {
    // The panel's flags, but the bar takes the keyboard: a tooltip-type window would not.
    Qt::WindowFlags flags =
        parent.flags() & ~(Qt::WindowDoesNotAcceptFocus | Qt::WindowTransparentForInput);
    if ((flags & Qt::WindowType_Mask) == Qt::ToolTip)
        flags = (flags & ~Qt::WindowType_Mask) | Qt::Tool;
    window_->setFlags(flags);
    window_->setTransientParent(&parent);
    QSurfaceFormat format = window_->format();
    format.setAlphaBufferSize(8);
    window_->setFormat(format);
    window_->setColor(Qt::transparent);
    window_->setGeometry(desktopRectOfIslandFrame(frame_));
    if (loadContent)
        loadContent(*window_);
    keyWatch_ = std::make_unique<KeyWatch>(*this);
    window_->installEventFilter(keyWatch_.get());
}

AskPanelQt::~AskPanelQt() {
    window_->removeEventFilter(keyWatch_.get());
    window_->hide();
}

void AskPanelQt::setFrame(const Rect& frame) {
    frame_ = frame;
    window_->setGeometry(desktopRectOfIslandFrame(frame_));
}

void AskPanelQt::makeKeyAndOrderFront() {
    orderFront();
    window_->requestActivate();
    // Qt's own request would be refused after a focus change it has not seen.
    giveKeyboardFocusNow(*window_);
}

void AskPanelQt::orderFront() {
    window_->show();
    window_->raise();
}

bool AskPanelQt::isVisible() const {
    return window_->isVisible();
}

bool AskPanelQt::isKey() const {
    return window_->isActive();
}

void AskPanelQt::setAlpha(double alpha) {
    window_->setOpacity(alpha);
}

double AskPanelQt::alpha() const {
    return window_->opacity();
}

void AskPanelQt::fadeIn(double seconds) {
    auto* animation = new QPropertyAnimation(window_.get(), "opacity", window_.get());
    animation->setDuration(static_cast<int>(std::lround(seconds * 1000)));
    animation->setStartValue(window_->opacity());
    animation->setEndValue(1.0);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

std::optional<ScreenRect> AskPanelQt::screenFrame() const {
    const QScreen* screen = window_->screen();
    if (!screen)
        return std::nullopt;
    const QRect geometry = screen->geometry();
    return ScreenRect{geometry.x(), geometry.y(), geometry.width(), geometry.height()};
}

}  // namespace korvane::platform
