#pragma once

// Puts the ask bar's chat page (IslandChatView.qml over an AskBarViewModel of the bar) into the
// bar's window, filling it at every size the island gives the window. The view model and the view
// live as long as the window; the engine has the Korvane.Assistant module; `bar` outlives the
// window. Main thread.

class QQmlEngine;
class QQuickWindow;

namespace korvane {

class AskBar;

// False, with the reason logged, when the view could not be made.
bool loadAskBarView(QQmlEngine& engine, QQuickWindow& window, AskBar& bar);

}  // namespace korvane
