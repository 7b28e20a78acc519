#pragma once

// TrayIcon: Korvane's item in the system tray (StatusNotifierItem or the XEmbed tray, whichever
// the desktop offers) with its menu. The program has no other permanent window, so this is how a
// user reaches it. When no tray host is running the icon is still requested, Qt shows it once a
// host appears, and the program keeps running. Main thread; needs a QApplication.

#include <functional>
#include <memory>

class QAction;
class QMenu;
class QSystemTrayIcon;

namespace korvane::app {

class TrayIcon {
public:
    // `quit` runs when the user picks "Quit Korvane".
    explicit TrayIcon(std::function<void()> quit);
    ~TrayIcon();
    TrayIcon(const TrayIcon&) = delete;
    TrayIcon& operator=(const TrayIcon&) = delete;

    // Whether a tray host was there to show the icon when it was made.
    bool hostAvailable() const { return hostAvailable_; }

    QAction* quitActionForTest() const { return quitAction_; }
    QSystemTrayIcon* iconForTest() const { return icon_.get(); }

private:
    std::unique_ptr<QMenu> menu_;
    std::unique_ptr<QSystemTrayIcon> icon_;  // after menu_: it uses the menu, so it goes first
    QAction* quitAction_ = nullptr;
    bool hostAvailable_ = false;
};

}  // namespace korvane::app
