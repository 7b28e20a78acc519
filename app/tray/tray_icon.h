#pragma once

// TrayIcon: Korvane's item in the system tray (StatusNotifierItem or the XEmbed tray, whichever
// the desktop offers) with its menu. The program has no other permanent window, so this is how a
// user reaches it. When no tray host is running the icon is still requested, Qt shows it once a
// host appears, and the program keeps running.
//
// The microphone is drawn light on dark panels and dark on light ones (app/tray/tray_glyph.h), from
// the desktop's hints; it is chosen again whenever the application's palette or theme changes,
// which is how desktops announce a switch between their light and dark looks. Each is edged in the
// other tone, so that it still reads on a panel the hints did not tell (an XEmbed tray such as
// trayer tells nothing). Main thread; needs a
// QApplication; `appearance` outlives the icon.

#include <functional>
#include <memory>

#include "app/tray/tray_glyph.h"
#include "tools/system/tray_menu/tray_menu_model.h"

class QAction;
class QObject;
class QSystemTrayIcon;

namespace korvane::platform {
class DesktopAppearance;
}

namespace korvane::app {

// What the tray menu reads and what its items do (tools/system/tray_menu/tray_menu_model.h). The
// items that open a window run after the menu has closed (queued on the event loop); the others at
// once.
struct TrayMenuActions {
    // "Show AI Assistant", or "Hide AI Assistant" while `assistantShown` says the panel shows
    // (read each time the menu opens).
    std::function<void()> toggleAssistant;
    std::function<bool()> assistantShown;
    std::function<void()> openSettings;  // "Settings…"
    std::function<void()> openAbout;     // "About Korvane"
    std::function<void()> quit;          // "Quit Korvane"
    // The rest of the menu's state as it opens (the dictation, the shortcut access, the keyboard
    // lock, the meeting notes); none: all at rest.
    std::function<TrayMenuState()> state;
    std::function<void()> toggleRecording;   // "Stop Recording", ...
    std::function<void()> enableShortcut;    // "Enable Shortcut Access…"
    std::function<void()> unlockKeyboard;    // "Unlock Keyboard"
    std::function<void()> stopMeetingNotes;  // "Stop Meeting Notes"
    std::function<void()> showIsland;        // "Open Island"
    std::function<void()> openWelcome;       // "Welcome to Korvane…"
    std::function<void()> checkForUpdates;   // "Check for Updates…"
};

class TrayMenu;

class TrayIcon {
public:
    // The menu's rows are made again each time it is about to open
    // (tools/system/tray_menu/tray_menu_model.h).
    TrayIcon(TrayMenuActions actions, const platform::DesktopAppearance& appearance);
    ~TrayIcon();
    TrayIcon(const TrayIcon&) = delete;
    TrayIcon& operator=(const TrayIcon&) = delete;

    // Whether a tray host was there to show the icon when it was made.
    bool hostAvailable() const { return hostAvailable_; }
    // The glyph shown now.
    TrayGlyph glyph() const { return glyph_; }

    // Shows what the dictation does now: its symbol, in the glyph's colour.
    void showActivity(TrayActivity activity);
    TrayActivity activity() const { return activity_; }

    QAction* assistantActionForTest() const { return assistantAction_; }
    QAction* aboutActionForTest() const { return aboutAction_; }
    QAction* settingsActionForTest() const { return settingsAction_; }
    QAction* quitActionForTest() const { return quitAction_; }
    QSystemTrayIcon* iconForTest() const { return icon_.get(); }

private:
    // Asks the desktop again and shows the glyph that suits its panel.
    void followPanel();
    // Empties the menu and fills it with the rows of the state now.
    void rebuildMenu();
    std::function<void()> actionFor(TrayMenuAction action) const;

    TrayMenuActions actions_;
    const platform::DesktopAppearance& appearance_;
    std::unique_ptr<TrayMenu> menu_;
    std::unique_ptr<QSystemTrayIcon> icon_;  // after menu_: it uses the menu, so it goes first
    std::unique_ptr<QObject> themeWatcher_;
    QAction* assistantAction_ = nullptr;
    QAction* aboutAction_ = nullptr;
    QAction* settingsAction_ = nullptr;
    QAction* quitAction_ = nullptr;
    TrayGlyph glyph_ = TrayGlyph::light;
    TrayActivity activity_ = TrayActivity::idle;
    bool drawn_ = false;
    bool hostAvailable_ = false;
};

}  // namespace korvane::app
