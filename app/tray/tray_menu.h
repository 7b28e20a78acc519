#pragma once

// TrayMenu: the tray icon's menu, drawn from the rows of tools/system/tray_menu/tray_menu_model.h.
// Each row is an action titled with the row's title alone (so that a screen reader reads the
// title); a row's global shortcut is drawn in a column of its own on the right, and the
// key equivalents of Settings and Quit (Ctrl+, and Ctrl+Q) answer while the menu is open without
// being shown. Main thread; needs a QApplication.

#include <QMenu>
#include <functional>
#include <vector>

#include "tools/system/tray_menu/tray_menu_model.h"

namespace korvane::app {

class TrayMenu final : public QMenu {
public:
    TrayMenu();

    // Empties the menu and fills it with `rows`; a row's action, when `actionFor` gives one, runs
    // when the row is chosen (after the menu has closed for a row that says so). The menu's own
    // object carries the call, so that a row chosen just before the menu is made again still
    // runs.
    void showRows(const std::vector<TrayMenuRow>& rows,
                  const std::function<std::function<void()>(TrayMenuAction)>& actionFor);

    // The width of the shortcut column, 0 when no row shows a shortcut.
    int shortcutColumnWidth() const { return shortcutColumn_; }

protected:
    void initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const override;

private:
    int shortcutColumn_ = 0;
};

}  // namespace korvane::app
