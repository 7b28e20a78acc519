#pragma once

// Puts the Meetings page (IslandMeetingsWorkspaceView.qml over an IslandMeetingsWorkspaceModel
// of `workspace`) into the Meetings window, filling it at every size the window takes. The view
// model and the view live as long as the window; the engine has the Korvane.Island module; the
// workspace's objects and `floating` (the island's floating layer, none for a page drawn whole)
// outlive the window, and `mainQueue` too. `sessionPanel` (none: no session panel in the detail)
// is copied. Main thread.

#include <QUrl>

class QQmlEngine;
class QQuickWindow;

namespace korvane {

class IslandFloatingLayer;
class Scheduler;
struct IslandMeetingSessionPanelSource;
struct IslandMeetingsWorkspace;

// The view's source: the island loads its types ahead as it opens (island_page_types.h).
QUrl islandMeetingsWorkspaceViewSource();

// False, with the reason logged, when the view could not be made.
bool loadIslandMeetingsWorkspaceView(QQmlEngine& engine, QQuickWindow& window,
                                     const IslandMeetingsWorkspace& workspace,
                                     IslandFloatingLayer* floating, Scheduler& mainQueue,
                                     const IslandMeetingSessionPanelSource* sessionPanel);

}  // namespace korvane
