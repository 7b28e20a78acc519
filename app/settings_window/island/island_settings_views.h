#pragma once

// The island pane's views for the settings window: its root and each page as an
// IslandSettingsFormViewModel over the program's services, all drawn by IslandSettingsFormView.
// The Downloads page has a view of its own (app/settings_window/downloads/). Main thread; the
// services outlive every view made.

#include <QString>
#include <memory>

#include "app/settings_window/island/view/island_settings_form_view_model.h"
#include "settings/window/island_settings_page.h"

class QObject;

namespace korvane {

struct IslandSettingsServices;

// The QML file of every view made here.
QString islandSettingsFormSource();
std::unique_ptr<QObject> makeIslandSettingsRoot(const IslandSettingsServices& services);
// The Shortcut pane's rows of the shortcuts the pages show (Add a Reminder), recording through
// the services' capture; none without one.
ShortcutRowMakerFunction islandShortcutRows(const IslandSettingsServices& services);
// The page's view; null for the Downloads page.
std::unique_ptr<QObject> makeIslandSettingsPage(IslandSettingsPage page,
                                                const IslandSettingsServices& services);

}  // namespace korvane
