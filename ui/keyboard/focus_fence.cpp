#include "ui/keyboard/focus_fence.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QQmlInfo>
#include <QQuickItem>
#include <QQuickWindow>

namespace korvane {

namespace {

// More steps than any window has controls: a chain that never comes back ends the walk.
constexpr int kMostSteps = 10'000;

bool editsText(const QQuickItem& item) {
    return item.inherits("QQuickTextInput") || item.inherits("QQuickTextEdit");
}

}  // namespace

FocusFence::FocusFence(QObject* attachee) : QObject(attachee) {
    item_ = qobject_cast<QQuickItem*>(attachee);
    if (!item_)
        qmlWarning(attachee) << "FocusFence is attached to an object that is not an item";
}

FocusFence::~FocusFence() {
    if (filtering_ && QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
}

FocusFence* FocusFence::qmlAttachedProperties(QObject* object) {
    return new FocusFence(object);
}

void FocusFence::setEnabled(bool enabled) {
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    follow();
    emit changed();
}

void FocusFence::setArrows(bool arrows) {
    if (arrows == arrows_)
        return;
    arrows_ = arrows;
    emit changed();
}

void FocusFence::follow() {
    QCoreApplication* application = QCoreApplication::instance();
    const bool wanted = enabled_ && item_ && application;
    if (wanted == filtering_ || !application)
        return;
    filtering_ = wanted;
    if (wanted)
        application->installEventFilter(this);
    else
        application->removeEventFilter(this);
}

bool FocusFence::holds(const QQuickItem* item) const {
    for (const QQuickItem* ancestor = item; ancestor; ancestor = ancestor->parentItem()) {
        if (ancestor == item_)
            return true;
    }
    return false;
}

QQuickItem* FocusFence::firstControl() const {
    if (!item_)
        return nullptr;
    QQuickItem* next = item_.data();
    for (int steps = 0; steps < kMostSteps; ++steps) {
        next = next->nextItemInFocusChain(true);
        if (!next || next == item_)
            return nullptr;
        if (holds(next))
            return next;
    }
    return nullptr;
}

bool FocusFence::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !enabled_ || !item_ || !item_->isVisible())
        return false;
    auto* receiver = qobject_cast<QQuickItem*>(watched);
    if (!receiver || !receiver->window() || receiver->window()->activeFocusItem() != receiver ||
        !holds(receiver))
        return false;
    if (!step(receiver, *static_cast<QKeyEvent*>(event)))
        return false;
    event->accept();
    return true;
}

bool FocusFence::step(QQuickItem* from, const QKeyEvent& key) {
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    bool forward = true;
    switch (key.key()) {
        case Qt::Key_Tab:
            // X reports a Tab with Shift as Tab while it has not yet heard of the Shift.
            forward = !(key.modifiers() & Qt::ShiftModifier);
            break;
        case Qt::Key_Backtab:
            forward = false;
            break;
        case Qt::Key_Down:
        case Qt::Key_Up:
            if (!arrows_ || editsText(*from))
                return false;
            forward = key.key() == Qt::Key_Down;
            break;
        default:
            return false;
    }
    const Qt::FocusReason reason = forward ? Qt::TabFocusReason : Qt::BacktabFocusReason;
    QQuickItem* next = from;
    for (int steps = 0; steps < kMostSteps; ++steps) {
        next = next->nextItemInFocusChain(forward);
        if (!next || next == from)
            break;
        if (holds(next)) {
            next->forceActiveFocus(reason);
            break;
        }
    }
    // A fence that holds one control keeps the keyboard on it.
    return true;
}

}  // namespace korvane

#include "moc_focus_fence.cpp"
