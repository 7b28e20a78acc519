#include "app/tray/tray_menu.h"

#include <QAction>
#include <QFontMetrics>
#include <QKeySequence>
#include <QStyleOptionMenuItem>
#include <algorithm>

namespace korvane::app {
namespace {

// The room between a title and its shortcut.
constexpr int kShortcutGap = 44;
// The room the style keeps around a row's text: its margins, check and icon space.
constexpr int kRowFrame = 64;

QString shortcutOf(const QAction* action) {
    return action->data().toString();
}

}  // namespace

TrayMenu::TrayMenu() = default;

void TrayMenu::showRows(const std::vector<TrayMenuRow>& rows,
                        const std::function<std::function<void()>(TrayMenuAction)>& actionFor) {
    clear();
    const QFontMetrics metrics(font());
    int widestTitle = 0;
    int widestShortcut = 0;
    for (const TrayMenuRow& row : rows) {
        if (row.separator) {
            addSeparator();
            continue;
        }
        const QString title = QString::fromStdString(row.title);
        QAction* item = addAction(title);
        item->setEnabled(row.enabled);
        const QString shortcut = QString::fromStdString(row.shortcut);
        item->setData(shortcut);
        if (!row.keyEquivalent.empty()) {
            item->setShortcut(
                QKeySequence(QStringLiteral("Ctrl+") + QString::fromStdString(row.keyEquivalent)));
            item->setShortcutVisibleInContextMenu(false);
        }
        widestTitle = std::max(widestTitle, metrics.horizontalAdvance(title));
        if (!shortcut.isEmpty())
            widestShortcut = std::max(widestShortcut, metrics.horizontalAdvance(shortcut));
        if (std::function<void()> chosen = actionFor ? actionFor(row.action) : nullptr) {
            QObject::connect(
                item, &QAction::triggered, this, [chosen] { chosen(); },
                row.afterClosing ? Qt::QueuedConnection : Qt::AutoConnection);
        }
    }
    shortcutColumn_ = widestShortcut == 0 ? 0 : widestShortcut + kShortcutGap;
    // The style sizes rows by their titles alone; the menu is made wide enough for the column.
    setMinimumWidth(shortcutColumn_ == 0 ? 0 : widestTitle + shortcutColumn_ + kRowFrame);
}

void TrayMenu::initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const {
    QMenu::initStyleOption(option, action);
    if (action == nullptr || action->isSeparator())
        return;
    const QString shortcut = shortcutOf(action);
    if (shortcut.isEmpty())
        return;
    // The style draws what follows a tab in the row's text right of the title, as a shortcut.
    option->text = action->text() + QLatin1Char('\t') + shortcut;
    option->reservedShortcutWidth = std::max(option->reservedShortcutWidth, shortcutColumn_);
}

}  // namespace korvane::app
