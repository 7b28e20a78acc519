#include "platform/linux/windows/meetings_panel_qt.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSurfaceFormat>
#include <cmath>

#include "core/localized.h"
#include "platform/linux/windows/every_desktop_hints.h"
#include "platform/linux/windows/internal/island_coordinates.h"

namespace korvane::platform {
namespace {

// Whether a visible, enabled item that takes typed text (a text field or area) lies under
// `point` (scene coordinates) in `item`'s tree.
bool meetingsPanelFieldAt(const QQuickItem& item, const QPointF& point) {
    const QList<QQuickItem*> children = item.childItems();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        const QQuickItem& under = **child;
        if (!under.isVisible() || !under.isEnabled())
            continue;
        // A clipping item hides whatever of its children lies outside it.
        if (under.clip() && !under.contains(under.mapFromScene(point)))
            continue;
        if (meetingsPanelFieldAt(under, point))
            return true;
    }
    return item.flags().testFlag(QQuickItem::ItemAcceptsInputMethod) &&
           item.contains(item.mapFromScene(point));
}

}  // namespace

// Escape typed into the window reaches `onCancel`; a press on a text field gives the unmanaged
// window the keyboard; a standalone window's desktop hints go out once it is on screen.
class MeetingsPanelQt::KeyWatch : public QObject {
public:
    explicit KeyWatch(MeetingsPanelQt& panel) : panel_(panel) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        QQuickWindow& window = *panel_.window_;
        if (watched != &window)
            return false;
        if (event->type() == QEvent::Expose && window.isExposed() && panel_.hintsPending_) {
            panel_.hintsPending_ = false;
            askToKeepAboveOnEveryDesktop(window);
        }
        if (event->type() == QEvent::MouseButtonPress && !window.isActive()) {
            const auto* press = static_cast<QMouseEvent*>(event);
            if (meetingsPanelFieldAt(*window.contentItem(), press->scenePosition()))
                window.requestActivate();
        }
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier &&
                panel_.onCancel) {
                // A copy: the page may close its window in answer.
                const auto cancel = panel_.onCancel;
                cancel();
                return true;
            }
        }
        return false;
    }

private:
    MeetingsPanelQt& panel_;
};

MeetingsPanelQt::MeetingsPanelQt(QWindow& island, const Rect& frame, const LoadContent& loadContent)
    : MeetingsPanelQt(&island, frame, loadContent) {}

MeetingsPanelQt::MeetingsPanelQt(const Rect& frame, const LoadContent& loadContent)
    : MeetingsPanelQt(nullptr, frame, loadContent) {}

MeetingsPanelQt::MeetingsPanelQt(QWindow* island, const Rect& frame, const LoadContent& loadContent)
    : window_(std::make_unique<QQuickWindow>()), frame_(frame), standalone_(island == nullptr) {
    if (island) {
        // The panel's flags, but the page takes the keyboard for its fields: a tooltip-type
        // window would not.
        Qt::WindowFlags flags =
            island->flags() & ~(Qt::WindowDoesNotAcceptFocus | Qt::WindowTransparentForInput);
        if ((flags & Qt::WindowType_Mask) == Qt::ToolTip)
            flags = (flags & ~Qt::WindowType_Mask) | Qt::Tool;
        window_->setFlags(flags);
        window_->setTransientParent(island);
    } else {
        window_->setFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        window_->setTitle(QString::fromStdString(localized("IslandMeetingsWindow", "Meetings")));
    }
    QSurfaceFormat format = window_->format();
    format.setAlphaBufferSize(8);
    window_->setFormat(format);
    window_->setColor(Qt::transparent);
    window_->setGeometry(desktopRectOfIslandFrame(frame_));
    if (loadContent)
        loadContent(*window_);
    keyWatch_ = std::make_unique<KeyWatch>(*this);
    window_->installEventFilter(keyWatch_.get());
    // Told after Qt has delivered the change: the host may close the window in answer, and Qt
    // goes on using the window after the signal.
    QObject::connect(window_.get(), &QWindow::activeChanged, keyWatch_.get(), [this] {
        if (window_->isActive())
            return;
        QMetaObject::invokeMethod(
            keyWatch_.get(),
            [this] {
                // A copy, read when the report runs: a host that stopped listening in the
                // meantime (the window is being closed) hears nothing.
                if (const auto resign = onResignKey)
                    resign();
            },
            Qt::QueuedConnection);
    });
}

MeetingsPanelQt::~MeetingsPanelQt() {
    onCancel = nullptr;
    onResignKey = nullptr;
    QObject::disconnect(window_.get(), nullptr, keyWatch_.get(), nullptr);
    window_->removeEventFilter(keyWatch_.get());
    window_->hide();
}

void MeetingsPanelQt::setFrame(const Rect& frame) {
    frame_ = frame;
    window_->setGeometry(desktopRectOfIslandFrame(frame_));
}

void MeetingsPanelQt::makeKeyAndOrderFront() {
    orderFront();
    window_->requestActivate();
}

void MeetingsPanelQt::orderFront() {
    // A window manager takes state requests only for a window it manages: they go once the
    // window is on screen.
    if (standalone_ && !window_->isVisible())
        hintsPending_ = true;
    window_->show();
    // Over the island: restacked above the panel, which is unmanaged too.
    window_->raise();
}

void MeetingsPanelQt::orderOut() {
    window_->hide();
}

bool MeetingsPanelQt::isVisible() const {
    return window_->isVisible();
}

bool MeetingsPanelQt::isKey() const {
    return window_->isActive();
}

void MeetingsPanelQt::setAlpha(double alpha) {
    // Qt writes _NET_WM_WINDOW_OPACITY, or removes it at full opacity.
    window_->setOpacity(alpha);
}

double MeetingsPanelQt::alpha() const {
    return window_->opacity();
}

void MeetingsPanelQt::fadeIn(double seconds) {
    auto* animation = new QPropertyAnimation(window_.get(), "opacity", window_.get());
    animation->setDuration(static_cast<int>(std::lround(seconds * 1000)));
    animation->setStartValue(window_->opacity());
    animation->setEndValue(1.0);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

std::uint32_t MeetingsPanelQt::windowNumber() const {
    // The window exists on the X server once it has been shown.
    return window_->handle() ? static_cast<std::uint32_t>(window_->winId()) : 0;
}

}  // namespace korvane::platform
