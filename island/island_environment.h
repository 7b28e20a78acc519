#pragma once

// IslandEnvironment: the platform side of the island: the main queue, the desktop's ports, the
// notification centre, and the makers of the island's windows and cards that the program supplies.
// Everything it names outlives the island controller and its components. Main thread.

#include <functional>
#include <memory>

#include "core/observable.h"
#include "dictation/translation/island_translation.h"
#include "island/actions/island_actions.h"
#include "island/capture/island_capture_actions.h"
#include "island/tools/island_tool_actions.h"

namespace korvane {

class IslandModel;
class NotificationCenter;
class Scheduler;
struct IslandDisplay;
struct IslandMetrics;
struct TranslationResult;

namespace platform {
class DesktopWindows;
class EventMonitors;
class FileChooser;
class FileViewer;
class IslandPanelWindow;
class Pasteboard;
class Paths;
class ScreenLock;
class Screens;
class SystemEvents;
class Workspace;
}  // namespace platform

// The desktop's side of the reminders: its application for them (whether it has one now, and
// opening it) and where access to them is given, for a desktop without a privacy page for
// reminders. Empty fields: the desktop has none.
struct IslandRemindersDesktop {
    std::function<bool()> hasApp;
    std::function<void()> openApp;
    std::function<void()> showAccess;
};

struct IslandEnvironment {
    Scheduler& mainQueue;
    platform::Screens& screens;
    platform::EventMonitors& eventMonitors;
    platform::SystemEvents& systemEvents;
    platform::DesktopWindows& desktopWindows;
    platform::Workspace& workspace;
    platform::Pasteboard& pasteboard;
    const platform::Paths& paths;
    platform::FileChooser& fileChooser;
    platform::ScreenLock& screenLock;
    // Where "korvane.quickControlsDidShow" is posted.
    NotificationCenter& notifications;
    // Starts the dictation indicator following the dictation coordinator (once per process).
    std::function<void()> observeDictation;
    // Makes the island's window around its root view over `model` and the page actions, at the
    // model's window frame, not yet shown; empty where the island is never shown.
    std::function<std::unique_ptr<platform::IslandPanelWindow>(IslandModel& model,
                                                               IslandActions actions)>
        makePanel;
    // Makes a drawn-ridud window for a display, its view over `metrics`, not yet shown; empty
    // where none is ever shown.
    std::function<std::unique_ptr<platform::IslandPanelWindow>(const IslandDisplay& display,
                                                               const IslandMetrics& metrics)>
        makeStandIn;
    // The dictation as the tool row drives it, and the locale and time zone of its messages.
    IslandToolEffects dictationControl;
    // Whether the dictation shortcut is ready to be used; none where there is no dictation.
    Observable<bool>* shortcutReady = nullptr;
    // Builds the island's card for a translated selection, its texts measured as the card shows
    // them; empty: the card is built unmeasured.
    std::function<IslandTranslation(const TranslationResult&)> translationCard;
    // Opens a shelf screenshot in the markup editor or pins it; empty fields do nothing.
    IslandCaptureActionEffects captureEffects{};
    IslandRemindersDesktop remindersDesktop{};
    // The file manager that shows the island's files (a notice's Show); what it could not show
    // is said in the island. None: the notice opens the file's folder.
    platform::FileViewer* fileViewer = nullptr;
    // Whether one of the island's pages holds the keyboard now (the calculator, the emoji and
    // apps pickers, the timer's dial), whose keys are then that page's alone; empty: none does.
    std::function<bool()> pageTypes;
};

}  // namespace korvane
