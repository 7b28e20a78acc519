#include "ui/keyboard/return_key_press.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>

#include "ui/accessibility/accessible_attached.h"

namespace korvane::ui {

namespace {

bool isPlainReturn(const QKeyEvent& key) {
    return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) &&
           (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// A control a press runs, as its Space does: Qt Quick's buttons, and the items the views make
// into buttons for assistive tools.
bool pressesLikeAButton(const QQuickItem& item) {
    if (item.inherits("QQuickAbstractButton"))
        return true;
    switch (accessibleRole(item)) {
        case QAccessible::Button:
        case QAccessible::CheckBox:
        case QAccessible::RadioButton:
        case QAccessible::PageTab:
        case QAccessible::Link:
        case QAccessible::MenuItem:
            return true;
        default:
            return false;
    }
}

class ReturnKeyPress final : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* receiver, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::KeyPress && type != QEvent::KeyRelease &&
            type != QEvent::ShortcutOverride)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (!isPlainReturn(*key))
            return false;
        // The key reaches the focused item first, then each item above it that leaves it: only
        // the focused one is pressed.
        auto* item = qobject_cast<QQuickItem*>(receiver);
        if (!item || !item->window() || item->window()->activeFocusItem() != item ||
            !pressesLikeAButton(*item))
            return false;
        // Taking the override keeps a window's shortcut on Return from running: the key then
        // comes to the button as a key press.
        if (type == QEvent::ShortcutOverride) {
            event->accept();
            return true;
        }
        QKeyEvent space(type, Qt::Key_Space, key->modifiers() & ~Qt::KeypadModifier,
                        QStringLiteral(" "), key->isAutoRepeat(), key->count());
        QCoreApplication::sendEvent(item, &space);
        if (!space.isAccepted())
            return false;
        event->accept();
        return true;
    }
};

}  // namespace

void installReturnKeyPress() {
    static bool installed = false;
    QCoreApplication* application = QCoreApplication::instance();
    if (installed || !application)
        return;
    installed = true;
    application->installEventFilter(new ReturnKeyPress(application));
}

}  // namespace korvane::ui
