#pragma once

// Puts the island's views into their windows, filling them: the root view (IslandView.qml over
// an IslandViewModel of the model, following the services' activity and the settings) into the
// island's window, and the drawn ridud
// (IslandStandInRidudView.qml) into a drawn-ridud window. The view model and the view live as
// long as the window. The engine has the Korvane.Island module, and the root view model holds
// still where the engine's IslandAccessibility reduces motion; `model` outlives the window. An
// engine without an incubation controller is given the island's (IslandIncubationController),
// which makes the views that are made asynchronously in short slices between frames. The
// engine's script heap is collected as the pointer begins to dwell before an open, so that no
// collection falls into the open's motion, the short texts made since stop following the
// island's moves (island_text_viewport.h), and the types of the page the open island shows start
// loading in the engine's loader thread (island_page_types.h).
// Main thread.

class QQmlEngine;
class QQuickWindow;

namespace korvane {

class IslandModel;
class Scheduler;
template <class T>
class Observable;
enum class IslandPresentation;
struct IslandActions;
struct IslandServices;
struct IslandMetrics;

// False, with the reason logged, when the view could not be made.
bool loadIslandView(QQmlEngine& engine, QQuickWindow& window, IslandModel& model,
                    IslandActions actions, const IslandServices& services);
// The drawn ridud carries the compact strip of what the island's services do.
// `timers` (the main queue) moves the song strip's ring and bars and the locked keyboard's time
// left; none: they follow the song only, and a locked keyboard shows its symbol.
// `islandPresentation` is the island's own: while the island shows over the drawn ridud, the
// ridud's strip is no reading for a screen reader; none: it always is.
bool loadIslandStandInRidudView(QQmlEngine& engine, QQuickWindow& window,
                                const IslandMetrics& metrics, const IslandServices& services,
                                Scheduler* timers = nullptr,
                                Observable<IslandPresentation>* islandPresentation = nullptr);

}  // namespace korvane
