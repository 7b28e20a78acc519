#pragma once

// Puts the Reminders page (IslandRemindersWorkspace.qml over an IslandRemindersWorkspaceModel of
// `workspace`) into the Reminders window, filling it at every size the window takes. The view
// model and the view live as long as the window; the engine has the Korvane.Island module; the
// workspace's objects, `floating` (the island's floating layer, none for a page drawn whole) and
// `mainQueue` outlive the window. Main thread.

class QQmlEngine;
class QQuickWindow;

namespace korvane {

class IslandFloatingLayer;
class Scheduler;
struct IslandRemindersWorkspace;

// False, with the reason logged, when the view could not be made.
bool loadIslandRemindersWorkspaceView(QQmlEngine& engine, QQuickWindow& window,
                                      const IslandRemindersWorkspace& workspace,
                                      IslandFloatingLayer* floating, Scheduler& mainQueue);

}  // namespace korvane
