#pragma once

// Puts the ask bar's chat page (IslandChatView.qml over an IslandChatPageModel of the bar and the
// chat's sources) into the bar's window, filling it at every size the island gives the window.
// The view model and the view live as long as the window; the engine has the Korvane.Assistant
// module; `bar` and the sources outlive the window. Main thread.

class QQmlEngine;
class QQuickWindow;

namespace korvane {

class AskBar;
struct IslandChatPageSources;

// False, with the reason logged, when the view could not be made.
bool loadAskBarView(QQmlEngine& engine, QQuickWindow& window, AskBar& bar,
                    const IslandChatPageSources& sources);

}  // namespace korvane
