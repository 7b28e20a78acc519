#include "island/views/controls/input/island_menu_keys.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QQmlInfo>
#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>
#include <vector>

namespace korvane {

namespace {

// The menus that show, the one opened last at the back.
std::vector<IslandMenuKeys*>& shownMenus() {
    static std::vector<IslandMenuKeys*> menus;
    return menus;
}

bool holds(const QQuickItem& menu, const QQuickItem* item) {
    for (const QQuickItem* ancestor = item; ancestor; ancestor = ancestor->parentItem()) {
        if (ancestor == &menu)
            return true;
    }
    return false;
}

// The menu's first control that Tab reaches; none when it holds none.
QQuickItem* firstControl(QQuickItem& menu) {
    QQuickItem* next = &menu;
    // More steps than a menu has controls: a chain that never comes back ends the walk.
    for (int steps = 0; steps < 1000; ++steps) {
        next = next->nextItemInFocusChain(true);
        if (!next || next == &menu)
            return nullptr;
        if (holds(menu, next))
            return next;
    }
    return nullptr;
}

std::pair<Qt::Key, Qt::KeyboardModifiers> qtKeyOf(const IslandMenuKey& key) {
    switch (key.kind) {
        case IslandMenuKeyKind::up:
            return {Qt::Key_Up, Qt::NoModifier};
        case IslandMenuKeyKind::down:
            return {Qt::Key_Down, Qt::NoModifier};
        case IslandMenuKeyKind::left:
            return {Qt::Key_Left, Qt::NoModifier};
        case IslandMenuKeyKind::right:
            return {Qt::Key_Right, Qt::NoModifier};
        case IslandMenuKeyKind::tab:
            return key.shift ? std::pair{Qt::Key_Backtab, Qt::KeyboardModifiers(Qt::ShiftModifier)}
                             : std::pair{Qt::Key_Tab, Qt::KeyboardModifiers(Qt::NoModifier)};
        case IslandMenuKeyKind::returnKey:
            return {Qt::Key_Return, Qt::NoModifier};
        case IslandMenuKeyKind::space:
            return {Qt::Key_Space, Qt::NoModifier};
    }
    return {Qt::Key_unknown, Qt::NoModifier};
}

}  // namespace

IslandMenuKeys::IslandMenuKeys(QObject* attachee) : QObject(attachee) {
    menu_ = qobject_cast<QQuickItem*>(attachee);
    if (!menu_)
        qmlWarning(attachee) << "IslandMenuKeys is attached to an object that is not an item";
}

IslandMenuKeys::~IslandMenuKeys() {
    std::erase(shownMenus(), this);
}

IslandMenuKeys* IslandMenuKeys::qmlAttachedProperties(QObject* object) {
    return new IslandMenuKeys(object);
}

void IslandMenuKeys::setOpen(bool open) {
    if (open == open_)
        return;
    open_ = open;
    std::erase(shownMenus(), this);
    if (open && menu_)
        shownMenus().push_back(this);
    emit openChanged();
}

bool IslandMenuKeys::deliver(const IslandMenuKey& key) {
    for (auto it = shownMenus().rbegin(); it != shownMenus().rend(); ++it) {
        QQuickItem* menu = (*it)->menu_;
        QQuickWindow* window = menu ? menu->window() : nullptr;
        if (!menu || !window || !menu->isVisible())
            continue;
        // The window never has the keyboard focus: its content takes it as the keys come, which
        // Qt Quick gives an item of a window the desktop has not focused.
        if (!holds(*menu, window->activeFocusItem())) {
            if (QQuickItem* first = firstControl(*menu))
                first->forceActiveFocus(Qt::TabFocusReason);
            return true;
        }
        const auto [qtKey, modifiers] = qtKeyOf(key);
        QKeyEvent press(QEvent::KeyPress, qtKey, modifiers);
        QCoreApplication::sendEvent(window, &press);
        QKeyEvent release(QEvent::KeyRelease, qtKey, modifiers);
        QCoreApplication::sendEvent(window, &release);
        return true;
    }
    return false;
}

}  // namespace korvane

#include "moc_island_menu_keys.cpp"
