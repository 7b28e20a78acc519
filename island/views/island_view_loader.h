#pragma once

// Puts the island's root view (IslandView.qml over an IslandViewModel of the model) into the
// island's window, filling it; the view model and the view live as long as the window. The
// engine has the Korvane.Island module; `model` outlives the window. Main thread.

class QQmlEngine;
class QQuickWindow;

namespace korvane {

class IslandModel;

// False, with the reason logged, when the view could not be made.
bool loadIslandView(QQmlEngine& engine, QQuickWindow& window, IslandModel& model);

}  // namespace korvane
