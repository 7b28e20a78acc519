#pragma once

// The island's families of the program's composition root (app/root/program_root.h): the island
// with its services, windows, ask bar, screenshot viewer and assistant panel, registered as
// IslandController::shared(); and the router of the other features' global shortcuts. Included
// only by the root's own files. Main thread.

#include <QPointer>
#include <memory>

#include "app/root/program_island_services.h"
#include "app/root/program_root.h"
#include "app/shortcuts/island_key_routes.h"
#include "app/shortcuts/shortcut_router.h"
#include "assistant/views/pictures/screenshot_viewer_controller.h"
#include "core/observable.h"
#include "core/program_instance.h"
#include "core/scheduling/serial_queue.h"
#include "island/island_controller.h"
#include "island/island_services.h"

class QQmlEngine;
class QQuickWindow;

namespace korvane {
class AskBar;
class AssistantPanelWindowController;
struct IslandActions;
struct IslandEnvironment;
class IslandModel;
namespace platform {
class IslandPanelWindow;
}
}  // namespace korvane

namespace korvane::app {

class ProgramScreenshotWindows;

// The island: its services (the desktop ones built, the product forms of the others), the markup
// windows of its screenshots, its ask bar and the controller over them, with its windows drawn by
// the island's engine. Built last, over the families before it; the island's own windows (the
// panel, the stand-ins) are made when the controller shows them.
struct ProgramRoot::Island {
    Island(const platform::PlatformPorts& ports, ProgramQmlEngines& engines, ProgramRoot& root);
    ~Island();

    // What the island shows and acts on; the meeting services reach the island through the
    // countdown's surface.
    IslandServices islandServices(ProgramRoot& root);
    // The desktop the island runs on, its windows and how it drives dictation.
    IslandEnvironment islandEnvironment(const platform::PlatformPorts& ports,
                                        ProgramQmlEngines& engines, ProgramRoot& root);
    // The island's window on the desktop, drawing the island's root view over the model and the
    // services.
    std::unique_ptr<platform::IslandPanelWindow> makePanel(IslandModel& model,
                                                           IslandActions actions,
                                                           QQmlEngine& engine);

    // The island panel's window that the ask bar is a child of: the one whose view was loaded
    // last, since a panel that replaces another is made before the other goes.
    QPointer<QQuickWindow> panelWindow;
    // The services whose desktop side is not built yet take part through their product forms,
    // which answer "not available".
    ProgramIslandServices products;
    // The markup editors and pins of shelf screenshots, and the ask bar. Made once and never
    // destroyed: their windows must not outlive the application, which ends first.
    ProgramScreenshotWindows& screenshotWindows;
    AskBar& askBar;
    // The one full-size viewer of the pictures of assistant conversations, which decodes them on
    // a queue of its own; its window is made when it shows a picture.
    SerialQueue screenshotViewerDecoding{"app.korvane.screenshot-viewer"};
    ScreenshotViewerController screenshotViewer;
    // The assistant panel that the island and the global shortcuts show and hide.
    std::unique_ptr<AssistantPanelWindowController> assistantPanel;
    IslandServices services;
    IslandController controller;
    ProgramInstance<IslandController>::Registration accessor{controller,
                                                             "IslandController::shared()"};
    // Opens the island's timer page when the timer's notification is clicked.
    Subscription timerNoticeClicks;
};

// The global shortcuts of the features other than dictation, routed through dictation's hot-key
// manager, the one key tap, in the order key-downs are offered to them; and the readiness of the
// shortcuts the on-device engine serves. Built last: the routes reach the assistant panel, and the
// settings window while the windows exist. The key tap is installed when dictation starts.
struct ProgramRoot::Shortcuts {
    Shortcuts(std::weak_ptr<ProgramWindows> windows, ProgramRoot& root);

    ShortcutRouter router;
    // Escape and the menu keys, which the island takes while it needs them.
    IslandKeyRoutes islandKeys;
    // A polish model that arrives or goes changes which shortcuts its engine can serve.
    Subscription polishModelChanges;
};

}  // namespace korvane::app
