#include "app/previews/tray_menu_pictures.h"

#include <QPixmap>
#include <QString>

#include "app/tray/tray_menu.h"
#include "settings/shortcuts/default_shortcuts.h"

namespace korvane::app {
namespace {

bool save(const TrayMenuState& state, const std::string& path) {
    TrayMenu menu;
    menu.showRows(trayMenuRows(state), {});
    menu.ensurePolished();
    menu.adjustSize();
    return menu.grab().save(QString::fromStdString(path));
}

}  // namespace

bool renderTrayMenuPictures(const std::string& folder) {
    TrayMenuState rest;
    // The meeting notes have no shortcut until the user sets one.
    rest.shortcuts = TrayMenuShortcuts{
        .recording = DefaultShortcuts::recording(),
        .translate = DefaultShortcuts::translate(),
        .editSelection = DefaultShortcuts::editSelection(),
        .island = DefaultShortcuts::island(),
        .assistant = DefaultShortcuts::assistant(),
        .openSettings = DefaultShortcuts::openSettings(),
    };
    TrayMenuState busy = rest;
    busy.dictation = TrayActivity::recording;
    busy.shortcutReady = false;
    busy.keyboardLocked = true;
    busy.meetingNotesRunning = true;
    busy.assistantShown = true;
    return save(rest, folder + "/TrayMenuAtRest.png") && save(busy, folder + "/TrayMenuBusy.png");
}

}  // namespace korvane::app
